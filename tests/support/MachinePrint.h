#pragma once

#include <ostream>

#include "machines/MachineCatalog.h"

// Test names and failure messages show a machine by its name.
inline void PrintTo(const MachineSpec& machineSpec, std::ostream* os) {
    *os << machineSpec.key;
}
