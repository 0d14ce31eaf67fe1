#pragma once

#include <vector>

#include "SpriteJob.h"

// The bonus-screen sprites of the Amazon and Halloween machines: lottery balls, treasure chests and
// coffins, frogs, cauldrons, pumpkins and their bursts, the tiger and its digit plates, and the pool
// table set. Frame counts are chosen so every animation ends well inside its screen's timers.
class BonusArt {
  public:
    static void AddJobs(std::vector<SpriteJob>& jobs);

    // Pictures of the Amazon frog animations (_AN1, _AN2): the values show at picture count - 2.
    static constexpr int kFrogFrames = 16;
    // The digit of ball k (0..row) in row `row` (0..3) of the pool rack on picture `picture`.
    static int RackDigit(int row, int k, int picture);
};
