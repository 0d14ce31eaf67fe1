#pragma once

#include <cstdint>
#include <functional>

// The game's random generator: xoshiro256** with unbiased bounded integers (Lemire's method).
// One shared instance serves the whole process (Shared()); the simulator gives each thread its own.
// Tests can put a scripted source in front of it (see ScriptedRandom) to force any draw.
class Random {
  public:
    // A scripted source answers a draw in [lo, hi) instead of the generator.
    using Source = std::function<int32_t(int32_t lo, int32_t hi)>;

    // Seeded from the operating system.
    Random();
    explicit Random(uint64_t seed);

    // The process's shared generator, seeded from the operating system on first use.
    static Random& Shared();

    // Restarts the sequence from `seed`; the same seed always gives the same draws.
    void Seed(uint64_t seed);
    uint64_t SeedUsed() const { return seed_; }

    // Uniform integer in [lo, hi); lo when the range is empty.
    int32_t Range(int32_t lo, int32_t hi) {
        if (hi <= lo) return lo;
        const auto span = static_cast<uint32_t>(static_cast<int64_t>(hi) - lo);
        return static_cast<int32_t>(static_cast<int64_t>(lo) + Below(span));
    }

    // Uniform integer in [0, n); 0 when n is 0. The hot path of every draw.
    uint32_t Below(uint32_t n) {
        if (source_) [[unlikely]]
            return n == 0 ? 0u : static_cast<uint32_t>(source_(0, static_cast<int32_t>(n)));
        uint64_t m = static_cast<uint64_t>(Next32()) * n;
        auto low = static_cast<uint32_t>(m);
        if (low < n) [[unlikely]] {
            const uint32_t threshold = (0u - n) % (n == 0 ? 1u : n);
            while (low < threshold) {
                m = static_cast<uint64_t>(Next32()) * n;
                low = static_cast<uint32_t>(m);
            }
        }
        return static_cast<uint32_t>(m >> 32);
    }

    // Uniform number in [lo, hi] (both ends reachable).
    float RangeFloat(float lo, float hi);

    // Puts `source` in front of the generator (an empty function removes it).
    void SetSource(Source source) { source_ = std::move(source); }

  private:
    uint32_t Next32() { return static_cast<uint32_t>(Next64() >> 32); }
    uint64_t Next64() {
        const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
        const uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = Rotl(s_[3], 45);
        return result;
    }
    static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    uint64_t s_[4]{};
    uint64_t seed_ = 0;
    Source source_;
};
