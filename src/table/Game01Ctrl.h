#pragma once

#include "table/StandardTableCtrl.h"

// The classic fruit machine's table (scene "GameClassic"): six icons, five pay lines with a bet each,
// one jackpot, no bonus games. Everything else is the shared table sequence.
class Game01Ctrl : public StandardTableCtrl {
  protected:
    SlotMachine* Machine(DontDestroy& persistent) override;
    SlotCtrlConfig ReelConfig(ResourcesCtrl& resources) override;
    BonusHandOver HandOver() override;
};
