#pragma once

#include "table/StandardTableCtrl.h"

// The classic fruit machine's table (scene "GameClassic"): six icons, five pay lines with a bet each,
// one jackpot, no bonus games. Everything else is the shared table sequence.
class Game01Ctrl : public StandardTableCtrl {
  public:
    // The shared bet display, then the lines in play marked (ShowLinesInPlay).
    void UpdateBetDisplay() override;
    // Every line's bet is charged whatever the line count, so the lines above it (which cannot win) are
    // marked off: their bet texts dimmed and the "off" mark (child 2 of the line under betIconHold) shown.
    void ShowLinesInPlay();

  protected:
    SlotMachine* Machine(DontDestroy& persistent) override;
    SlotCtrlConfig ReelConfig(ResourcesCtrl& resources) override;
    BonusHandOver HandOver() override;
};
