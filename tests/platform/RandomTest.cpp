#include "platform/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <vector>

#include "platform/ScriptedRandom.h"

TEST(Random, SameSeedSameSequenceAndReseedRestarts) {
    Random a(42), b(42), c(43);
    std::array<uint32_t, 64> first{};
    bool differs = false;
    for (uint32_t& value : first) {
        value = a.Below(1000);
        EXPECT_EQ(value, b.Below(1000));
        differs |= value != c.Below(1000);
    }
    EXPECT_TRUE(differs);
    a.Seed(42);
    for (uint32_t value : first)
        EXPECT_EQ(value, a.Below(1000));
}

TEST(Random, RangesStayInsideTheirBounds) {
    Random random(7);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 20000; ++i) {
        const int32_t v = random.Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        sawLow |= v == -3;
        sawHigh |= v == 3;
        const float f = random.RangeFloat(0.5f, 2.5f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 2.5f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 1), 5);
    EXPECT_EQ(random.Below(0), 0u);
    EXPECT_EQ(random.Below(1), 0u);
}

// A bound that is not a power of two must not favour the low values (the classic modulo bias).
TEST(Random, BoundedDrawsAreUnbiased) {
    Random random(2024);
    constexpr uint32_t kBound = 3000000000u;  // modulo would put 2/3 of draws below 1294967296
    constexpr int kDraws = 300000;
    int low = 0;
    for (int i = 0; i < kDraws; ++i)
        low += random.Below(kBound) < kBound / 2 ? 1 : 0;
    EXPECT_NEAR(static_cast<double>(low) / kDraws, 0.5, 0.01);
}

TEST(ScriptedRandom, ForcesDrawsThenFallsBackAndDetaches) {
    Random random(1);
    {
        ScriptedRandom script(random);
        script.Push({4, 0, 99});
        EXPECT_EQ(random.Below(10), 4u);
        EXPECT_EQ(random.Range(0, 5), 0);
        EXPECT_EQ(random.Below(100), 99u);
        EXPECT_LT(random.Below(10), 10u);  // script used up: the generator answers again
        ASSERT_EQ(script.Draws().size(), 4u);
        EXPECT_EQ(script.Draws()[2].hi, 100);
        script.Push(10);
        EXPECT_THROW(random.Below(10), std::out_of_range);
    }
    Random reference(1);
    EXPECT_EQ(random.Below(1000), reference.Below(1000));  // detached: the real sequence is untouched
}

namespace {

template <std::size_t Count>
void ExpectBatchMatchesSingleDraws(uint32_t n, bool spare, uint64_t seed) {
    Random batched(seed), single(seed);
    if (spare) {
        batched.Below(7);
        single.Below(7);
    }
    std::array<uint32_t, Count> out{};
    batched.FillBelow(n, out);
    for (std::size_t i = 0; i < Count; ++i)
        ASSERT_EQ(out[i], single.Below(n)) << n << " " << Count << " " << i << " " << spare << " " << seed;
    ASSERT_EQ(batched.Below(1000), single.Below(1000));
}

}  // namespace

// The batched draw is the same sequence as one draw at a time, whatever the bound (large bounds reject
// often), the count (odd counts leave a spare half) and a half word left over from before.
TEST(Random, FillBelowDrawsWhatSingleDrawsWould) {
    for (uint32_t n : {0u, 1u, 157u, 813u, 100u, 3000000000u, 4294967295u}) {
        for (bool spare : {false, true}) {
            // several seeds, so that the pending half itself is sometimes rejected
            for (uint64_t seed = 1; seed <= 16; ++seed) {
                ExpectBatchMatchesSingleDraws<1>(n, spare, seed);
                ExpectBatchMatchesSingleDraws<2>(n, spare, seed);
                ExpectBatchMatchesSingleDraws<15>(n, spare, seed);
                ExpectBatchMatchesSingleDraws<16>(n, spare, seed);
                ExpectBatchMatchesSingleDraws<1000>(n, spare, seed);
            }
        }
    }
}
