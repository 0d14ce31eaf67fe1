#pragma once

#include <vector>

#include "SpriteJob.h"

// The backdrops and pieces of the box pick and reveal screens of the Amazon (g2) and Halloween (g3)
// machines: a temple floor and a pond for the Amazon, a crypt and a moonlit patch for Halloween, the box
// cursor and the bonus mark shown on a revealed bonus figure.
class BonusScreenArt {
  public:
    static void AddJobs(std::vector<SpriteJob>& jobs);
};
