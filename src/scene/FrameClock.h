#pragma once

// The one source of frame time. The scene manager asks it once per frame.
class FrameClock {
  public:
    virtual ~FrameClock() = default;
    // Seconds since the previous call (the first call may answer 0).
    virtual float FrameTime() = 0;
};
