#pragma once

#include <string>

#include "engine/SlotMachine.h"

// The Halloween machine: ten icons, twenty pay lines plus five vertical lines, three jackpots,
// anywhere and center-three prizes, bonus games 1, 2, 4 and 5.
class SlotHalloEX2 : public SlotMachine {
  public:
    using SlotMachine::SlotMachine;

    void Init(SlotCredit& sc, const std::string& gameID);
    SlotResult& CheckPrizes() override { return CheckPrizesDefault(); }
    uint32_t PrizeItem(uint32_t value, uint8_t bonusID, uint8_t multiply) const {
        return SlotConfig::PrizeItem(value, bonusID, multiply);
    }
};
