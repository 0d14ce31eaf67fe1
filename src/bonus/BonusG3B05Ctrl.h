#pragma once

#include "bonus/DiceScreen.h"

// The Halloween dice (bonus 5): the bonus display only, on the Halloween dice sheet.
class BonusG3B05Ctrl : public DiceScreen {
  public:
    BonusG3B05Ctrl() : DiceScreen(Variant{"g3", false}) {}
};
