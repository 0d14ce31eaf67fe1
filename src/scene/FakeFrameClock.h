#pragma once

#include "scene/FrameClock.h"

// A frame clock for tests: every frame lasts exactly the length it was last given.
class FakeFrameClock : public FrameClock {
  public:
    explicit FakeFrameClock(float frameTime = 1.0f / 60.0f) : frameTime_(frameTime) {}
    // Sets the length, in seconds, of the frames that follow.
    void SetFrameTime(float seconds) { frameTime_ = seconds; }
    float FrameTime() override { return frameTime_; }

  private:
    float frameTime_;
};
