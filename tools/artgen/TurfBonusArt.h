#pragma once

#include <vector>

#include "SpriteJob.h"

// The Turf bonus screens' own art: the racecourse (sky, grandstand, five turf lanes between white
// rails, start line and the finish line where the race screen puts it), the finish post, the
// photo-finish flash, the marker under the player's horse, the tote board and the instructions panel
// of the race; the stable behind the horse boxes.
class TurfBonusArt {
  public:
    static void AddJobs(std::vector<SpriteJob>& jobs);

    // Race screen geometry in pixels of the 1920 x 1080 course (y down): the lane centres and the
    // finish line. They mirror the race scene's lanes and post (work-area units, y up, from the centre).
    static constexpr double kLaneTop = 300;   // centre of lane 1 (work-area y 240)
    static constexpr double kLaneStep = 120;  // lanes 120 apart
    static constexpr double kFinishX = 1566;  // work-area x 606: a horse's nose when its centre is at 554
    static constexpr double kStartX = 242;    // work-area x -718: the noses at the start
};
