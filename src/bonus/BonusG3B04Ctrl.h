#pragma once

#include "bonus/RouletteScreen.h"

// The Halloween roulette (bonus 4): the bonus display only; the wheel rests at 15 v - 25 degrees,
// 15 v - 21 for the numbers 11..13.
class BonusG3B04Ctrl : public RouletteScreen {
  public:
    BonusG3B04Ctrl() : RouletteScreen(Variant{"g3", 335, true, false}) {}
};
