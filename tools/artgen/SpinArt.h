#pragma once

#include <vector>

#include "SpriteJob.h"

// The spin strips: pictures of a turning reel (one reel, three cells tall), motion-blurred. Picture
// i shows the reel's icon band moved on by i steps; after the last picture the band is back where
// picture 0 started, so the strip loops.
class SpinArt {
  public:
    static void AddJobs(std::vector<SpriteJob>& jobs);
    // Cells the band moves per picture for a strip of n pictures (the band is cycleCells(n) icons long).
    static int CycleCells(int pictures);

    static constexpr int kWidth = 200;
    static constexpr int kHeight = 600;
};
