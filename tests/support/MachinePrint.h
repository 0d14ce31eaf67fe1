#pragma once

#include <ostream>

#include "machines/MachineCatalog.h"

// Test names and failure messages show a machine by its name.
inline void PrintTo(const MachineSpec& spec, std::ostream* os) {
    *os << spec.key;
}
