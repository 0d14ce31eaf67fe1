#pragma once

#include "scene/Routine.h"

// Suspends the routine until the first frame on which the frame time summed since the wait is >= seconds
// (so WaitSeconds(0) resumes on the next frame).
struct WaitSeconds {
    explicit WaitSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::promise_type::Wait::Seconds;
        h.promise().seconds = seconds;
        h.promise().waited = 0.0f;
    }
    void await_resume() const noexcept {}
    float seconds;
};
