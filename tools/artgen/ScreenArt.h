#pragma once

#include <vector>

#include "SpriteJob.h"

class ScreenArt {
public:
    static void AddJobs(std::vector<SpriteJob>& jobs);
};
