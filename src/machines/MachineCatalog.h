#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/SlotMachine.h"
#include "machines/SimReport.h"
#include "platform/Random.h"

// The four machines as the game and its tools know them: the id they are created with, a short
// name for command lines, and how the return simulator plays them (hand target, bet, handled bonus
// states).
struct MachineSpec {
    std::string_view key;           // "classic", "amazon", "halloween", "turf"
    std::string_view gameID;        // "G01".."G04"
    int64_t handTarget;             // hands per simulator run
    uint16_t simBet;                // bet the simulator plays (and each line bet on the classic machine)
    uint32_t simPicks;              // bit n set: the simulator plays the picks of bonus state n (1..9)
    SimReport::Kind reportKind;     // the table's report format
    std::string_view machineClass;  // the class that holds the machine's rules: "SlotGame01", ...

    // A new, loaded machine of this kind on `wallet`, drawing from `random`.
    std::unique_ptr<SlotMachine> Create(SlotCredit& wallet, Random& random) const;
    // The built-in configuration (the numbers Create loads).
    SlotConfig Config() const;
    // `conf` with the rules this class keeps in code whatever the numbers (the horse race's prizes).
    SlotConfig WithRules(SlotConfig conf) const;
    // A machine of this class (its rules) playing the numbers of `conf`; nullptr when Load refuses them.
    std::unique_ptr<SlotMachine> CreateWith(SlotCredit& wallet, Random& random, SlotConfig conf) const;
    bool HandlesBonus(uint32_t bonusId) const { return ((simPicks >> bonusId) & 1u) != 0; }
};

class MachineCatalog {
  public:
    static const std::array<MachineSpec, 4>& All();
    // The machine named `key` ("classic", ...) or game id ("G01", ...); nullptr when unknown.
    static const MachineSpec* Find(std::string_view key);
    // The machine whose class is `machineClass` ("SlotAmaz", ...); nullptr when unknown.
    static const MachineSpec* FindClass(std::string_view machineClass);
};
