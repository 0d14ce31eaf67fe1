#pragma once

#include <string>
#include <vector>

#include "machines/MachineDefinition.h"

// The horse-racing machine: seven icons, twenty pay lines, one jackpot, bonus games 3 and 8, and a
// grid whose middle row never repeats the cell above or below.
class SlotTurfe : public MachineDefinition {
  public:
    using MachineDefinition::MachineDefinition;

    // The machine's configuration under `gameID`, as Init loads it.
    static SlotConfig Config(const std::string& gameID);
    void Init(SlotCredit& sc, const std::string& gameID);
    // The prizes of finishing places 0..4 in race `pass` (0 = first race) of a bonus-8 game.
    static SlotConfig::Bonus8Prizes bonus8CreateTable(int32_t bet, int32_t multiply, int32_t pass);
};
