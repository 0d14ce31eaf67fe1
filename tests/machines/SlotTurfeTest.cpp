#include "machines/SlotTurfe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "machines/MachineRig.h"

namespace {

// No line of this grid pays, and no middle cell repeats its neighbours.
constexpr Rows kQuiet = {{{2, 5, 3, 5, 5}, {5, 6, 6, 1, 6}, {4, 3, 2, 2, 3}}};

// Scripts the next grid of the machine: on each reel the top cell, then the bottom, then the middle.
void ScriptReels(ScriptedRandom& script, const SlotConfig& config, const Rows& rows) {
    for (std::size_t reel = 0; reel < 5; ++reel) {
        for (std::size_t row : {0u, 2u, 1u})
            script.Push(DrawFor(config, rows[row][reel]));
    }
}

class SlotTurfeTest : public ::testing::Test {
  protected:
    MachineRig<SlotTurfe> rig{"G04"};
    const SlotConfig& config = rig.Config();
};

TEST_F(SlotTurfeTest, MiddleCellIsDrawnLastUntilItDiffersFromBoth) {
    ScriptedRandom script(rig.random);
    // Reel 0: top 2, bottom 4, then middle tries 2 and 4 before 5 is kept.
    script.Push({DrawFor(config, 2), DrawFor(config, 4), DrawFor(config, 2), DrawFor(config, 4)});
    script.Push(DrawFor(config, 5));
    for (std::size_t reel = 1; reel < 5; ++reel) {
        for (std::size_t row : {0u, 2u, 1u})
            script.Push(DrawFor(config, kQuiet[row][reel]));
    }
    rig.machine.ShuffleIcons();
    EXPECT_EQ(script.Remaining(), 0u);
    for (std::size_t reel = 0; reel < 5; ++reel) {
        for (std::size_t row = 0; row < 3; ++row)
            EXPECT_EQ(rig.Data().slot[reel][row], kQuiet[row][reel]);
    }
}

TEST_F(SlotTurfeTest, NoDrawnGridRepeatsAMiddleCell) {
    rig.random.Seed(404);
    int sameTopAndBottom = 0;
    for (int grid = 0; grid < 20000; ++grid) {
        rig.machine.ShuffleIcons();
        for (const auto& reel : rig.Data().slot) {
            ASSERT_NE(reel[1], reel[0]);
            ASSERT_NE(reel[1], reel[2]);
            sameTopAndBottom += reel[0] == reel[2] ? 1 : 0;
        }
    }
    // Top and bottom may match: about 1 reel in 6.
    EXPECT_GT(sameTopAndBottom, 14000);
    EXPECT_LT(sameTopAndBottom, 20000);
}

TEST_F(SlotTurfeTest, QuietGridPaysNothing) {
    EXPECT_TRUE(WinningLines(rig.Evaluate(kQuiet)).empty());
}

TEST_F(SlotTurfeTest, HorseAndBonusCombinations) {
    struct Case {
        std::array<int, 5> icons;
        int32_t value;
        uint32_t bonusId;
        uint16_t multiplier;
    };
    for (const Case& c :
         {Case{{6, 6, 6, -1, -1}, 0, 8, 1}, Case{{6, 6, 6, 6, 4}, 0, 8, 2}, Case{{6, 6, 6, 6, 6}, 0, 8, 3},
          Case{{1, 1, 1, 1, 1}, 0, 3, 1}, Case{{1, 1, 1, 1, -1}, 25, 0, 0}}) {
        const SlotResult& res = rig.Evaluate(OnLine(kQuiet, config, 0, c.icons));
        SCOPED_TRACE(testing::Message() << "icon " << c.icons[0]);
        EXPECT_EQ(WinningLines(res), (std::set<int>{0}));
        EXPECT_EQ(res.slotPrize, static_cast<uint32_t>(c.value));
        EXPECT_EQ(res.bonusId, c.bonusId);
        EXPECT_EQ(res.bonusMultiplier, c.multiplier);
    }
}

// 99 in 100 grids with five icon 0 are drawn again; a kept one pays the line and, with all 20
// lines, the jackpot.
TEST_F(SlotTurfeTest, FiveIconZeroOnLineZero) {
    const Rows five = OnLine(kQuiet, config, 0, {0, 0, 0, 0, 0});
    for (uint16_t lines : {uint16_t{20}, uint16_t{19}}) {
        SCOPED_TRACE(lines);
        MachineRig<SlotTurfe> hand("G04");
        hand.Data().lines = lines;
        ScriptedRandom script(hand.random);
        ScriptReels(script, config, five);
        script.Push(98);  // drawn again
        ScriptReels(script, config, five);
        script.Push(99);  // kept
        ASSERT_EQ(hand.machine.Play(), 0);
        EXPECT_EQ(script.Remaining(), 0u);
        const SlotResult& res = hand.machine.GetResult();
        EXPECT_EQ(res.GetSlotPrize(), 1500u);
        EXPECT_EQ(res.jackpotPrizeId, 1u);
        const uint32_t jackpot = lines == 20 ? 100000u : 0u;
        EXPECT_EQ(res.jackpotPrize, jackpot);
        EXPECT_EQ(hand.wallet.credit, 8000u - lines + 1500u + jackpot);
        EXPECT_EQ(hand.Data().jackpot[0], 10000000u);
    }
}

TEST(SlotTurfeBonus8Table, RaceTables) {
    using Table = SlotConfig::Bonus8Prizes;
    struct Case {
        int32_t bet;
        int32_t multiply;
        int32_t pass;
        Table prizes;
    };
    for (const Case& c :
         {Case{10, 1, 0, {1000, 500, 250, 100, 50}}, Case{10, 1, 1, {1200, 600, 300, 100, 50}},
          Case{1, 1, 2, {140, 70, 35, 10, 5}}, Case{3, 2, 0, {600, 300, 150, 60, 30}},
          Case{1, 1, 5, {200, 100, 50, 10, 5}}, Case{0, 1, 3, {0, 0, 0, 0, 0}}}) {
        EXPECT_EQ(SlotTurfe::bonus8CreateTable(c.bet, c.multiply, c.pass), c.prizes)
            << c.bet << " " << c.multiply << " " << c.pass;
    }
    Rig rig;
    rig.wallet.Init();
    SlotTurfe machine(rig.random);
    machine.Init(rig.wallet, "G04");
    EXPECT_EQ(machine.GetConfig().bonus8CreateTable(10, 1, 1), (Table{1200, 600, 300, 100, 50}));
}

// The prizes of the race about to run, as the machine loaded them.
SlotConfig::Bonus8Prizes RacePrizes(const SlotData& data) {
    SlotConfig::Bonus8Prizes prizes{};
    std::copy_n(data.bonusValuesRand.begin(), prizes.size(), prizes.begin());
    return prizes;
}

// Three icon 6 start the races; each race pays at once and is stored at once.
TEST_F(SlotTurfeTest, HorseRaceHand) {
    rig.Data().bet = 2;
    ScriptedRandom script(rig.random);
    ScriptReels(script, config, OnLine(kQuiet, config, 0, {6, 6, 6, -1, -1}));
    ASSERT_EQ(rig.machine.Play(), 0);
    EXPECT_EQ(script.Remaining(), 0u);
    ASSERT_EQ(rig.Data().state, SlotState::BONUS8);
    EXPECT_EQ(RacePrizes(rig.Data()), SlotTurfe::bonus8CreateTable(2, 1, 0));
    const uint32_t afterHand = 8000u - 40u;
    EXPECT_EQ(rig.wallet.credit, afterHand);

    script.Push(0);  // first place
    ASSERT_EQ(rig.machine.Bonus08Pick(), 0);
    EXPECT_EQ(rig.wallet.credit, afterHand + 200u);
    EXPECT_EQ(rig.store.GetInt("PCREDIT", 0), static_cast<int32_t>(afterHand + 200u));
    EXPECT_EQ(RacePrizes(rig.Data()), SlotTurfe::bonus8CreateTable(2, 1, 1));
    script.Push(4);  // last: the game is over
    ASSERT_EQ(rig.machine.Bonus08Pick(), 0);
    EXPECT_EQ(rig.Data().state, SlotState::BET);
    EXPECT_EQ(rig.wallet.credit, afterHand + 200u + 10u);
    EXPECT_EQ(rig.store.GetInt("PCREDIT", 0), static_cast<int32_t>(afterHand + 210u));
    EXPECT_EQ(rig.machine.GetResult().bonusPrize, 210u);
}

// Five icon 1 open the five-horse pick; with difficulty 7 a picked 500 may become the 200.
TEST_F(SlotTurfeTest, BonusThreeHand) {
    ScriptedRandom script(rig.random);
    ScriptReels(script, config, OnLine(kQuiet, config, 0, {1, 1, 1, 1, 1}));
    for (int i = 0; i < 5; ++i)
        script.Push(i);  // prizes stay 500 200 100 50 10
    ASSERT_EQ(rig.machine.Play(), 0);
    ASSERT_EQ(rig.Data().state, SlotState::BONUS3);
    script.Push(6);
    ASSERT_EQ(rig.machine.Bonus03Pick(0), 0);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(rig.Data().bonusValues[0], 200);
    EXPECT_EQ(rig.Data().bonusValues[1], 500);
    EXPECT_EQ(rig.wallet.credit, 8000u - 20u + 200u);
}

}  // namespace
