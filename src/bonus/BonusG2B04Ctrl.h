#pragma once

#include "bonus/RouletteScreen.h"

// The Amazon roulette (bonus 4): the credit, bonus and line-prize displays and the prize factor;
// the wheel rests at 15 v - 16 degrees.
class BonusG2B04Ctrl : public RouletteScreen {
  public:
    BonusG2B04Ctrl() : RouletteScreen(Variant{"g2", 344, false, true}) {}
};
