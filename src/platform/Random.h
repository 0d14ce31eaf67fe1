#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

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
    template <std::size_t Count>
    void FillBelow(uint32_t n, std::array<uint32_t, Count>& out) {
        ForEachBelow<Count>(n, [&out](std::size_t i, uint32_t value) { out[i] = value; });
    }

    // sink(i, Below(n)) for i = 0 .. Count-1 in order: the same draws as that loop, unrolled two draws
    // per 64-bit word, so `i` is a constant in every call the compiler sees.
    template <std::size_t Count, class Sink>
    void ForEachBelow(uint32_t n, Sink&& sink) {
        static_assert(Count > 0);
        std::size_t next = 0;
        if (!source_ && n != 0) [[likely]] {
            if (core_.spareValid) {
                sink(0, core_.Below(n));  // the half word left over from before comes first
                // (a rejected half redraws, and may leave a new half pending: then one at a time)
                next = core_.spareValid ? 1 : core_.template Pairs<1, Count>(n, sink);
            } else {
                next = core_.template Pairs<0, Count>(n, sink);
            }
        }
        for (; next < Count; ++next)
            sink(next, Below(n));
    }

    // body(draw), where draw(n) is Below(n): the same draws in the same order, with the generator's
    // state in a local copy while the body runs (for a loop of single draws between byte stores).
    template <class Body>
    void WithDraws(Body&& body) {
        if (source_) [[unlikely]] {
            body([this](uint32_t n) { return Below(n); });
            return;
        }
        Core c = core_;
        body([&c](uint32_t n) { return c.Below(n); });
        core_ = c;
    }

    // Uniform number in [lo, hi] (both ends reachable).
    float RangeFloat(float lo, float hi);

    // Puts `source` in front of the generator (an empty function removes it).
    void SetSource(Source source) { source_ = std::move(source); }

  private:
    struct Core {
        using State = std::array<uint64_t, 4>;
        State s{};
        uint32_t spare = 0;
        bool spareValid = false;

        uint32_t Below(uint32_t n) {
            if (n == 0) return 0;
            const uint64_t m = static_cast<uint64_t>(Next32()) * n;
            if (static_cast<uint32_t>(m) < n) [[unlikely]]
                return Finish(m, n);
            return static_cast<uint32_t>(m >> 32);
        }
        // Draws Start .. Count-1 two per word, high half first, on a copy of the state held in
        // registers; returns the index of the first draw not made (Count when all are), left to
        // single draws after a half in the biased zone.
        template <std::size_t Start, std::size_t Count, class Sink>
        std::size_t Pairs(uint32_t n, Sink& sink) {
            // four scalars rather than an array, so that they stay in registers
            uint64_t s0 = s[0], s1 = s[1], s2 = s[2], s3 = s[3];
            std::size_t stop = Count;  // the pair whose word has a half in the biased zone
            uint64_t stopWord = 0;
            const auto pair = [&]<std::size_t I>() {
                const uint64_t word = Step(s0, s1, s2, s3);
                const uint64_t high = static_cast<uint64_t>(static_cast<uint32_t>(word >> 32)) * n;
                const uint64_t low = static_cast<uint64_t>(static_cast<uint32_t>(word)) * n;
                if (static_cast<uint32_t>(high) < n || static_cast<uint32_t>(low) < n) [[unlikely]] {
                    stop = I;
                    stopWord = word;
                    return false;
                }
                sink(I, static_cast<uint32_t>(high >> 32));
                sink(I + 1, static_cast<uint32_t>(low >> 32));
                return true;
            };
            const bool whole = [&]<std::size_t... K>(std::index_sequence<K...>) {
                return (pair.template operator()<Start + 2 * K>() && ...);
            }
            (std::make_index_sequence<(Count - Start) / 2>{});
            s = {s0, s1, s2, s3};
            if (!whole) [[unlikely]] {
                // Finish the stopping draw as Below would; its low half stays pending.
                spare = static_cast<uint32_t>(stopWord);
                spareValid = true;
                const uint64_t high = static_cast<uint64_t>(static_cast<uint32_t>(stopWord >> 32)) * n;
                sink(stop,
                     static_cast<uint32_t>(high) < n ? Finish(high, n) : static_cast<uint32_t>(high >> 32));
                return stop + 1;
            }
            if ((Count - Start) % 2 != 0) sink(Count - 1, Below(n));
            return Count;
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
        uint64_t Next64() { return Step(s[0], s[1], s[2], s[3]); }
        // One xoshiro256** step.
        static uint64_t Step(uint64_t& s0, uint64_t& s1, uint64_t& s2, uint64_t& s3) {
            const uint64_t result = Rotl(s1 * 5, 7) * 9;
            const uint64_t t = s1 << 17;
            s2 ^= s0;
            s3 ^= s1;
            s1 ^= s2;
            s0 ^= s3;
            s2 ^= t;
            s3 = Rotl(s3, 45);
            return result;
        }
        static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    };

    Core core_;
    uint64_t seed_ = 0;
    Source source_;
};
