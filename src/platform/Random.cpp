/*
 * Expands one 64-bit seed, given or drawn from the operating system, into the generator's starting
 * state.
 */
#include "platform/Random.h"

#include <random>

namespace {

uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t OsSeed() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

}  // namespace

Random::Random() : Random(OsSeed()) {}

Random::Random(uint64_t seed) {
    Seed(seed);
}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

void Random::Seed(uint64_t seed) {
    seed_ = seed;
    uint64_t state = seed;
    // Successive SplitMix64 outputs differ, so even seed 0 cannot give the all-zero state, which
    // xoshiro256** never leaves.
    for (uint64_t& word : s_)
        word = SplitMix64(state);
}

float Random::RangeFloat(float lo, float hi) {
    // 24 random bits spread over [0, 1], both ends included.
    constexpr float kSteps = 16777215.0f;
    const float unit = static_cast<float>(Next64() >> 40) / kSteps;
    return lo + (hi - lo) * unit;
}
