#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

// A cooperative routine: a C++20 coroutine that suspends with `co_await WaitSeconds(s)` or
// `co_await NextFrame()`. Hand it to Behaviour::StartRoutine, which runs it at once up to its first wait
// and then resumes it from the frame loop. A Routine object that is never started does nothing.
class Routine {
  public:
    struct promise_type {
        enum class Wait { None, Frame, Seconds };
        Wait wait = Wait::None;
        float seconds = 0.0f;
        // Frame time summed since the wait began (frames after the one that started it).
        float waited = 0.0f;
        // Frame number in which the routine last suspended; it is not resumed again in that frame.
        uint64_t suspendedInFrame = 0;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // Gives up ownership of the coroutine frame (the scheduler takes it over).
    Handle Release() { return std::exchange(handle_, {}); }
    bool Valid() const { return static_cast<bool>(handle_); }

  private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};
