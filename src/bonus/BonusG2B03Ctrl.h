#pragma once

#include "bonus/RevealScreen.h"

// Amazon bonus 3: five golden frogs hiding five multipliers.
class BonusG2B03Ctrl : public RevealScreen {
  public:
    BonusG2B03Ctrl();

  protected:
    Pictures GetPictures() const override;
};
