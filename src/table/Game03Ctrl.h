#pragma once

#include "table/StandardTableCtrl.h"

// The Halloween machine's table (scene "GameSinuca"): ten icons, twenty pay lines and the five reel
// columns, three jackpots, one flat bet on every line, bonus games 1 to 5. The hand is the shared
// table sequence; a jackpot is counted once, whichever of the three it was, and all three are
// refreshed after it.
class Game03Ctrl : public StandardTableCtrl {
  public:
    Game03Ctrl();

  protected:
    SlotMachine* Machine(DontDestroy& persistent) override;
    SlotCtrlConfig ReelConfig(ResourcesCtrl& resources) override;
    BonusHandOver HandOver() override;
    // Only the decimal separator follows the language (the captions are built in it).
    void ApplyLanguage() override;
};
