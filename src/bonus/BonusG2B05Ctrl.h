#pragma once

#include "bonus/DiceScreen.h"

// The Amazon dice (bonus 5): the credit display and the instruction line; with no dice prize of its
// own the die multiplies the hand's line prize, which the bonus display counts in.
class BonusG2B05Ctrl : public DiceScreen {
  public:
    BonusG2B05Ctrl() : DiceScreen(Variant{"g2", true}) {}
};
