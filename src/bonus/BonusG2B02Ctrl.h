#pragma once

#include "bonus/RevealScreen.h"

// Amazon bonus 2: five frogs, one hiding the bonus frog that leads on to bonus 3.
class BonusG2B02Ctrl : public RevealScreen {
  public:
    BonusG2B02Ctrl();

  protected:
    Pictures GetPictures() const override;
};
