#pragma once

#include <string>
#include <vector>

#include "engine/SlotMachine.h"

// The horse-racing machine: seven icons, twenty pay lines, one jackpot, bonus games 3 and 8, and a
// grid whose middle row never repeats the cell above or below.
class SlotTurfe : public SlotMachine {
  public:
    using SlotMachine::SlotMachine;

    void Init(SlotCredit& sc, const std::string& gameID);
    SlotResult& CheckPrizes() override { return CheckPrizesDefault(); }
    uint32_t PrizeItem(uint32_t value, uint8_t bonusID, uint8_t multiply) const {
        return SlotConfig::PrizeItem(value, bonusID, multiply);
    }
    // The prizes of finishing places 0..4 in race `pass` (0 = first race) of a bonus-8 game.
    static std::vector<int32_t> bonus8CreateTable(int32_t bet, int32_t multiply, int32_t pass);
};
