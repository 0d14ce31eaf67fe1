#pragma once

#include "scene/Routine.h"

// Suspends the routine until the next frame's routine step.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::promise_type::Wait::Frame;
        h.promise().waited = 0.0f;
    }
    void await_resume() const noexcept {}
};
