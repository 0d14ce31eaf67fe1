#pragma once

#include <string>

#include "machines/MachineCatalog.h"
#include "machines/ParSheet.h"

// The par sheet of `--exact` as text and as one JSON object.
class SimExact {
  public:
    // `name`: the machine as the output names it; `definition`: its definition's hash.
    static std::string Text(const std::string& name, const MachineSpec& machineSpec,
                            const std::string& definition, const ParSheet::Figures& f);
    static std::string Json(const std::string& name, const MachineSpec& machineSpec,
                            const std::string& definition, const ParSheet::Figures& f);
    // "icon 3, 4 from the left", "icon 2, column", ...
    static std::string Name(const ParSheet::Combination& c);
};
