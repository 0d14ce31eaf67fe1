/*
 * Checks how SlotHalloEX2 reads a line, starts its bonuses and pays its third jackpot. The line
 * cases go through Evaluate, which judges a given grid with no scripted draws, while the other
 * tests queue a grid for Play and follow the credit. On this machine the scripts hold just the
 * fifteen grid cells before a bonus, with no ball after them. A bonus hand then waits in its bonus
 * state until the pick call takes its own draws.
 */
#include "machines/SlotHalloEX2.h"

#include <gtest/gtest.h>

#include "machines/MachineRig.h"

namespace {

class SlotHalloEX2Test : public ::testing::Test {
  protected:
    MachineRig<SlotHalloEX2> rig{"G03"};
    const SlotConfig& config = rig.Config();
};

struct LineCase {
    const char* name;
    Rows grid;  // the combination sits on line 3 (0, 1, 2, 1, 0); lines 0..3 are played
    uint8_t type;
    uint8_t count;
    int32_t value;
    uint32_t bonusId;
    uint16_t multiplier;
    std::initializer_list<int> reels;  // cells of line 3 in the win
};

TEST_F(SlotHalloEX2Test, LineCombinations) {
    rig.Data().lines = 4;
    for (const LineCase& c : {
             LineCase{"2 6 6 6 3: center three",
                      {{{2, 3, 8, 5, 3}, {7, 6, 1, 6, 1}, {6, 8, 6, 1, 7}}},
                      SlotResultLine::TYPE_CENTER,
                      3,
                      7,
                      0,
                      0,
                      {1, 2, 3}},
             LineCase{"1 3 3 3 3: right run of four",
                      {{{1, 3, 8, 5, 3}, {7, 3, 1, 3, 1}, {6, 8, 3, 1, 7}}},
                      SlotResultLine::TYPE_RIGHT,
                      4,
                      0,
                      1,
                      2,
                      {1, 2, 3, 4}},
             LineCase{"3 1 3 3 3: right run of three",
                      {{{3, 9, 6, 9, 3}, {0, 1, 7, 3, 2}, {6, 6, 3, 8, 7}}},
                      SlotResultLine::TYPE_RIGHT,
                      3,
                      0,
                      1,
                      1,
                      {2, 3, 4}},
             LineCase{"9 3 3 3 9: center three of a bonus icon",
                      {{{9, 3, 8, 5, 9}, {7, 3, 1, 3, 1}, {6, 8, 3, 1, 7}}},
                      SlotResultLine::TYPE_CENTER,
                      3,
                      0,
                      1,
                      1,
                      {1, 2, 3}},
             LineCase{"1 1 1 x 1: four anywhere beats the run of three",
                      {{{1, 0, 7, 0, 1}, {2, 1, 0, 2, 3}, {7, 6, 1, 5, 5}}},
                      SlotResultLine::TYPE_ANY,
                      4,
                      1000,
                      0,
                      0,
                      {0, 1, 2, 4}},
         }) {
        SCOPED_TRACE(c.name);
        const SlotResult& res = rig.Evaluate(c.grid);
        ASSERT_EQ(WinningLines(res), (std::set<int>{3}));
        const SlotResultLine& won = res.lines[3];
        EXPECT_EQ(won.type, c.type);
        EXPECT_EQ(won.iconCount, c.count);
        EXPECT_EQ(won.value, c.value);
        EXPECT_EQ(won.mask, LineMask(config, 3, c.reels));
        // The bet is 1 here, so the hand's prize equals the value of its one winning line.
        EXPECT_EQ(res.slotPrize, static_cast<uint32_t>(c.value));
        EXPECT_EQ(res.bonusId, c.bonusId);
        // For icon 3 the multiplier follows the length of the run: three icons give 1 and four
        // give 2, wherever on the line the run sits.
        EXPECT_EQ(res.bonusMultiplier, c.multiplier);
    }
}

// Reel 4 full of icon 7 is vertical line 24: bonus 5, whose die pays 50 stakes per pip here.
TEST_F(SlotHalloEX2Test, ColumnOfIconSevenStartsTheDie) {
    const Rows grid = {{{2, 3, 8, 5, 7}, {7, 5, 1, 0, 7}, {6, 8, 4, 1, 7}}};
    rig.Data().bet = 2;
    ScriptedRandom script(rig.random);
    ScriptGrid(script, config, grid);
    ASSERT_EQ(rig.machine.Play(), 0);
    EXPECT_EQ(script.Remaining(), 0u);  // bonus 5 is outside the bonus-4 row's window
    const SlotResult& res = rig.machine.GetResult();
    EXPECT_EQ(WinningLines(res), (std::set<int>{24}));
    EXPECT_EQ(res.bonusId, 5u);
    EXPECT_EQ(rig.Data().state, SlotState::BONUS5);
    // The pick takes two draws in this order, the die and then the difficulty draw; the die counts
    // from 0, so 3 is a 4.
    script.Push({3, 10});  // a 4, kept by the difficulty draw (10 percent)
    ASSERT_EQ(rig.machine.Bonus05Pick(), 0);
    EXPECT_EQ(script.Remaining(), 0u);
    // The prize rests on the bet and the die, not on a line prize: 2 x 50 x 4 = 400. The hand had
    // cost 2 x 25 = 50.
    EXPECT_EQ(rig.machine.GetResult().bonusPrize, 2u * 50u * 4u);
    EXPECT_EQ(rig.wallet.credit, 8000u - 50u + 400u);
}

TEST_F(SlotHalloEX2Test, FourIconZeroPaysJackpotThreeFromBetTwo) {
    const Rows grid = {{{2, 3, 8, 5, 5}, {0, 0, 0, 0, 1}, {6, 8, 4, 1, 7}}};
    struct Case {
        uint16_t bet;
        uint16_t lines;
        bool paid;
    };
    // The first two cases meet both limits, bet 2 and 20 lines; the last two each miss one of them
    // by 1.
    for (const Case& c : {Case{2, 25, true}, Case{2, 20, true}, Case{1, 25, false}, Case{2, 19, false}}) {
        SCOPED_TRACE(testing::Message() << "bet " << c.bet << " lines " << c.lines);
        MachineRig<SlotHalloEX2> hand("G03");
        hand.Data().bet = c.bet;
        hand.Data().lines = c.lines;
        const uint32_t price = hand.machine.GetPrice();
        ScriptedRandom script(hand.random);
        ScriptGrid(script, config, grid);
        ASSERT_EQ(hand.machine.Play(), 0);
        EXPECT_EQ(script.Remaining(), 0u);
        const SlotResult& res = hand.machine.GetResult();
        EXPECT_EQ(WinningLines(res), (std::set<int>{0}));
        EXPECT_EQ(res.jackpotPrizeId, 3u);
        EXPECT_EQ(res.GetSlotPrize(), 2000u * c.bet);
        EXPECT_EQ(res.jackpotPrize, c.paid ? 30000u : 0u);
        EXPECT_EQ(hand.wallet.credit, 8000u - price + 2000u * c.bet + res.jackpotPrize);
        // The pot starts and restarts at the same 3000000, so this holds in every case; the
        // payment itself shows in jackpotPrize and the credit, which for bet 2 on 25 lines is 8000
        // - 50 + 4000 + 30000 = 41950.
        EXPECT_EQ(hand.Data().jackpot[2], 3000000u);
        EXPECT_EQ(hand.Data().jackpot[0], 10000000u);  // nothing grew
    }
}

}  // namespace
