#pragma once

#include "table/GameTableCtrl.h"

class Game01Audio;

// The classic fruit machine's table (scene "GameClassic"): six icons, five pay lines with a bet each,
// one jackpot, no bonus games. Everything else is the shared table sequence.
class Game01Ctrl : public GameTableCtrl {
  public:
    Game01Audio* audioCtrl = nullptr;

  protected:
    SlotMachine* Machine(DontDestroy& persistent) override;
    SlotCtrlConfig ReelConfig(ResourcesCtrl& resources) override;
    SoundPlayer& Audio() override;
    Clips SequenceClips() override;
    Sound PrizeClip(const SlotResult& result) override;
    BonusHandOver HandOver() override;
};
