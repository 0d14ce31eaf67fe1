/*
 * Pins down the text a simulation report builds: two number patterns, ratios with a zero divisor,
 * and the output for four machine kinds. The report tests fill a SimTotals by hand, pass it to
 * SimPrintLine and compare the whole accumulated string, so one changed space or line break fails
 * them. Begin and End add the opening and closing text; without Begin, the output starts with the
 * line break that precedes a row.
 */
#include "machines/SimReport.h"

#include <gtest/gtest.h>

struct PatternCase {
    double value;
    const char* hash;  // "#.##"
    const char* zero;  // "0.00"
};

class NumberPatterns : public ::testing::TestWithParam<PatternCase> {};

TEST_P(NumberPatterns, FormatAsTheTablesPrint) {
    EXPECT_EQ(SimReport::FormatHash(GetParam().value), GetParam().hash);
    EXPECT_EQ(SimReport::FormatZero(GetParam().value), GetParam().zero);
}

// Rounding to two decimals comes before trimming: 2.999 gives "3", while 0.004 rounds to zero and
// so prints nothing in the hash pattern.
INSTANTIATE_TEST_SUITE_P(
    Values, NumberPatterns,
    ::testing::Values(PatternCase{12.5, "12.5", "12.50"}, PatternCase{0.25, ".25", "0.25"},
                      PatternCase{3, "3", "3.00"}, PatternCase{0, "", "0.00"}, PatternCase{0.004, "", "0.00"},
                      PatternCase{2.999, "3", "3.00"}, PatternCase{100.1, "100.1", "100.10"},
                      PatternCase{-0.25, "-.25", "-0.25"}, PatternCase{-12.5, "-12.5", "-12.50"}));

TEST(SimReport, RatiosAreZeroForAnEmptyWorld) {
    EXPECT_EQ(SimReport::GetPer(5, 0), 0.0);
    EXPECT_EQ(SimReport::GetDiv(5, 0), 0.0);
    EXPECT_DOUBLE_EQ(SimReport::GetPer(1, 4), 25.0);
    EXPECT_DOUBLE_EQ(SimReport::GetDiv(9, 4), 2.25);
}

namespace {

SimTotals BonusTotals() {
    SimTotals t;
    t.hands = 1000;
    t.creditIn = 250000;
    t.creditOut = 200000;
    t.handsWithPrize = 400;
    // Index 6 is filled so the kinds can be told apart: Amazon's total counts it, 1000 / 47 =
    // 21.28 hands per bonus, and Halloween's does not, 1000 / 43 = 23.26.
    t.bonusCount = {10, 20, 0, 5, 8, 0, 4, 0, 0, 0};
    t.creditOutBonus = {20000, 10000, 0, 7000, 3000, 0, 12345, 0, 0, 0};
    t.jackpotCount = {1, 0, 0, 0, 0};
    t.creditOutJackpot = {10000, 0, 0, 0, 0};
    t.senaCount = 2;
    t.creditOutSena = 40000;
    return t;
}

}  // namespace

TEST(SimReport, ClassicLine) {
    SimReport report(SimReport::Kind::CLASSIC, false);
    report.Begin(2000000, 10, 5);
    SimTotals t;
    t.hands = 100000;
    t.creditIn = 5000000;
    t.creditOut = 4778420;
    t.handsWithPrize = 33560;
    t.jackpotCount[0] = 1;
    t.creditOutJackpot[0] = 100000;
    report.SimPrintLine(t);
    report.End(false);
    // The house keeps 5000000 - 4778420 = 221580, or 4.43% of credit in, but the jackpot's 2.09 is
    // its share of credit out, 100000 / 4778420.
    EXPECT_EQ(
        report.Output(),
        "SIMULATOR. Wait 2000000 hands on bet 10\n100000 5000000 4778420 (221580) 4.43 wPrz 33.56 JpQd 1 2.09"
        "\nEND.");
}

TEST(SimReport, AmazonTwoPiecesWithLotteryInZeroPattern) {
    SimReport report(SimReport::Kind::AMAZON, true);
    report.Begin(2000000, 10, 25);
    report.SimPrintLine(BonusTotals());
    report.End(true);
    EXPECT_EQ(
        report.Output(),
        "SIMULATOR. Wait 2000000 hands on bet 10 lines 25"
        "\n1000 250000 200000 (50000) 20.00 wPrz 40.00 bnFreq 100.00 50.00 0.00 200.00 125.00 250.00 (21.28)"
        "\n              bnPaid 10.00 5.00 0.00 3.50 1.50 6.17 (26.17) J1 1 5.00 J2 0 0.00 J3 0 0.00 SENA 2 "
        "20.00"
        "\nEND for STOP.");
}

TEST(SimReport, HalloweenTwoPiecesInHashPattern) {
    SimReport report(SimReport::Kind::HALLOWEEN, false);
    report.SimPrintLine(BonusTotals());
    // A bonus that never came leaves its column empty but keeps the separator, hence the double
    // spaces.
    EXPECT_EQ(report.Output(),
              "\n1000 250000 200000 (50000) 20 wPrz 40 bnGone 100 50  200 125 (23.26)"
              "\n              bnPaid 10 5  3.5 1.5 (20) J1 1 5 J2 0  J3 0 ");
}

TEST(SimReport, TurfListReplacesTheHeaderAndKeepsOneDetailBlock) {
    SimReport report(SimReport::Kind::TURF, false);
    report.Begin(4000000, 10, 20);
    EXPECT_EQ(report.Output(), "SIMULATOR. Wait 4000000 hands on bet 10");
    SimTotals t;
    t.hands = 100000;
    t.creditIn = 20000000;
    t.creditOut = 19689030;
    t.handsWithPrize = 68770;
    t.bonusCount[2] = 1268;
    t.bonusCount[7] = 1708;
    t.creditOutBonus[2] = 2376000;
    t.creditOutBonus[7] = 2988000;
    report.SimPrintLine(t);
    // The bracketed 33.6 is hands per bonus of either kind, 100000 / (1268 + 1708); 78.86 and
    // 58.55 are the same ratio for indexes 2 and 7 alone.
    const std::string detail = "\n WithPrirze 68.77 bnGone (33.6)  78.86  58.55 [12.07 15.18] 1268\n J1 0 ";
    EXPECT_EQ(report.Output(), "100000 20000000 19689030 (310970) 1.55 J1 0" + detail);
    report.SimPrintLine(t);
    EXPECT_EQ(
        report.Output(),
        "100000 20000000 19689030 (310970) 1.55 J1 0\n100000 20000000 19689030 (310970) 1.55 J1 0" + detail);
    report.Begin(4000000, 10, 20);  // a new run empties the list
    report.SimPrintLine(t);
    EXPECT_EQ(report.Output(), "100000 20000000 19689030 (310970) 1.55 J1 0" + detail);
}

TEST(SimReport, NothingPaidYetLeavesEmptyColumns) {
    SimTotals t;
    t.hands = 10;
    t.creditIn = 500;
    SimReport classic(SimReport::Kind::CLASSIC, false);
    classic.SimPrintLine(t);
    EXPECT_EQ(classic.Output(), "\n10 500 0 (500) 100 wPrz  JpQd 0 ");
    SimReport amazon(SimReport::Kind::AMAZON, true);
    amazon.SimPrintLine(t);
    // The total paid share prints as empty brackets even here, where the other zero ratios print
    // 0.00.
    EXPECT_EQ(
        amazon.Output(),
        "\n10 500 0 (500) 100.00 wPrz 0.00 bnFreq 0.00 0.00 0.00 0.00 0.00 0.00 (0.00)"
        "\n              bnPaid 0.00 0.00 0.00 0.00 0.00 0.00 () J1 0 0.00 J2 0 0.00 J3 0 0.00 SENA 0 0.00");
}
