#pragma once

#include <cstddef>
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
        return core_.Below(n);
    }

    // out[i] = Below(n) for each i in order: the same draws as that loop, with the generator kept in
    // registers (a caller storing bytes between single draws makes the compiler reload it every time).
    void FillBelow(uint32_t n, uint32_t* out, std::size_t count) {
        ForEachBelow(n, count, [out](std::size_t i, uint32_t value) { out[i] = value; });
    }

    // sink(i, Below(n)) for i = 0 .. count-1 in order, the same draws as that loop.
    template <class Sink>
    void ForEachBelow(uint32_t n, std::size_t count, Sink&& sink) {
        if (source_ || n == 0) [[unlikely]] {
            for (std::size_t i = 0; i < count; ++i)
                sink(i, Below(n));
            return;
        }
        Core c = core_;
        std::size_t i = 0;
        while (i < count) {
            if (c.spareValid || i + 1 == count) {
                sink(i, c.Below(n));  // a half word is pending (or one draw is left): one at a time
                ++i;
                continue;
            }
            // Two draws from one 64-bit word, high half first, exactly as two Below calls would take it.
            const uint64_t word = c.Next64();
            const uint64_t high = static_cast<uint64_t>(static_cast<uint32_t>(word >> 32)) * n;
            if (static_cast<uint32_t>(high) < n) [[unlikely]] {
                c.spare = static_cast<uint32_t>(word);
                c.spareValid = true;
                sink(i, c.Finish(high, n));
                ++i;
                continue;
            }
            sink(i, static_cast<uint32_t>(high >> 32));
            const uint64_t low = static_cast<uint64_t>(static_cast<uint32_t>(word)) * n;
            sink(i + 1, static_cast<uint32_t>(low) < n ? c.Finish(low, n) : static_cast<uint32_t>(low >> 32));
            i += 2;
        }
        core_ = c;
    }

    // Uniform number in [lo, hi] (both ends reachable).
    float RangeFloat(float lo, float hi);

    // Puts `source` in front of the generator (an empty function removes it).
    void SetSource(Source source) { source_ = std::move(source); }

  private:
    struct Core {
        uint64_t s[4]{};
        uint32_t spare = 0;
        bool spareValid = false;

        uint32_t Below(uint32_t n) {
            if (n == 0) return 0;
            const uint64_t m = static_cast<uint64_t>(Next32()) * n;
            if (static_cast<uint32_t>(m) < n) [[unlikely]]
                return Finish(m, n);
            return static_cast<uint32_t>(m >> 32);
        }
        // The rare end of a draw whose first product fell in the biased zone: redraw while it does.
        uint32_t Finish(uint64_t m, uint32_t n) {
            const uint32_t threshold = (0u - n) % n;
            while (static_cast<uint32_t>(m) < threshold)
                m = static_cast<uint64_t>(Next32()) * n;
            return static_cast<uint32_t>(m >> 32);
        }
        // Both halves of each 64-bit output serve, high half first.
        uint32_t Next32() {
            if (spareValid) {
                spareValid = false;
                return spare;
            }
            const uint64_t word = Next64();
            spare = static_cast<uint32_t>(word);
            spareValid = true;
            return static_cast<uint32_t>(word >> 32);
        }
        uint64_t Next64() {
            const uint64_t result = Rotl(s[1] * 5, 7) * 9;
            const uint64_t t = s[1] << 17;
            s[2] ^= s[0];
            s[3] ^= s[1];
            s[1] ^= s[2];
            s[0] ^= s[3];
            s[2] ^= t;
            s[3] = Rotl(s[3], 45);
            return result;
        }
        static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    };

    Core core_;
    uint64_t seed_ = 0;
    Source source_;
};
