#pragma once

#include <algorithm>
#include <cstdint>

// When to ask again for an ad whose last load (or show) failed: FIRST_WAIT seconds after the first
// failure, twice as long after each further one up to LONGEST_WAIT; a loaded ad starts it over. Ad
// networks often have no fill for a while, so asking at once again would only fail again.
class LoadBackoff {
  public:
    static constexpr int64_t FIRST_WAIT = 5;
    static constexpr int64_t LONGEST_WAIT = 300;

    // A load or show failed at `now` (Unix seconds); returns the seconds until the next try.
    int64_t Failed(int64_t now) {
        wait_ = wait_ == 0 ? FIRST_WAIT : std::min(wait_ * 2, LONGEST_WAIT);
        retryAt_ = now + wait_;
        waiting_ = true;
        return wait_;
    }
    // An ad was loaded.
    void Loaded() {
        wait_ = 0;
        waiting_ = false;
    }
    // True once per failure, when its wait is over at `now`: the caller asks again then.
    bool TakeDue(int64_t now) {
        if (!waiting_ || now < retryAt_) return false;
        waiting_ = false;
        return true;
    }

  private:
    int64_t wait_ = 0;
    int64_t retryAt_ = 0;
    bool waiting_ = false;
};
