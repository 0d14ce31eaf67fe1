#pragma once

#include "bonus/RevealScreen.h"

// Halloween bonus 3: five pumpkins hiding five multipliers.
class BonusG3B03Ctrl : public RevealScreen {
  public:
    BonusG3B03Ctrl();

  protected:
    Pictures GetPictures() const override;
};
