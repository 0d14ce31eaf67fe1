#pragma once

#include "engine/SlotMachine.h"

// What the four machine definitions share: the standard evaluation and the prize-item helper their
// configurations are written with. Each machine builds its configuration in its own Init.
class MachineDefinition : public SlotMachine {
  public:
    using SlotMachine::SlotMachine;

    SlotResult& CheckPrizes() override { return CheckPrizesDefault(); }
    uint32_t PrizeItem(uint32_t value, uint8_t bonusID, uint8_t multiply) const {
        return SlotConfig::PrizeItem(value, bonusID, multiply);
    }
};
