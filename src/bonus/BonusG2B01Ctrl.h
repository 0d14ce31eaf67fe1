#pragma once

#include "bonus/BoxPickScreen.h"

// Amazon box pick: treasure chests that keep cycling once opened (the machine's bonus01 sprite set).
class BonusG2B01Ctrl : public BoxPickScreen {
  public:
    BonusG2B01Ctrl();

  protected:
    Pictures GetPictures() const override;
};
