#pragma once

#include <climits>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <vector>

#include "platform/Random.h"

// Forces the next draws of a Random: each draw takes the next scripted value, an offset into the
// draw's range [0, hi - lo) (every engine draw starts at 0, so it is the drawn number; it must lie in the
// draw's range, else std::out_of_range is thrown: the test's script is wrong). When the script runs
// out, draws come from the generator again. Every draw made while attached is recorded.
class ScriptedRandom {
  public:
    struct Draw {
        int32_t lo;
        int32_t hi;
        int32_t value;
    };

    // A scripted value that answers any draw with the highest value of its range.
    static constexpr int32_t HIGHEST = INT32_MIN;

    explicit ScriptedRandom(Random& target);
    ~ScriptedRandom();
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    // Appends values to the script.
    void Push(std::initializer_list<int32_t> values);
    void Push(int32_t value) { script_.push_back(value); }
    std::size_t Remaining() const { return script_.size(); }
    const std::vector<Draw>& Draws() const { return draws_; }

  private:
    int32_t Answer(int32_t lo, int32_t hi);

    Random& target_;
    Random fallback_;
    std::deque<int32_t> script_;
    std::vector<Draw> draws_;
};
