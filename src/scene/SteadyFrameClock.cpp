/*
 * Measures the time between successive calls, so every call restarts the interval and a second
 * caller would shorten the first one's frame time.
 */
#include "scene/SteadyFrameClock.h"

float SteadyFrameClock::FrameTime() {
    const auto now = std::chrono::steady_clock::now();
    if (!started_) {
        started_ = true;
        last_ = now;
        return 0.0f;
    }
    const std::chrono::duration<float> elapsed = now - last_;
    last_ = now;
    return elapsed.count();
}
