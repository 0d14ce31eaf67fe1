#pragma once

#include <vector>

#include "SpriteJob.h"

// The screens' own art: backgrounds, reel frames, display panels, bar buttons, the exit button,
// help and jackpot panels per machine (g1..g4 prefixes), the main menu (background, one big tile per
// machine, logo, panel, button) and the Amazon lottery plates.
class ScreenArt {
  public:
    static void AddJobs(std::vector<SpriteJob>& jobs);
};
