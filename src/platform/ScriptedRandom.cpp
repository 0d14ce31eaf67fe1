/*
 * Installs itself as the target's source, so draws reach Answer until the destructor removes it;
 * the target must outlive this object.
 */
#include "platform/ScriptedRandom.h"

#include <stdexcept>
#include <string>

// The fallback is a separate generator: drawing from the target here would call Answer again
// without end.
ScriptedRandom::ScriptedRandom(Random& target) : target_(target), fallback_(target.SeedUsed() ^ 0x5C1E7Du) {
    target_.SetSource([this](int32_t lo, int32_t hi) { return Answer(lo, hi); });
}

ScriptedRandom::~ScriptedRandom() {
    target_.SetSource({});
}

void ScriptedRandom::Push(std::initializer_list<int32_t> values) {
    script_.insert(script_.end(), values.begin(), values.end());
}

int32_t ScriptedRandom::Answer(int32_t lo, int32_t hi) {
    int32_t value;
    if (script_.empty()) {
        value = fallback_.Range(lo, hi);
    } else {
        value = script_.front();
        script_.pop_front();
        // Replaced before the range check, which it would fail: for [0, 6) it becomes 5.
        if (value == HIGHEST) value = hi - 1;
        if (value < lo || value >= hi) {
            throw std::out_of_range("scripted draw " + std::to_string(value) + " outside [" +
                                    std::to_string(lo) + ", " + std::to_string(hi) + ")");
        }
    }
    draws_.push_back({lo, hi, value});
    return value;
}
