#pragma once

#include <vector>

#include "SpriteJob.h"

// The screens' own art: backgrounds, reel frames, display panels, bar buttons, the exit button,
// help and jackpot panels per machine (g1..g4 prefixes), the main menu (background, one big tile per
// machine, logo, panel, button) and the Amazon lottery plates.
class ScreenArt {
  public:
    static void AddJobs(std::vector<SpriteJob>& jobs);

    // A picture laid on a background: the emoji's box of `size` centred at (x, y) in background pixels
    // (1920 x 1080, y down).
    struct Decoration {
        char32_t emoji;
        double x, y, size;
    };
    // The Halloween table's bats and pumpkins.
    static const std::vector<Decoration>& NightBats();
    static const std::vector<Decoration>& NightPumpkins();
};
