/*
 * Checks how a slot configuration packs prizes, fills its prize table and validates itself in
 * Init. Most cases start from a small valid configuration, change something and compare Init's
 * return code and the exact log. Init returns 0 silently or -1 with a single message, so the
 * message shows which check stopped it. The frequency sum and prize flags are read after Init,
 * which derives them.
 */
#include "engine/SlotConfig.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/Log.h"

namespace {

// The smallest configuration that passes Init.
SlotConfig ValidConfig() {
    // Three frequencies go with three prize rows; changing one count without the other makes Init
    // fail.
    SlotConfig conf;
    conf.gameID = "T01";
    conf.basePrice = 1;
    conf.betMax = 10;
    conf.iconFrequence = {1, 2, 3};
    conf.lines = {{1, 1, 1, 1, 1}};
    conf.CreateEmptyPrizeTable(3);
    return conf;
}

}  // namespace

TEST(SlotConfig, PrizeItemPacksValueMultiplierAndBonusId) {
    // The value takes the low 16 bits, the multiplier starts at bit 16 and the bonus id at bit 24.
    // These are checked at compile time, and SUCCEED merely gives the test a body at run time.
    static_assert(SlotConfig::PrizeItem(0, 7, 3) == 7u * (1u << 24) + 3u * 65536u);
    static_assert(SlotConfig::PrizeItem(2000, 102, 0) == 102u * (1u << 24) + 2000u);
    static_assert((SlotConfig::PrizeItem(1500, 101, 0) >> 24) == 101u);
    SUCCEED();
}

TEST(SlotConfig, EmptyPrizeTableIsLimitedToTwentyIcons) {
    SlotConfig conf = ValidConfig();
    conf.CreateEmptyPrizeTable(20);
    EXPECT_EQ(conf.GetPrizeTable().size(), 20u);

    SlotConfig fresh;
    fresh.iconFrequence.assign(21, 1);
    fresh.lines = {{1, 1, 1, 1, 1}};
    // One icon over the limit leaves the table empty rather than cut to 20. Init reports the
    // missing table, although 21 frequencies against no rows would be a mismatch too.
    fresh.CreateEmptyPrizeTable(21);
    EXPECT_TRUE(fresh.GetPrizeTable().empty());
    LogCapture log;
    EXPECT_EQ(fresh.Init(), -1);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"No prizeTable definition"});
}

TEST(SlotConfig, BadPrizeRowIsRememberedAndReportedByInit) {
    SlotConfig conf = ValidConfig();
    LogCapture log;
    // Valid rows are 0 to 2, so this call and the next are refused just past either end.
    conf.AddCommonPrize(3, 1, 2, 3, 4, 5);  // row == number of icons
    conf.AddExtraPrize(-1, 1, 1, 1, 1, 1);
    conf.AddVerticalPrize(0, 0, 0, 9);  // a good row is still written
    EXPECT_EQ(log.Count("Wrong prizeTable index"), 2u);
    // The last argument of AddVerticalPrize lands in column 12. This good write does not clear the
    // remembered error, so Init still fails below.
    EXPECT_EQ(conf.GetPrizeTable()[0][12], 9u);
    for (const auto& row : conf.GetPrizeTable())
        EXPECT_EQ(row[0], 0u);
    // Drops the two index messages so that the next comparison sees Init's output alone.
    log.Clear();
    EXPECT_EQ(conf.Init(), -1);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Config has error"});
}

struct InitCase {
    const char* name;
    // Receives a fresh valid configuration for its case, so cases cannot affect one another.
    std::function<void(SlotConfig&)> spoil;
    const char* message;  // nullptr: Init passes
};

void PrintTo(const InitCase& c, std::ostream* os) {
    *os << c.name;
}

class SlotConfigInit : public ::testing::TestWithParam<InitCase> {};

TEST_P(SlotConfigInit, ChecksInOrderWithTheirMessages) {
    SlotConfig conf = ValidConfig();
    GetParam().spoil(conf);
    LogCapture log;
    const int32_t rc = conf.Init();
    if (GetParam().message == nullptr) {
        EXPECT_EQ(rc, 0);
        EXPECT_TRUE(log.Lines().empty());
    } else {
        EXPECT_EQ(rc, -1);
        // Comparing the whole log, not searching it, also proves that no second message follows
        // the first failure.
        EXPECT_EQ(log.Lines(), std::vector<std::string>{GetParam().message});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SlotConfigInit,
    ::testing::Values(
        InitCase{"Valid", [](SlotConfig&) {}, nullptr},
        InitCase{"FiveJackpots", [](SlotConfig& c) { c.jackpotCount = 5; }, nullptr},
        InitCase{"NegativeJackpotsActAsNone", [](SlotConfig& c) { c.jackpotCount = -3; }, nullptr},
        InitCase{"SixJackpots", [](SlotConfig& c) { c.jackpotCount = 6; }, "Jackpot count error"},
        InitCase{"ErrorBeatsJackpotCount",
                 [](SlotConfig& c) {
                     // Two faults at once: six jackpots, and row 9 in a table of three rows. The
                     // logged message shows that the remembered error is checked first.
                     c.jackpotCount = 6;
                     c.AddCommonPrize(9, 0, 0, 0, 0, 0);
                 },
                 "Config has error"},
        InitCase{"NoIcons", [](SlotConfig& c) { c.iconFrequence.clear(); }, "No icons frequency"},
        InitCase{"NoLines", [](SlotConfig& c) { c.lines.clear(); }, "No lines definitions"},
        InitCase{"IconCountMismatch", [](SlotConfig& c) { c.iconFrequence.push_back(4); },
                 "Icon count no match"},
        InitCase{"VerticalNotAtEnd",
                 [](SlotConfig& c) {
                     c.lines.assign(20, {1, 1, 1, 1, 1});
                     // Columns must start exactly where the pay lines end: with 20 lines, 15 is
                     // refused and 20, in the next case, passes.
                     c.verticalLinesStart = 15;
                 },
                 "This version accept only vertical lines at the end"},
        InitCase{"VerticalAtEnd",
                 [](SlotConfig& c) {
                     c.lines.assign(20, {1, 1, 1, 1, 1});
                     c.verticalLinesStart = 20;
                 },
                 nullptr},
        // Definitions that would make the engine read outside its arrays are refused too.
        InitCase{"JackpotTablesShorterThanCount",
                 [](SlotConfig& c) {
                     c.jackpotCount = 3;
                     // Two minimums cannot serve three jackpots.
                     c.jackpotMin = {1, 2};
                 },
                 "Jackpot tables too short"},
        InitCase{"MoreThanTwentyFiveLines",
                 [](SlotConfig& c) {
                     c.lines.assign(21, {1, 1, 1, 1, 1});
                     // Starting the columns at 21 satisfies the check on their position, so the
                     // total is what fails: 21 pay lines and 5 columns make 26.
                     c.verticalLinesStart = 21;
                 },
                 "Too many lines"},
        InitCase{"LineRowOutsideGrid",
                 [](SlotConfig& c) {
                     // The grid has rows 0 to 2, so the 3 on the middle reel points below it.
                     c.lines = {{1, 1, 3, 1, 1}};
                 },
                 "Line row out of range"},
        InitCase{"ShortBonus3Prizes",
                 [](SlotConfig& c) {
                     c.bonus3Prize = {500, 200, 100, 50};
                 },
                 "Bonus 3 prize list too short"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(SlotConfig, LineMaxCountsVerticalLines) {
    SlotConfig conf = ValidConfig();
    conf.lines.assign(20, {0, 0, 0, 0, 0});
    // By default no columns are counted. Once a start is set, the five reels add five lines, 20 +
    // 5 = 25, and this works without calling Init.
    EXPECT_EQ(conf.GetLineMax(), 20);
    conf.verticalLinesStart = 20;
    EXPECT_EQ(conf.GetLineMax(), 25);
}

TEST(SlotConfig, InitDerivesSumAndPrizeFlags) {
    SlotConfig conf = ValidConfig();
    conf.AddExtraPrize(1, 0, 0, 0, 0, 40);  // only a center-three entry
    ASSERT_EQ(conf.Init(), 0);
    // The frequencies 1, 2 and 3 add up to 6.
    EXPECT_EQ(conf.GetIconFrequenceSum(), 6u);
    EXPECT_FALSE(conf.GetHasAny());
    EXPECT_TRUE(conf.GetCenterThree());

    SlotConfig any = ValidConfig();
    // A prize for four anywhere sets the any flag and leaves the center-three flag alone, the
    // reverse of the first half.
    any.AddExtraPrize(2, 0, 0, 0, 7, 0);
    ASSERT_EQ(any.Init(), 0);
    EXPECT_TRUE(any.GetHasAny());
    EXPECT_FALSE(any.GetCenterThree());
}
