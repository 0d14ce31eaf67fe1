#pragma once

#include <string>

#include "machines/MachineDefinition.h"

// The Halloween machine: ten icons, twenty pay lines plus five vertical lines, three jackpots,
// anywhere and center-three prizes, bonus games 1, 2, 4 and 5.
class SlotHalloEX2 : public MachineDefinition {
  public:
    using MachineDefinition::MachineDefinition;

    // The machine's configuration under `gameID`, as Init loads it.
    static SlotConfig Config(const std::string& gameID);
    void Init(SlotCredit& sc, const std::string& gameID);
};
