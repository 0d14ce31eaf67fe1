#pragma once

#include "table/GameTableCtrl.h"

class Game01Audio;

// A table that plays the Game01Audio clips (the classic, Amazon and Halloween tables): the sound
// player and the prize sound by prize size are the same for all of them.
class StandardTableCtrl : public GameTableCtrl {
  public:
    Game01Audio* audioCtrl = nullptr;

  protected:
    SoundPlayer& Audio() override;
    Clips SequenceClips() override;
    // The bonus sound for a hand with a bonus, else by the lines' multipliers: below 75, below 500,
    // above.
    Sound PrizeClip(const SlotResult& result) override;
};
