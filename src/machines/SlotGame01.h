#pragma once

#include <string>

#include "machines/MachineDefinition.h"

// The classic fruit machine: six icons, five pay lines with a bet each, one jackpot, no bonus games.
class SlotGame01 : public MachineDefinition {
  public:
    using MachineDefinition::MachineDefinition;

    // The machine's configuration under `gameID`, as Init loads it.
    static SlotConfig Config(const std::string& gameID);
    // Builds the configuration and loads the machine's stored state; the machine is then ready to play.
    void Init(SlotCredit& sc, const std::string& gameID);
};
