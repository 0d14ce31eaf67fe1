#pragma once

#include "bonus/BoxPickScreen.h"

// Halloween box pick: coffin chests that play their opening once (the machine's bonus01 sprite set).
class BonusG3B01Ctrl : public BoxPickScreen {
  public:
    BonusG3B01Ctrl();

  protected:
    Pictures GetPictures() const override;
};
