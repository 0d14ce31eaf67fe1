#pragma once

#include "bonus/RevealScreen.h"

// Halloween bonus 2: five cauldrons, one hiding the bonus mark that leads on to the pumpkins.
class BonusG3B02Ctrl : public RevealScreen {
  public:
    BonusG3B02Ctrl();

  protected:
    Pictures GetPictures() const override;
};
