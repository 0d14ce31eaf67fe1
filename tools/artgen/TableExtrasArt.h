#pragma once

#include <vector>

#include "SpriteJob.h"

// Pieces of the Halloween and Turf tables that the shared screen art has no picture for: the Turf
// table's tote board (its message line) and its bonus announcement banner.
class TableExtrasArt {
  public:
    static void AddJobs(std::vector<SpriteJob>& jobs);
};
