#pragma once

#include <string>
#include <string_view>

#include "engine/SlotConfig.h"
#include "machines/MachineCatalog.h"

// A machine definition as a JSON file a tuner edits: the class that holds the machine's rules and
// every number of its configuration (icons and weights, prize table, lines, bets, jackpots,
// payout-control tables, bonus and lottery parameters). Comments are accepted when it is read.
class MachineConfigFile {
  public:
    // What Read found: the machine class and the configuration, or one line naming the field, the
    // value found and what is allowed.
    struct Loaded {
        const MachineSpec* machineSpec = nullptr;
        SlotConfig config;
        std::string error;
        bool Ok() const { return error.empty(); }
    };

    // The configuration `conf` of a machine of class `machineSpec` as the file's text (ends with a
    // newline). Empty when `conf` holds something the file cannot express (never for the built-in ones).
    static std::string Write(const MachineSpec& machineSpec, const SlotConfig& conf);
    // Parses and checks `text`: by the file's own rules, then by the engine's (a machine of the named
    // class must load it).
    static Loaded Read(std::string_view text);
};
