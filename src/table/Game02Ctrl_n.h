#pragma once

#include "table/Game02Ctrl.h"

// The Halloween machine on the Amazon screen (scene "GameEX_n"): the Amazon reels, balls and bonus
// screens, no low-credit offer, slower first countdown, and no bonus music restarted on a second chance
// of the dice. The simulator plays it as the Amazon table does.
class Game02Ctrl_n : public Game02Ctrl {
  public:
    Game02Ctrl_n();

  protected:
    SlotMachine* ScreenMachine(DontDestroy& persistent) override;
    const MachineSpec* SimulatorSpec() const override;
};
