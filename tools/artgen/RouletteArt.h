#pragma once

#include <vector>

#include "SpriteJob.h"

// The roulette wheels of the Amazon and Halloween bonus 4: 24 numbered fields of 15 degrees, and a
// pointer to stand at twelve o'clock above the wheel. In the unturned wheel picture, field v is
// centred FieldCentre(machine, v) degrees clockwise from the top; the screen turns the wheel
// counter-clockwise by its rest angle, which brings field v under the pointer.
class RouletteArt {
  public:
    static void AddJobs(std::vector<SpriteJob>& jobs);

    // Centre of field v (1..24), in degrees clockwise from twelve o'clock, for machine 1 (Amazon)
    // or 2 (Halloween).
    static double FieldCentre(int machine, int v);
    // The field (1..24) under the pointer when the wheel is turned counter-clockwise by `degrees`.
    static int FieldAtPointer(int machine, double degrees);

    static constexpr int kSize = 820;
};
