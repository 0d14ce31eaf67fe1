#pragma once

#include <string>

#include "engine/SlotMachine.h"

// The classic fruit machine: six icons, five pay lines with a bet each, one jackpot, no bonus games.
class SlotGame01 : public SlotMachine {
  public:
    using SlotMachine::SlotMachine;

    // Builds the configuration and loads the machine's stored state; the machine is then ready to play.
    void Init(SlotCredit& sc, const std::string& gameID);
    SlotResult& CheckPrizes() override { return CheckPrizesDefault(); }
    uint32_t PrizeItem(uint32_t value, uint8_t bonusID, uint8_t multiply) const {
        return SlotConfig::PrizeItem(value, bonusID, multiply);
    }
};
