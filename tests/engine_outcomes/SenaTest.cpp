/*
 * Checks the six-number lottery of the slot engine: which numbers are loaded or drawn, when the
 * lottery is open, how a drawn ball marks or fails to mark a number, and what the sixth mark pays.
 * The tests put known numbers into a loaded machine and then feed chosen values to the shared
 * random source. Each value stands for one draw, so the order of the script is the order in which
 * the engine must draw. Results are read from the machine's data, the last result, the wallet and
 * the store. The last test uses seeded random draws instead and compares counts with the expected
 * odds.
 */
#include "engine/SlotMachine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "engine_outcomes/OutcomeConfig.h"
#include "support/EngineRig.h"

namespace {

constexpr std::array<uint8_t, 6> kNumbers = {5, 10, 15, 20, 25, 30};

class SenaTest : public ::testing::Test {
  protected:
    void SetUp() override { rig.wallet.Init(); }
    void Load(SlotConfig config = SenaConfig()) {
        // Loading fills the numbers itself, so the fixed ones are put in afterwards. They would be
        // overwritten the other way round.
        ASSERT_EQ(machine.Load(rig.wallet, std::move(config)), 0);
        machine.GetData().senaNumber = kNumbers;
        machine.GetData().senaMask = 0;
    }
    // The draw value that makes the ball `number`.
    static int32_t Ball(int32_t number) { return number - 1; }

    Rig rig;
    // Declared after rig because it is built from rig.random; members are initialized in the order
    // of declaration.
    TestMachine machine{rig.random};
};

void ExpectFreshNumbers(const SlotData& data) {
    // The set drops duplicates and is sorted, so a size of 6 proves the numbers distinct, and its
    // first and last elements are the lowest and the highest.
    const std::set<uint8_t> distinct(data.senaNumber.begin(), data.senaNumber.end());
    EXPECT_EQ(distinct.size(), 6u);
    EXPECT_GE(*distinct.begin(), 1);
    EXPECT_LE(*distinct.rbegin(), 90);
    EXPECT_EQ(data.senaMask, 0);
}

TEST_F(SenaTest, LoadKeepsStoredNumbersAndDrawsFreshOnesWhenNoneWereStored) {
    {
        TestMachine fresh(rig.random);
        ASSERT_EQ(fresh.Load(rig.wallet, SenaConfig()), 0);
        ExpectFreshNumbers(fresh.GetData());
        EXPECT_EQ(fresh.GetData().senaValue, 2000000u);
    }
    for (int i = 0; i < 6; ++i)
        rig.store.SetInt("T01SENANUM" + std::to_string(i), 40 + i);
    // 5 is binary 101: the first and the third number are marked.
    rig.store.SetInt("T01SENAMASK", 5);
    rig.store.SetInt("T01SENA", 1234567);
    {
        TestMachine stored(rig.random);
        ASSERT_EQ(stored.Load(rig.wallet, SenaConfig()), 0);
        EXPECT_EQ(stored.GetData().senaNumber, (std::array<uint8_t, 6>{40, 41, 42, 43, 44, 45}));
        EXPECT_EQ(stored.GetData().senaMask, 5);
        EXPECT_EQ(stored.GetData().senaValue, 1234567u);
    }
    // A first number of 0 means nothing usable was stored: all six are drawn again, marks cleared.
    // The grid takes 15 draws first; the repeated 11 must be drawn again.
    rig.store.SetInt("T01SENANUM0", 0);
    TestMachine redrawn(rig.random);
    ScriptedRandom script(rig.random);
    for (int i = 0; i < 15; ++i)
        script.Push(0);
    // Seven draws for six numbers. The second 11 is refused, and the empty script at the end
    // proves that nothing more was drawn.
    script.Push({Ball(11), Ball(11), Ball(21), Ball(31), Ball(41), Ball(51), Ball(61)});
    ASSERT_EQ(redrawn.Load(rig.wallet, SenaConfig()), 0);
    EXPECT_EQ(redrawn.GetData().senaNumber, (std::array<uint8_t, 6>{11, 21, 31, 41, 51, 61}));
    // The store still holds the mask 5 here, so a 0 shows that old marks are not carried over to
    // new numbers.
    EXPECT_EQ(redrawn.GetData().senaMask, 0);
    EXPECT_EQ(script.Remaining(), 0u);
}

TEST_F(SenaTest, ShuffleSenaGivesSixDistinctNumbersOverTheWholeRange) {
    Load();
    // All six bits are set, so the first shuffle has marks to clear.
    machine.GetData().senaMask = 63;
    std::set<int> seen;
    // 3000 rounds give 18000 numbers, about 200 for each of the 90, so a number that can be drawn
    // is practically certain to turn up.
    for (int i = 0; i < 3000; ++i) {
        machine.ShuffleSena();
        ExpectFreshNumbers(machine.GetData());
        seen.insert(machine.GetData().senaNumber.begin(), machine.GetData().senaNumber.end());
    }
    EXPECT_EQ(seen.size(), 90u);  // 1 and 90 included
}

TEST_F(SenaTest, IsSenaOpenNeedsTheBetAndEveryLine) {
    Load();
    SlotData& data = machine.GetData();
    EXPECT_TRUE(machine.IsSenaOpen());  // bet 1, both lines
    data.lines = 1;
    EXPECT_FALSE(machine.IsSenaOpen());
    TestMachine noSena(rig.random);
    ASSERT_EQ(noSena.Load(rig.wallet, QuietConfig()), 0);
    EXPECT_FALSE(noSena.UseSena());
    EXPECT_FALSE(noSena.IsSenaOpen());
    SlotConfig higher = SenaConfig();
    higher.senaBet = 2;
    TestMachine betTwo(rig.random);
    ASSERT_EQ(betTwo.Load(rig.wallet, higher), 0);
    // The machine starts at bet 1, below the 2 asked for, although every line is played.
    EXPECT_FALSE(betTwo.IsSenaOpen());
    betTwo.GetData().bet = 2;
    EXPECT_TRUE(betTwo.IsSenaOpen());
}

// One judged hit. With difficult 100, difficultBet -2 and bet 1 the limit is 100 - 2 = 98, so a
// draw of 97 voids the hit and 98 keeps it.
struct HitCase {
    int32_t bet;
    int32_t difficult;
    int32_t difficultBet;
    int32_t draw;  // the [0, 100) draw that judges the hit
    bool voided;
};

class SenaHitTest : public SenaTest, public ::testing::WithParamInterface<HitCase> {};

// A hit is voided when the draw falls below senaDifficult + senaDifficultBet x bet (never below 0).
TEST_P(SenaHitTest, HitIsMarkedOrVoided) {
    const HitCase& c = GetParam();
    SlotConfig config = SenaConfig();
    config.senaDifficult = c.difficult;
    config.senaDifficultBet = c.difficultBet;
    Load(config);
    ScriptedRandom script(rig.random);
    // Ball 15 is the third number; a voided hit draws again past 20 (also one of the six) to 45.
    script.Push({Ball(15), c.draw});
    // The replacement ball is not judged again: four values cover the hit, its judging draw, the
    // refused 20 and the final 45.
    if (c.voided) script.Push({Ball(20), Ball(45)});
    machine.NextSena(c.bet);
    const SlotData& data = machine.GetData();
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(script.Draws()[1].hi, 100);
    if (c.voided) {
        EXPECT_EQ(data.lastSena, 45);
        EXPECT_EQ(data.senaMask, 0);
        // senaChanged is the index of the newly marked number, or -1 when no mark was added.
        EXPECT_EQ(machine.GetResult().senaChanged, -1);
    } else {
        EXPECT_EQ(data.lastSena, 15);
        EXPECT_EQ(data.senaMask, 1 << 2);
        EXPECT_EQ(machine.GetResult().senaChanged, 2);
    }
    EXPECT_EQ(data.senaNumber, kNumbers);
}

// The cases sit on both sides of each limit: 80 for bet 10 (100 - 20) and 50 where the bet has no
// weight. With 0 - 10 the limit stays at 0, so even a draw of 0 keeps the hit.
INSTANTIATE_TEST_SUITE_P(Difficulty, SenaHitTest,
                         ::testing::Values(HitCase{1, 100, -2, 97, true}, HitCase{1, 100, -2, 98, false},
                                           HitCase{10, 100, -2, 79, true}, HitCase{10, 100, -2, 80, false},
                                           HitCase{5, 0, -2, 0, false}, HitCase{3, 50, 0, 49, true},
                                           HitCase{3, 50, 0, 50, false}));

TEST_F(SenaTest, MissDrawsOnceAndRepeatedHitChangesNothing) {
    Load();
    SlotData& data = machine.GetData();
    data.senaMask = 1 << 4;
    ScriptedRandom script(rig.random);
    script.Push(Ball(7));
    machine.NextSena(1);
    EXPECT_EQ(script.Draws().size(), 1u);  // no difficulty draw for a miss
    EXPECT_EQ(data.lastSena, 7);
    EXPECT_EQ(machine.GetResult().senaChanged, -1);

    // 99 is the highest judging draw. The mask stays as it is because the number already has its
    // mark.
    script.Push({Ball(25), 99});  // the already marked fifth number
    machine.NextSena(1);
    EXPECT_EQ(data.senaMask, 1 << 4);
    EXPECT_EQ(machine.GetResult().senaChanged, -1);
    EXPECT_EQ(machine.GetResult().senaPrize, 0u);
}

TEST_F(SenaTest, SixthHitPaysTheValueAndStartsOver) {
    Load();
    SlotData& data = machine.GetData();
    data.senaMask = 0b011111;
    // The value counts hundredths of a credit and the rest is cut off: 2345678 / 100 pays 23456,
    // not 23457.
    data.senaValue = 2345678;
    const int64_t outBefore = data.creditOut;
    ScriptedRandom script(rig.random);
    script.Push({Ball(30), 99});
    machine.NextSena(1);
    const SlotResult& res = machine.GetResult();
    EXPECT_EQ(res.senaChanged, 5);
    EXPECT_EQ(res.senaPrize, 23456u);
    EXPECT_EQ(rig.wallet.credit, 8000u + 23456u);
    EXPECT_EQ(data.creditOut - outBefore, 23456);
    EXPECT_EQ(data.senaCount, 1u);
    EXPECT_EQ(data.creditOutSena, 23456u);
    // After the payout the value returns to its start, and the six numbers are replaced with all
    // marks cleared.
    EXPECT_EQ(data.senaValue, 2000000u);
    ExpectFreshNumbers(data);
}

// Through a whole hand: the ball is drawn even when the lottery is not open, judged with the hand's
// bet (10 here: 80 percent voided, so a draw of 80 counts), and stored with the hand.
TEST_F(SenaTest, EveryHandDrawsTheBallAndStoresTheLottery) {
    Load();
    SlotData& data = machine.GetData();
    data.bet = 10;
    data.lines = 1;
    ASSERT_FALSE(machine.IsSenaOpen());
    ScriptedRandom script(rig.random);
    for (int i = 0; i < 15; ++i)
        script.Push(0);
    script.Push({Ball(5), 80});
    ASSERT_EQ(machine.Play(), 0);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(data.lastSena, 5);
    EXPECT_EQ(data.senaMask, 1);
    // The default of -1 makes a key that was never written fail the check.
    EXPECT_EQ(rig.store.GetInt("T01SENAMASK", -1), 1);
    EXPECT_EQ(rig.store.GetInt("T01SENA", -1), 2000000);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(rig.store.GetInt("T01SENANUM" + std::to_string(i), -1), kNumbers[i]);
    EXPECT_EQ(rig.store.GetInt("PCREDIT", -1), 8000 - 10);
}

TEST_F(SenaTest, HandThatMarksTheSixthNumberPaysInThatHand) {
    Load();
    SlotData& data = machine.GetData();
    // Only bit 0 is open, which belongs to the first number, 5.
    data.senaMask = 0b111110;
    ScriptedRandom script(rig.random);
    for (int i = 0; i < 15; ++i)
        script.Push(0);
    script.Push({Ball(5), 98});
    ASSERT_EQ(machine.Play(), 0);
    EXPECT_EQ(machine.GetResult().senaPrize, 20000u);
    // Bet 1 on two lines costs 2, and the lottery value of 2000000 pays 20000.
    EXPECT_EQ(rig.wallet.credit, 8000u - 2u + 20000u);
    EXPECT_EQ(rig.store.GetInt("PCREDIT", -1), 8000 - 2 + 20000);
    // The store must hold the state after the payout. If the hand were saved before the reshuffle,
    // the next start would bring back the old numbers and marks.
    EXPECT_EQ(rig.store.GetInt("T01SENAMASK", -1), 0);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(rig.store.GetInt("T01SENANUM" + std::to_string(i), -1), data.senaNumber[i]);
    }
    ExpectFreshNumbers(data);
}

// Seeded: a ball hits one of the six 6 times in 90; at bet 10 (20 percent kept) about 1 hand in 75
// counts, at bet 1 (2 percent kept) about 1 in 750.
TEST_F(SenaTest, KeptHitsFollowTheDifficulty) {
    Load();
    SlotData& data = machine.GetData();
    rig.random.Seed(77);
    constexpr int kHands = 200000;
    // Expected counts are 200000 x 6/90 x 0.20 = 2667 at bet 10 and 200000 x 6/90 x 0.02 = 267 at
    // bet 1; the limits leave room on both sides.
    for (const auto& [bet, low, high] :
         {std::array<int, 3>{10, 2400, 2950}, std::array<int, 3>{1, 200, 340}}) {
        int kept = 0;
        for (int i = 0; i < kHands; ++i) {
            // Each hand starts without marks. Otherwise a repeated hit would not be counted, and a
            // sixth mark would pay and change the numbers.
            data.senaMask = 0;
            machine.NextSena(bet);
            if (data.senaMask != 0) ++kept;
        }
        EXPECT_GT(kept, low) << "bet " << bet;
        EXPECT_LT(kept, high) << "bet " << bet;
    }
}

}  // namespace
