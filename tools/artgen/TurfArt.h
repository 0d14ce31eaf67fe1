#pragma once

#include <vector>

#include "SpriteJob.h"

// The Turf bonus sprites: five racehorses in their owners' silks (eleven gallop pictures each, a
// seamless loop) and the five starting-gate boxes of the horse-opening bonus (waiting, and a
// fifteen-picture burst open).
class TurfArt {
  public:
    static void AddJobs(std::vector<SpriteJob>& jobs);

    static constexpr int kGallopFrames = 11;
    static constexpr int kOpenFrames = 15;
    static constexpr int kWaitFrames = 4;
};
