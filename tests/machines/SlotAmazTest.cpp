/*
 * Plays hands on SlotAmaz with chosen random draws and checks the lines won, the prizes, the
 * credit and the stored values. A grid is either judged directly, through Evaluate or SetGrid with
 * CheckPrizes, or queued by ScriptGrid for Play to draw. Draws must be queued in the order the
 * machine takes them: grid, then the payout or bonus-5 draw if the hand meets one, then the ball.
 * Remaining() at 0 shows that Play took them all. A hand that starts a bonus leaves the machine in
 * that bonus's state, and the matching pick call settles it with further draws.
 */
#include "machines/SlotAmaz.h"

#include <gtest/gtest.h>

#include <optional>

#include "machines/MachineRig.h"

namespace {

// No line of this grid pays.
constexpr Rows kQuiet = {{{3, 8, 3, 6, 3}, {6, 2, 9, 7, 5}, {7, 6, 5, 8, 8}}};
// Four icon 7 from the left on line 5 (30 units), nothing else.
constexpr Rows kThirty = {{{7, 7, 1, 0, 0}, {3, 0, 7, 4, 3}, {6, 7, 7, 7, 8}}};
// Five icon 9 on line 5 (25 units), nothing else.
constexpr Rows kTwentyFive = {{{9, 9, 6, 9, 1}, {0, 4, 9, 1, 2}, {6, 6, 2, 9, 9}}};

class SlotAmazTest : public ::testing::Test {
  protected:
    MachineRig<SlotAmaz> rig{"G02"};
    // Must stay below rig: members are built in declaration order and this reference comes from
    // rig.Config().
    const SlotConfig& config = rig.Config();
};

TEST_F(SlotAmazTest, QuietGridsPayOnlyTheirLine) {
    EXPECT_TRUE(WinningLines(rig.Evaluate(kQuiet)).empty());
    const SlotResult& thirty = rig.Evaluate(kThirty);
    EXPECT_EQ(WinningLines(thirty), (std::set<int>{5}));
    EXPECT_EQ(thirty.slotPrize, 30u);
    const SlotResult& twentyFive = rig.Evaluate(kTwentyFive);
    EXPECT_EQ(WinningLines(twentyFive), (std::set<int>{5}));
    EXPECT_EQ(twentyFive.slotPrize, 25u);
}

TEST_F(SlotAmazTest, LotteryIsOpenFromBetOneWithAllTwentyFiveLines) {
    EXPECT_TRUE(rig.machine.IsSenaOpen());
    rig.Data().lines = 24;
    EXPECT_FALSE(rig.machine.IsSenaOpen());
    rig.Data().lines = 25;
    rig.Data().bet = 10;
    EXPECT_TRUE(rig.machine.IsSenaOpen());
}

TEST_F(SlotAmazTest, ThreeIconOneOnLineFiveStartsTheRoulette) {
    rig.Data().bet = 4;
    ScriptedRandom script(rig.random);
    ScriptGrid(script, config, OnLine(kQuiet, config, 5, {1, 1, 1, -1, -1}));
    script.Push(MissingBall(rig.Data()));
    ASSERT_EQ(rig.machine.Play(), 0);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(script.Draws().size(), 16u);  // grid and ball: no bonus-5 draw, no payout draw
    const SlotResult& res = rig.machine.GetResult();
    EXPECT_EQ(WinningLines(res), (std::set<int>{5}));
    // Three icon 1 award the bonus instead of units, so the hand itself only costs its price, bet
    // 4 x 25 lines = 100.
    EXPECT_EQ(res.slotPrize, 0u);
    EXPECT_EQ(res.bonusId, 4u);
    EXPECT_EQ(res.bonusMultiplier, 1);
    EXPECT_EQ(rig.Data().state, SlotState::BONUS4);
    EXPECT_EQ(rig.wallet.credit, 8000u - 100u);
    EXPECT_EQ(rig.store.GetInt("G02SENANUM5", 0), rig.Data().senaNumber[5]);

    script.Push({0, 9});  // the roulette shows 10
    ASSERT_EQ(rig.machine.Bonus04Pick(), 0);
    // Draws count from 0, so the 9 shows as 10, and the prize is bet 4 x 10 x 70 = 2800.
    EXPECT_EQ(rig.machine.GetResult().bonusPrize, 4u * 10u * 70u);
    EXPECT_EQ(rig.wallet.credit, 8000u - 100u + 2800u);
}

// A full column of icon 4 on reel 2 is vertical line 22; the bonus-7 row redraws 1 such hand in 100.
TEST_F(SlotAmazTest, ColumnOfIconFourStartsBonusSeven) {
    const Rows grid = OnColumn(kQuiet, 2, 4);
    ScriptedRandom script(rig.random);
    ScriptGrid(script, config, grid);
    script.Push(0);  // rejected
    ScriptGrid(script, config, grid);
    script.Push(1);  // kept
    script.Push(MissingBall(rig.Data()));
    ASSERT_EQ(rig.machine.Play(), 0);
    EXPECT_EQ(script.Remaining(), 0u);
    const SlotResult& res = rig.machine.GetResult();
    EXPECT_EQ(WinningLines(res), (std::set<int>{22}));
    EXPECT_EQ(res.lines[22].type, SlotResultLine::TYPE_VERTICAL);
    EXPECT_EQ(res.lines[22].value, 0);
    // The bit number is row x 5 + reel, so the three rows of reel 2 set bits 2, 7 and 12.
    EXPECT_EQ(res.lines[22].mask, (1 << 2) | (1 << 7) | (1 << 12));
    EXPECT_EQ(res.bonusId, 7u);
    EXPECT_EQ(res.bonusMultiplier, 1);
    EXPECT_EQ(rig.Data().state, SlotState::BONUS7);

    script.Push(23);
    ASSERT_EQ(rig.machine.Bonus07Pick(), 0);
    EXPECT_EQ(rig.machine.GetResult().bonusPrize, 330u);
    EXPECT_EQ(rig.wallet.credit, 8000u - 25u + 330u);
}

TEST_F(SlotAmazTest, TwoBonusesOnOneGridAreRedrawn) {
    const Rows both = OnLine(OnLine(kQuiet, config, 1, {4, 4, 4, -1, -1}), config, 2, {3, 3, 3, -1, -1});
    EXPECT_TRUE(rig.Evaluate(both).hasError);
    ScriptedRandom script(rig.random);
    ScriptGrid(script, config, both);
    ScriptGrid(script, config, kQuiet);
    script.Push(MissingBall(rig.Data()));
    ASSERT_EQ(rig.machine.Play(), 0);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(rig.machine.GetResult().bonusId, 0u);
    EXPECT_EQ(rig.Data().state, SlotState::BET);
    // Rows is indexed [row][reel] but the machine's slot is [reel][row], so the indexes swap.
    for (std::size_t reel = 0; reel < 5; ++reel) {
        for (std::size_t row = 0; row < 3; ++row)
            EXPECT_EQ(rig.Data().slot[reel][row], kQuiet[row][reel]);
    }
}

TEST_F(SlotAmazTest, IconFiveAnywhereAndFiveInARow) {
    // Icon 5 on reels 0, 2 and 4 forms no run, so the win is TYPE_ANY and its mask leaves out
    // reels 1 and 3.
    const SlotResult& any = rig.Evaluate(OnLine(kQuiet, config, 3, {5, -1, 5, -1, 5}));
    EXPECT_EQ(WinningLines(any), (std::set<int>{3}));
    EXPECT_EQ(any.lines[3].type, SlotResultLine::TYPE_ANY);
    EXPECT_EQ(any.lines[3].iconCount, 3);
    EXPECT_EQ(any.lines[3].value, 10);
    EXPECT_EQ(any.lines[3].mask, LineMask(config, 3, {0, 2, 4}));
    // Five in a row pays only the run; other lines crossing three of its cells win their own anywhere.
    const SlotResult& five = rig.Evaluate(OnLine(kQuiet, config, 0, {5, 5, 5, 5, 5}));
    EXPECT_EQ(five.lines[0].type, SlotResultLine::TYPE_LEFT);
    EXPECT_EQ(five.lines[0].iconCount, 5);
    EXPECT_EQ(five.lines[0].value, 200);
}

TEST_F(SlotAmazTest, FourIconZeroPaysJackpotTwoOnlyWhenOpen) {
    struct Case {
        uint16_t bet;
        uint16_t lines;
        bool paid;
    };
    // The jackpot needs both bet 2 and 20 lines: the third case fails on the bet alone, the fourth
    // on the lines alone. The line's 2000 x bet and jackpotPrizeId 2 are expected either way, so
    // the id doesn't prove a payment.
    for (const Case& c : {Case{2, 25, true}, Case{2, 20, true}, Case{1, 25, false}, Case{3, 19, false}}) {
        SCOPED_TRACE(testing::Message() << "bet " << c.bet << " lines " << c.lines);
        MachineRig<SlotAmaz> hand("G02", 8000, {{"G02JACKPOT2", 8000000}});
        hand.Data().bet = c.bet;
        hand.Data().lines = c.lines;
        const uint32_t price = hand.machine.GetPrice();
        const uint32_t jackpot1 = hand.Data().jackpot[0];
        ScriptedRandom script(hand.random);
        ScriptGrid(script, config, OnLine(kQuiet, config, 0, {0, 0, 0, 0, -1}));
        script.Push(MissingBall(hand.Data()));
        ASSERT_EQ(hand.machine.Play(), 0);
        EXPECT_EQ(script.Remaining(), 0u);
        const SlotResult& res = hand.machine.GetResult();
        EXPECT_EQ(WinningLines(res), (std::set<int>{0}));
        EXPECT_EQ(res.jackpotPrizeId, 2u);
        EXPECT_EQ(res.GetSlotPrize(), 2000u * c.bet);
        EXPECT_EQ(res.jackpotPrize, c.paid ? 80000u : 0u);
        // For bet 2 on 25 lines this is 8000 - 50 + 4000 + 80000 = 91950. The pot is kept in
        // hundredths of a credit, so 8000000 pays 80000 and then restarts at 7000000.
        EXPECT_EQ(hand.wallet.credit, 8000u - price + 2000u * c.bet + res.jackpotPrize);
        EXPECT_EQ(hand.Data().jackpot[1], c.paid ? 7000000u : 8000000u);
        EXPECT_EQ(hand.Data().jackpot[0], jackpot1);  // a jackpot hand grows no jackpot
    }
}

// A plain hand of 25 units or more gets bonus 5 when Rand(300) falls below 15, or below 18 while the
// wallet holds less than 2500 credits.
TEST_F(SlotAmazTest, RandomBonusFive) {
    struct Case {
        uint32_t credit;
        const Rows* grid;
        std::optional<int32_t> draw;
        bool awarded;
    };
    // These two grids must meet no draw: the first is worth 10 units, below the 25 needed, and the
    // second already carries bonus 4. Their nullopt queues nothing and expects an empty draw list.
    const Rows anywhere = OnLine(kQuiet, config, 3, {5, -1, 5, -1, 5});
    const Rows roulette = OnLine(kQuiet, config, 5, {1, 1, 1, -1, -1});
    for (const Case& c :
         {Case{1000, &kThirty, 17, true}, Case{1000, &kThirty, 18, false}, Case{2499, &kTwentyFive, 17, true},
          Case{2500, &kTwentyFive, 15, false}, Case{2500, &kTwentyFive, 14, true},
          Case{8000, &kThirty, 14, true}, Case{8000, &kThirty, 15, false},
          Case{8000, &anywhere, std::nullopt, false}, Case{1000, &roulette, std::nullopt, false}}) {
        SCOPED_TRACE(testing::Message() << "credit " << c.credit << " draw " << c.draw.value_or(-1));
        rig.wallet.credit = c.credit;
        ScriptedRandom script(rig.random);
        if (c.draw) script.Push(*c.draw);
        SetGrid(rig.machine, *c.grid);
        const uint32_t before = c.grid == &roulette ? 4u : 0u;
        // Called without Play, so neither grid nor ball is drawn and the Rand(300) draw, if any,
        // stands alone in the list.
        const SlotResult& res = rig.machine.CheckPrizes();
        EXPECT_EQ(script.Draws().size(), c.draw ? 1u : 0u);
        if (c.draw) {
            EXPECT_EQ(script.Draws()[0].hi, 300);
        }
        EXPECT_EQ(res.bonusId, c.awarded ? 5u : before);
        EXPECT_EQ(res.bonusMultiplier, c.awarded || before != 0 ? 1 : 0);
        if (c.grid == &kThirty) {
            EXPECT_EQ(res.slotPrize, 30u);  // the lines are paid as usual
        }
    }
}

// At low credit the die of bonus 5 multiplies the hand's own line prize.
TEST_F(SlotAmazTest, BonusFiveHandAtLowCredit) {
    MachineRig<SlotAmaz> hand("G02", 1000);
    ScriptedRandom script(hand.random);
    ScriptGrid(script, config, kThirty);
    // 17 is below the low-credit limit of 18 but not below 15, so this bonus depends on the wallet
    // starting at 1000.
    script.Push(17);
    script.Push(MissingBall(hand.Data()));
    ASSERT_EQ(hand.machine.Play(), 0);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(hand.Data().state, SlotState::BONUS5);
    EXPECT_EQ(hand.wallet.credit, 1000u - 25u + 30u);
    script.Push(3);  // a 4; no difficulty on this machine
    ASSERT_EQ(hand.machine.Bonus05Pick(), 0);
    EXPECT_EQ(script.Remaining(), 0u);
    // The line prize of 30 was already paid with the hand, so a 4 adds 30 x (4 - 1) = 90, which
    // makes 120 in all.
    EXPECT_EQ(hand.machine.GetResult().bonusPrize, 30u * 3u);
    EXPECT_EQ(hand.wallet.credit, 1005u + 90u);
    EXPECT_EQ(hand.store.GetInt("PCREDIT", 0), 1095);
}

}  // namespace
