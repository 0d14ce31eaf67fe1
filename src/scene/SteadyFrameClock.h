#pragma once

#include <chrono>

#include "scene/FrameClock.h"

// Frame time measured on the monotonic system clock.
class SteadyFrameClock : public FrameClock {
  public:
    // Seconds since the previous call; 0 on the first call.
    float FrameTime() override;

  private:
    bool started_ = false;
    std::chrono::steady_clock::time_point last_;
};
