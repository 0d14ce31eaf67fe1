#pragma once

#include <string>
#include <vector>

#include "machines/MachineDefinition.h"

// The Amazon jungle machine: ten icons, twenty pay lines plus five vertical lines, two jackpots,
// bonus games 1, 2, 4, 7 and a random bonus 5, and the sena lottery.
class SlotAmaz : public MachineDefinition {
  public:
    using MachineDefinition::MachineDefinition;

    // The twenty pay lines (also the Halloween machine's).
    static const std::vector<SlotConfig::Line>& PayLines();

    // The machine's configuration under `gameID`, as Init loads it.
    static SlotConfig Config(const std::string& gameID);
    void Init(SlotCredit& sc, const std::string& gameID);
    // The standard evaluation, then a chance of bonus 5 for a plain hand worth 25 units or more.
    SlotResult& CheckPrizes() override;

    // The dice rule: a hand of DICE_MIN_UNITS line units or more with no bonus or jackpot of its own
    // starts bonus 5 when a draw below DICE_DRAW is under DICE_CHANCE (DICE_CHANCE_LOW_CREDIT below the
    // machine's creditForEasy).
    static constexpr uint32_t DICE_MIN_UNITS = 25;
    static constexpr int32_t DICE_DRAW = 300;
    static constexpr int32_t DICE_CHANCE = 15;
    static constexpr int32_t DICE_CHANCE_LOW_CREDIT = 18;
};
