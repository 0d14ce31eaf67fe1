/*
 * Loads a machine with a small ten-icon configuration, writes a fixed grid into it and compares
 * what CheckPrizes reports with values worked out by hand. Cells are numbered row * 5 + reel, so a
 * win's mask has bits 0 to 4 for the top row, 5 to 9 for the middle and 10 to 14 for the bottom.
 * The number of bet lines must be set before CheckPrizes, as it decides which columns count.
 * Further tests cover jackpot payment, the mask helpers and the debug text.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "support/EngineRig.h"

namespace {

constexpr uint8_t F = 8;  // filler icon: pays nothing on a line

// Ten icons, two pay lines (the middle row and a V through rows 0,1,2,1,0) and five vertical lines.
SlotConfig EvalConfig(bool perLine = false) {
    using P = SlotConfig;
    SlotConfig conf;
    conf.gameID = "T02";
    conf.basePrice = 1;
    conf.betMax = 10;
    conf.usePerLineBet = perLine;
    // The number of frequencies must equal the number of prize table rows created below.
    conf.iconFrequence.assign(10, 1);
    conf.lines = {{1, 1, 1, 1, 1}, {0, 1, 2, 1, 0}};
    conf.verticalLinesStart = 2;
    conf.jackpotCount = 1;
    conf.jackpotMin = {1000};
    conf.jackpotMax = {100000000};
    conf.jackpotSpeedUp = {0.0f};
    conf.CreateEmptyPrizeTable(10);
    // The last three arguments of AddCommonPrize pay for runs of three, four and five. Those of
    // AddExtraPrize pay for three anywhere, four anywhere and the center three.
    conf.AddCommonPrize(0, 0, 0, 0, 0, P::PrizeItem(100, 101, 0));
    conf.AddCommonPrize(1, 0, 0, 11, 0, 0);
    // Icon 1 pays 11 for a run of three and 14 for four anywhere, so one line can qualify for
    // both.
    conf.AddExtraPrize(1, 0, 0, 0, 14, 0);
    conf.AddCommonPrize(2, 0, 0, 0, 20, 0);
    conf.AddCommonPrize(3, 0, 0, 30, 40, 50);
    conf.AddExtraPrize(5, 0, 0, 15, 0, 0);
    conf.AddExtraPrize(9, 0, 0, 0, 0, 9);
    // Plain entries are 30 plus the icon, so a column's value tells which icon paid. Icons 4 and 6
    // carry a bonus id and a multiplier with no value. The filler pays 38 here, although it pays
    // nothing on a line.
    const uint32_t vertical[10] = {30, 31, 32, 33, P::PrizeItem(0, 4, 1), 35, P::PrizeItem(0, 1, 2),
                                   37, 38, 39};
    for (int32_t icon = 0; icon < 10; ++icon)
        conf.AddVerticalPrize(icon, 0, 0, vertical[icon]);
    return conf;
}

// The middle row shows `middle`; rows 0 and 2 show the filler.
Rows Middle(const std::array<uint8_t, 5>& middle) {
    return {{{F, F, F, F, F}, middle, {F, F, F, F, F}}};
}

// Bits({5, 6, 7}) is 32 + 64 + 128 = 224, the first three cells of the middle row.
constexpr int32_t Bits(std::initializer_list<int> bits) {
    int32_t mask = 0;
    for (int bit : bits)
        mask |= 1 << bit;
    return mask;
}

struct LineCase {
    const char* name;
    Rows grid;
    int line;
    // The types used in the cases are 0 for a left run, 1 for a right run, 3 for the center three
    // and 4 for anywhere.
    uint8_t type, icon, count;
    int32_t value, mask;
};

// GoogleTest finds this overload by argument type and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class PrizeEvaluation : public ::testing::TestWithParam<LineCase> {
  protected:
    void SetUp() override { ASSERT_EQ(machine.Load(rig.wallet, EvalConfig()), 0); }
    Rig rig;
    // Must stay below rig, whose random source it is built with.
    TestMachine machine{rig.random};
};

}  // namespace

TEST_P(PrizeEvaluation, FindsTheWinOfTheLine) {
    const LineCase& c = GetParam();
    // Two lines bet leaves the columns out, so slotPrize must equal the value of the one winning
    // line.
    machine.GetData().lines = 2;
    SetGrid(machine, c.grid);
    const SlotResult& res = machine.CheckPrizes();
    ASSERT_FALSE(res.hasError);
    const SlotResultLine& line = res.lines[static_cast<std::size_t>(c.line)];
    ASSERT_TRUE(line.hasPrize);
    EXPECT_EQ(line.type, c.type);
    EXPECT_EQ(line.icon, c.icon);
    EXPECT_EQ(line.iconCount, c.count);
    EXPECT_EQ(line.value, c.value);
    EXPECT_EQ(line.mask, c.mask);
    EXPECT_EQ(res.slotPrize, static_cast<uint32_t>(c.value));
    EXPECT_FALSE(res.lines[static_cast<std::size_t>(1 - c.line)].hasPrize);
}

// For 1, 1, 1, 7, 1 the left run pays 11 and four anywhere pays 14; the line reports 14 alone, not
// the sum. Five of a kind likewise pays 50 once, as a left run. The names become part of the test
// names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrizeEvaluation,
    ::testing::Values(
        // The right run (one icon 3) cannot replace the larger left run.
        LineCase{"LeftRunBeatsShorterRightRun", Middle({3, 3, 3, 7, 3}), 0, 0, 3, 3, 30, Bits({5, 6, 7})},
        LineCase{"RightRun", Middle({7, 2, 2, 2, 2}), 0, 1, 2, 4, 20, Bits({6, 7, 8, 9})},
        LineCase{"FiveOfAKindIsOnlyTheLeftRun", Middle({3, 3, 3, 3, 3}), 0, 0, 3, 5, 50,
                 Bits({5, 6, 7, 8, 9})},
        LineCase{"CenterThree", Middle({4, 9, 9, 9, 5}), 0, 3, 9, 3, 9, Bits({6, 7, 8})},
        LineCase{"AnywhereScattered", Middle({5, 7, 5, 7, 5}), 0, 4, 5, 3, 15, Bits({5, 7, 9})},
        LineCase{"FourAnywhereReplacesThreeRun", Middle({1, 1, 1, 7, 1}), 0, 4, 1, 4, 14, Bits({5, 6, 7, 9})},
        // The V line's cells: reel 0 row 0, reel 1 row 1, reel 2 row 2.
        LineCase{"ZigZagLineMask", Rows{{{3, F, F, F, F}, {F, 3, F, 7, F}, {F, F, 3, F, F}}}, 1, 0, 3, 3, 30,
                 Bits({0, 6, 12})}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(PrizeEvaluationVertical, ColumnsUpToTheBetLinesPayAndABonusColumnAddsOnlyItsMultiplier) {
    Rig rig;
    TestMachine machine(rig.random);
    ASSERT_EQ(machine.Load(rig.wallet, EvalConfig()), 0);
    const Rows columns = {{{4, 7, 3, F, F}, {4, 7, 3, F, F}, {4, 7, 3, F, F}}};
    SetGrid(machine, columns);
    machine.GetData().lines = 4;  // two pay lines and the columns of reels 0 and 1
    const SlotResult& res = machine.CheckPrizes();
    EXPECT_EQ(res.bonusId, 4u);
    EXPECT_EQ(res.bonusMultiplier, 1);
    EXPECT_EQ(res.lines[2].type, 5);
    EXPECT_EQ(res.lines[2].value, 0);
    EXPECT_EQ(res.lines[2].mask, Bits({0, 5, 10}));
    EXPECT_EQ(res.lines[3].value, 37);
    // Reel 2 holds three of icon 3, but its column is the fifth line and four are bet.
    EXPECT_FALSE(res.lines[4].hasPrize);
    EXPECT_EQ(res.slotPrize, 37u);

    machine.GetData().lines = 7;
    const SlotResult& all = machine.CheckPrizes();
    EXPECT_EQ(all.lines[4].value, 33);
    EXPECT_EQ(all.lines[6].value, 38);
    // The reel 0 column adds nothing to the sum: 37 + 33 + 38 + 38 = 146.
    EXPECT_EQ(all.slotPrize, 37u + 33u + 38u + 38u);
}

TEST(PrizeEvaluationPerLine, UnbetLinesAreSkippedButColumnsAreNot) {
    Rig rig;
    TestMachine machine(rig.random);
    ASSERT_EQ(machine.Load(rig.wallet, EvalConfig(true)), 0);
    machine.GetData().lineBet[0] = 0;
    machine.GetData().lines = 7;
    SetGrid(machine, {{{3, F, F, F, 5}, {3, 3, 3, F, 5}, {3, F, F, F, 5}}});
    const SlotResult& res = machine.CheckPrizes();
    EXPECT_FALSE(res.lines[0].hasPrize);
    EXPECT_EQ(res.lines[2].value, 33);  // reel 0 column
    EXPECT_EQ(res.lines[6].value, 35);  // reel 4 column
    // The result points at the machine's own bets instead of holding a copy, so it must not
    // outlive the machine.
    EXPECT_EQ(res.lineBet, &machine.GetData().lineBet);
}

TEST(PrizeEvaluation, TwoBonusesOnOneGridAreAnError) {
    Rig rig;
    TestMachine machine(rig.random);
    ASSERT_EQ(machine.Load(rig.wallet, EvalConfig()), 0);
    // Reel 0 gives bonus 4 and reel 1 gives bonus 1, while a result has room for one bonusId.
    SetGrid(machine, {{{4, 6, F, F, F}, {4, 6, F, F, F}, {4, 6, F, F, F}}});
    machine.GetData().lines = 7;
    EXPECT_TRUE(machine.CheckPrizes().hasError);
}

TEST(PrizeEvaluation, IconOutsideThePrizeTableIsAnErrorNotARead) {
    Rig rig;
    TestMachine machine(rig.random);
    ASSERT_EQ(machine.Load(rig.wallet, EvalConfig()), 0);
    // 200 fits the cell type but lies far beyond the ten rows of the prize table.
    SetGrid(machine, Middle({3, 3, 3, 200, 3}));
    EXPECT_TRUE(machine.CheckPrizes().hasError);
}

TEST(PayJackpot, PaysHundredthsAsCreditsAndRestartsFromTheMinimum) {
    Rig rig;
    TestMachine machine(rig.random);
    ASSERT_EQ(machine.Load(rig.wallet, EvalConfig()), 0);
    rig.wallet.credit = 10;
    // Integer division by 100 gives 123456 credits. The remaining 78 hundredths are dropped: the
    // pot restarts at 1000, not 1078. The wallet goes from 10 to 123466.
    machine.GetData().jackpot[0] = 12345678;
    SlotResult res;
    res.Clear();
    // Jackpot ids start at 1 and the machine's arrays at 0, so id 1 pays jackpot[0].
    res.jackpotPrizeId = 1;
    machine.PayJackpot(res);
    EXPECT_FALSE(res.hasError);
    EXPECT_EQ(res.jackpotPrize, 123456u);
    EXPECT_EQ(machine.GetData().jackpot[0], 1000u);
    EXPECT_EQ(rig.wallet.credit, 123466u);
    EXPECT_EQ(machine.GetData().jackpotCount[0], 1u);
    EXPECT_EQ(machine.GetData().creditOutJackpot[0], 123456u);
    EXPECT_EQ(machine.GetData().creditOut, 123456);

    res.jackpotPrizeId = 2;  // beyond the machine's jackpots
    machine.PayJackpot(res);
    EXPECT_TRUE(res.hasError);
    EXPECT_EQ(rig.wallet.credit, 123466u);
}

TEST(MaskHelpers, BuildTheCellsOfALine) {
    Rig rig;
    TestMachine machine(rig.random);
    ASSERT_EQ(machine.Load(rig.wallet, EvalConfig()), 0);
    EXPECT_EQ(machine.CreateMask(1, 0, false), 0);
    // From reel 0 to reel 4 the V line covers cells 0, 6, 12, 8 and 4. Two cells counted from the
    // right are therefore 8 and 4, and the center three are 6, 12 and 8.
    EXPECT_EQ(machine.CreateMask(1, 2, true), Bits({4, 8}));
    EXPECT_EQ(machine.CreateMaskCenter(1), Bits({6, 12, 8}));
    EXPECT_EQ(SlotMachine::CreateMaskVert(3), Bits({3, 8, 13}));
    SetGrid(machine, {{{5, F, F, F, 5}, {F, 5, F, F, F}, {F, F, F, F, F}}});
    // The icon sits at reels 0, 1 and 4 of the V line, and the mask takes those cells without
    // needing them to be adjacent.
    EXPECT_EQ(machine.CreateIconAnyMask(1, 5), Bits({0, 6, 4}));
}

TEST(DebugText, MaskAndResultLines) {
    EXPECT_EQ(SlotMachine::DebugMountMask(0), "00000|00000|00000");
    // Bit 0 is printed first, so the text reads like the grid, from left to right and top to
    // bottom.
    EXPECT_EQ(SlotMachine::DebugMountMask(Bits({0, 6, 14})), "10000|01000|00001");
    Rig rig;
    TestMachine machine(rig.random);
    ASSERT_EQ(machine.Load(rig.wallet, EvalConfig()), 0);
    machine.GetData().lines = 2;
    SetGrid(machine, Middle({3, 3, 3, 7, 3}));
    // Capture starts after the setup, so the log comparison covers just the evaluation and
    // DebugResult, which both logs its text and returns it.
    LogCapture log;
    const std::string text = machine.DebugResult(machine.CheckPrizes());
    EXPECT_EQ(text, "L0 ic 3 qd 3 type 0 val 30 mask 00000|11100|00000");
    EXPECT_EQ(log.Lines(), std::vector<std::string>{text});
}
