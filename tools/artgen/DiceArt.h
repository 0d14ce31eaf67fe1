#pragma once

#include <vector>

#include "SpriteJob.h"

// The tumbling die of the dice bonus ("dices2"): a cube turned a quarter turn every nine pictures.
// Pictures 8, 17, 26, 35, 44, 53, 62, 71 show a face square on; the readers expect faces 1..6 at
// pictures 35, 8, 17, 53, 26 and 71. The sheet loops: picture 71 turns into picture 0.
class DiceArt {
  public:
    static void AddJobs(std::vector<SpriteJob>& jobs);

    static constexpr int kPictures = 72;
    static constexpr int kSize = 170;

    // The face (1..6) whose normal points at the viewer in picture p, or 0 when no face is square on.
    static int FrontFace(int picture);
};
