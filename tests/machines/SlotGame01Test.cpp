/*
 * Checks the five-line SlotGame01 by queuing grids on a ScriptedRandom, letting Play draw them,
 * and comparing the result with the wallet and the store. The bet here is set per line through
 * BetUp and BetMax, and it decides both the price and whether the jackpot is open. Tests that need
 * their own starting store or a fresh wallet build a separate MachineRig and use the fixture's
 * config only to lay out grids.
 */
#include "machines/SlotGame01.h"

#include <gtest/gtest.h>

#include "machines/MachineRig.h"

namespace {

// No line of this grid pays.
constexpr Rows kQuiet = {{{4, 3, 1, 2, 4}, {1, 5, 2, 5, 3}, {0, 4, 0, 1, 5}}};

class SlotGame01Test : public ::testing::Test {
  protected:
    MachineRig<SlotGame01> rig{"G01"};
    const SlotConfig& config = rig.Config();
};

TEST_F(SlotGame01Test, QuietGridPaysNothing) {
    const SlotResult& res = rig.Evaluate(kQuiet);
    EXPECT_FALSE(res.hasError);
    EXPECT_TRUE(WinningLines(res).empty());
}

// With every line bet at 10 the jackpot is open: the line pays 1500 x 10 and the jackpot on top.
TEST_F(SlotGame01Test, FiveIconZeroAtFullBetPaysTheLineAndTheJackpot) {
    MachineRig<SlotGame01> stored("G01", 8000, {{"G01JACKPOT1", 12345678}});
    stored.machine.BetMax();
    // Five lines at 10 each; the same price confirms that BetMax reached the full bet the jackpot
    // needs.
    ASSERT_EQ(stored.machine.GetPrice(), 50u);
    ScriptedRandom script(stored.random);
    ScriptGrid(script, config, OnLine(kQuiet, config, 0, {0, 0, 0, 0, 0}));
    ASSERT_EQ(stored.machine.Play(), 0);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(script.Draws().size(), 15u);  // a jackpot hand meets no payout row
    const SlotResult& res = stored.machine.GetResult();
    EXPECT_EQ(WinningLines(res), (std::set<int>{0}));
    EXPECT_EQ(res.lines[0].value, 1500);
    EXPECT_EQ(res.GetSlotPrize(), 15000u);
    EXPECT_EQ(res.jackpotPrizeId, 1u);
    // The pot is in hundredths of a credit and only whole credits are paid: 12345678 gives 123456,
    // and the remaining 78 don't carry over, as the pot restarts at exactly 10000000.
    EXPECT_EQ(res.jackpotPrize, 123456u);
    EXPECT_EQ(stored.wallet.credit, 8000u - 50u + 15000u + 123456u);
    EXPECT_EQ(stored.Data().jackpot[0], 10000000u);  // restarts, and a jackpot hand grows nothing
    EXPECT_EQ(stored.store.GetInt("G01JACKPOT1", 0), 10000000);
    EXPECT_EQ(stored.store.GetInt("PCREDIT", 0), static_cast<int32_t>(stored.wallet.credit));
}

TEST_F(SlotGame01Test, FiveIconZeroBelowFullBetPaysOnlyTheLine) {
    // The line value of 1500 is multiplied by the line bet of 2, giving 3000, while the jackpot
    // stays shut and its pot unchanged.
    rig.machine.BetUp();  // every line bet 2; bet stays 1
    ASSERT_EQ(rig.Data().bet, 1);
    ASSERT_EQ(rig.machine.GetPrice(), 10u);
    ScriptedRandom script(rig.random);
    ScriptGrid(script, config, OnLine(kQuiet, config, 0, {0, 0, 0, 0, 0}));
    ASSERT_EQ(rig.machine.Play(), 0);
    const SlotResult& res = rig.machine.GetResult();
    EXPECT_EQ(res.GetSlotPrize(), 3000u);
    EXPECT_EQ(res.jackpotPrize, 0u);
    EXPECT_EQ(rig.wallet.credit, 8000u - 10u + 3000u);
    EXPECT_EQ(rig.Data().jackpot[0], 10000000u);
}

TEST_F(SlotGame01Test, LineWinsAtLineBetOne) {
    struct Case {
        std::size_t line;
        std::array<int, 5> icons;
        uint8_t type;
        uint8_t count;
        int32_t value;
        int32_t mask;
    };
    // One case for each kind of run: all five reels count as a left run, four icon 3 ending on
    // reel 4 as a right run whose mask leaves out reel 0, and three icon 1 from reel 0 as a left
    // run.
    for (const Case& c :
         {Case{3, {5, 5, 5, 5, 5}, SlotResultLine::TYPE_LEFT, 5, 50, LineMask(config, 3, {0, 1, 2, 3, 4})},
          Case{0, {2, 3, 3, 3, 3}, SlotResultLine::TYPE_RIGHT, 4, 50, LineMask(config, 0, {1, 2, 3, 4})},
          Case{4, {1, 1, 1, 2, 2}, SlotResultLine::TYPE_LEFT, 3, 15, LineMask(config, 4, {0, 1, 2})}}) {
        SCOPED_TRACE(c.line);
        MachineRig<SlotGame01> hand("G01");
        ScriptedRandom script(hand.random);
        ScriptGrid(script, config, OnLine(kQuiet, config, c.line, c.icons));
        ASSERT_EQ(hand.machine.Play(), 0);
        EXPECT_EQ(script.Remaining(), 0u);
        const SlotResult& res = hand.machine.GetResult();
        ASSERT_EQ(WinningLines(res), (std::set<int>{static_cast<int>(c.line)}));
        const SlotResultLine& won = res.lines[c.line];
        EXPECT_EQ(won.type, c.type);
        EXPECT_EQ(won.iconCount, c.count);
        EXPECT_EQ(won.value, c.value);
        EXPECT_EQ(won.mask, c.mask);
        // At line bet 1 the price is 5 and the value is paid as it stands, so the third case ends
        // at 8000 - 5 + 15 = 8010.
        EXPECT_EQ(hand.wallet.credit, 8000u - 5u + static_cast<uint32_t>(c.value));
    }
}

// A 250-unit hand meets the first row: 23 in 100 are drawn again.
TEST_F(SlotGame01Test, BigHandIsRedrawnByThePayoutRow) {
    ScriptedRandom script(rig.random);
    ScriptGrid(script, config, OnLine(kQuiet, config, 0, {3, 3, 3, 3, 3}));
    // 22 is the last value that rejects the hand. The price is taken once even though two grids
    // are drawn, so the wallet ends at 7995.
    script.Push(22);
    ScriptGrid(script, config, kQuiet);
    ASSERT_EQ(rig.machine.Play(), 0);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(rig.machine.GetResult().slotPrize, 0u);
    EXPECT_EQ(rig.wallet.credit, 8000u - 5u);
}

}  // namespace
