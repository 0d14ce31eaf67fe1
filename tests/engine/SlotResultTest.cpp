/*
 * Checks how the wins of single lines are gathered into the result of one hand, and how that
 * result becomes a prize. AddPrize fills a line and keeps the bonus and jackpot ids of the whole
 * hand in step, raising hasError when two wins contradict each other. GetSlotPrize then applies
 * either one common bet or a bet per line. Except in the test of Clear itself, a result is cleared
 * before anything is put into it.
 */
#include "engine/SlotResult.h"

#include <gtest/gtest.h>

namespace {
// Packs value, code and multiplier into the single number AddPrize takes. Codes 1 and 4 read back
// below as bonus ids, while 101 reads back as jackpot 1.
constexpr uint32_t Item(uint32_t value, uint8_t bonus, uint8_t multiply) {
    return SlotConfig::PrizeItem(value, bonus, multiply);
}
}  // namespace

TEST(SlotResult, ClearEmptiesEveryLineAndTheTotals) {
    SlotResult res;
    res.basePrice = 3;
    res.jackpotIcon = 4;
    res.AddPrize(2, 0, 6, 3, Item(10, 2, 1), 7);
    res.slotPrize = 10;
    res.senaChanged = 2;
    res.Clear();
    for (const SlotResultLine& line : res.lines) {
        EXPECT_FALSE(line.hasPrize);
        // 255 stands for no icon, because 0 is a real icon.
        EXPECT_EQ(line.icon, 255);
        EXPECT_EQ(line.iconCount, 0);
        EXPECT_EQ(line.mask, 0);
        EXPECT_EQ(line.bonusMultiplier, 0);
    }
    EXPECT_EQ(res.senaChanged, -1);
    EXPECT_EQ(res.bonusId, 0u);
    EXPECT_EQ(res.slotPrize, 0u);
    EXPECT_EQ(res.lineBet, nullptr);
    EXPECT_EQ(res.basePrice, 3);  // left as it was
    EXPECT_EQ(res.jackpotIcon, 4);
}

// A second win on a line that already holds three of icon 6, with the expected outcome: whether it
// replaces the first and whether it is an error.
struct SecondWin {
    uint8_t icon;
    uint8_t count;
    bool replaces;
    bool error;
};

// GoogleTest finds this by its name and parameter type, and uses it to show the case in test
// output.
void PrintTo(const SecondWin& w, std::ostream* os) {
    *os << int(w.count) << " of icon " << int(w.icon);
}

class AddPrizeOnTakenLine : public ::testing::TestWithParam<SecondWin> {};

TEST_P(AddPrizeOnTakenLine, KeepsTheLargerWinOfTheSameIcon) {
    SlotResult res;
    res.Clear();
    res.AddPrize(0, 0, 6, 3, 30, 0b111);
    const SecondWin w = GetParam();
    // The second win is worth 40 against 30 in every case, yet only a higher count of the same
    // icon replaces the first. Another icon is an error and leaves the line as it was.
    res.AddPrize(0, 1, w.icon, w.count, 40, 0b1111);
    EXPECT_EQ(res.hasError, w.error);
    EXPECT_EQ(res.lines[0].iconCount, w.replaces ? w.count : 3);
    EXPECT_EQ(res.lines[0].value, w.replaces ? 40 : 30);
    EXPECT_EQ(res.lines[0].type, w.replaces ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, AddPrizeOnTakenLine,
                         ::testing::Values(SecondWin{6, 4, true, false}, SecondWin{6, 2, false, false},
                                           SecondWin{6, 3, false, false}, SecondWin{5, 4, false, true},
                                           SecondWin{5, 1, false, true}));

TEST(SlotResult, TwoBonusIdsAreAnError) {
    SlotResult res;
    res.Clear();
    res.AddPrize(0, 0, 1, 3, Item(0, 4, 1), 0);
    res.AddPrize(1, 0, 2, 3, Item(0, 1, 1), 0);
    EXPECT_TRUE(res.hasError);
    // The first bonus id stays in place after the error.
    EXPECT_EQ(res.bonusId, 4u);

    SlotResult same;
    same.Clear();
    same.AddPrize(0, 0, 1, 3, Item(0, 4, 1), 0);
    // The same id on another line is no conflict, and each line keeps its own multiplier.
    same.AddPrize(3, 0, 1, 4, Item(0, 4, 2), 0);
    EXPECT_FALSE(same.hasError);
    EXPECT_EQ(same.lines[3].bonusMultiplier, 2);
}

TEST(SlotResult, JackpotsOnOneIconKeepTheHighestPriorityOnTwoIconsAreAnError) {
    SlotResult res;
    res.Clear();
    res.AddPrize(0, 0, 0, 4, Item(2000, 102, 0), 0);
    // The lower jackpot number wins whatever the order: 101 replaces 102 here, and the later 102
    // doesn't replace it.
    res.AddPrize(1, 0, 0, 5, Item(10000, 101, 0), 0);
    EXPECT_FALSE(res.hasError);
    EXPECT_EQ(res.jackpotPrizeId, 1u);
    res.AddPrize(2, 0, 0, 4, Item(2000, 102, 0), 0);
    EXPECT_EQ(res.jackpotPrizeId, 1u);

    SlotResult other;
    other.Clear();
    other.AddPrize(0, 0, 0, 5, Item(10000, 101, 0), 0);
    other.AddPrize(1, 0, 1, 5, Item(2000, 102, 0), 0);
    EXPECT_TRUE(other.hasError);
}

TEST(SlotResult, SlotPrizeInCommonAndPerLineModes) {
    SlotResult res;
    res.Clear();
    res.basePrice = 1;
    res.bet = 3;
    res.slotPrize = 25;
    // 25 * 3 = 75. The bonus prize is added afterwards without the bet: 75 + 5 = 80.
    EXPECT_EQ(res.GetSlotPrize(), 75u);
    res.bonusPrize = 5;
    EXPECT_EQ(res.GetPrize(), 80u);

    SlotResult::LineBets bets{};
    bets[0] = 2;
    bets[1] = 0;
    bets[2] = 10;
    // Setting this pointer switches to line bets, and slotPrize is then ignored. The result
    // doesn't own the array, which must outlive its use.
    res.lineBet = &bets;
    res.lines[0] = {true, 0, 50, 5, 3, 0, 0};
    res.lines[1] = {true, 0, 400, 0, 4, 0, 0};  // a line bet of 0 pays nothing
    res.lines[2] = {true, 0, 2, 5, 3, 0, 0};
    res.betLines = 0;
    EXPECT_EQ(res.GetSlotPrize(), 0u);
    // betLines limits which lines are paid: three give 50 * 2 + 400 * 0 + 2 * 10 = 120, two give
    // 100 and none gives 0.
    res.betLines = 3;
    EXPECT_EQ(res.GetSlotPrize(), 100u + 20u);
    res.betLines = 2;
    EXPECT_EQ(res.GetSlotPrize(), 100u);
}
