#include <gtest/gtest.h>

#include "support/EngineRig.h"

namespace {

using Table = std::vector<SlotConfig::RemoveRow>;
constexpr uint32_t Item(uint32_t value, uint8_t bonus, uint8_t multiply) {
    return SlotConfig::PrizeItem(value, bonus, multiply);
}

SlotConfig ControlConfig(int32_t jackpots, Table normal, Table easy = {}, Table heavy = {}) {
    SlotConfig conf;
    conf.gameID = "T03";
    conf.basePrice = 1;
    conf.betMax = 10;
    conf.iconFrequence = {1, 1, 1};
    conf.lines = {{1, 1, 1, 1, 1}};
    conf.verticalLinesStart = 1;
    conf.CreateEmptyPrizeTable(3);
    conf.jackpotCount = jackpots;
    conf.creditForEasy = 2500;
    conf.creditForHeavy = 100000;
    conf.prizeRemove = std::move(normal);
    conf.prizeRemoveEasy = std::move(easy);
    conf.prizeRemoveHeavy = std::move(heavy);
    return conf;
}

SlotResult Hand(uint32_t slotPrize, uint32_t bonusId = 0, uint32_t jackpotId = 0, uint16_t multiplier = 0) {
    SlotResult res;
    res.Clear();
    res.slotPrize = slotPrize;
    res.bonusId = bonusId;
    res.jackpotPrizeId = jackpotId;
    res.bonusMultiplier = multiplier;
    return res;
}

// Loads a machine with `conf`, runs the check on `hand` with the scripted draws and reports
// (accepted, number of draws made).
struct Verdict {
    bool accepted;
    std::size_t draws;
};

Verdict Judge(const SlotConfig& conf, const SlotResult& hand, std::initializer_list<int32_t> draws = {},
              uint32_t credit = 10000) {
    Rig rig;
    TestMachine machine(rig.random);
    EXPECT_EQ(machine.Load(rig.wallet, conf), 0);
    rig.wallet.credit = credit;
    ScriptedRandom script(rig.random);
    script.Push(draws);
    const bool accepted = machine.CheckPrizeRemove(hand);
    return {accepted, script.Draws().size()};
}

}  // namespace

TEST(PayoutControl, TableFollowsTheWalletCredit) {
    // Each table rejects every losing hand or none, so the verdict names the table in force.
    const SlotConfig conf = ControlConfig(0, {{0, 100}}, {{0, 0}}, {{0, 0}});
    const SlotResult losing = Hand(0);
    EXPECT_TRUE(Judge(conf, losing, {}, 2500).accepted);     // easy: at or below 2500
    EXPECT_FALSE(Judge(conf, losing, {0}, 2501).accepted);   // normal
    EXPECT_TRUE(Judge(conf, losing, {}, 100000).accepted);   // heavy: at or above 100000
    EXPECT_FALSE(Judge(conf, losing, {0}, 99999).accepted);  // normal

    const SlotConfig noEasy = ControlConfig(0, {{0, 100}});
    EXPECT_FALSE(Judge(noEasy, losing, {0}, 100).accepted);
    EXPECT_TRUE(Judge(ControlConfig(0, {}), losing).accepted);
}

TEST(PayoutControl, PlainRowsDecideTheFirstHandTheyMatch) {
    const SlotConfig conf = ControlConfig(0, {{250, 23}, {80, 23}});
    EXPECT_EQ(Judge(conf, Hand(300), {22}).accepted, false);
    EXPECT_EQ(Judge(conf, Hand(300), {23}).accepted, true);
    EXPECT_EQ(Judge(conf, Hand(100), {22}).draws, 1u);
    EXPECT_FALSE(Judge(conf, Hand(100), {22}).accepted);
    const Verdict small = Judge(conf, Hand(79));
    EXPECT_TRUE(small.accepted);
    EXPECT_EQ(small.draws, 0u);
    // A plain row never judges a hand with a bonus or a jackpot.
    EXPECT_EQ(Judge(conf, Hand(300, 2)).draws, 0u);
    EXPECT_EQ(Judge(ControlConfig(1, {{250, 23}}), Hand(300, 0, 1)).draws, 0u);

    const SlotConfig order = ControlConfig(0, {{200, 0}, {500, 100}});
    EXPECT_TRUE(Judge(order, Hand(600), {99}).accepted);  // decided by the 200 row
}

TEST(PayoutControl, NoPrizeRowWithZeroPercentAcceptsWithoutADraw) {
    const SlotConfig conf = ControlConfig(0, {{0, 0}, {0, 100}});
    const Verdict v = Judge(conf, Hand(0));
    EXPECT_TRUE(v.accepted);
    EXPECT_EQ(v.draws, 0u);
    EXPECT_EQ(Judge(ControlConfig(0, {{0, 40}}), Hand(0), {39}).accepted, false);
    EXPECT_EQ(Judge(ControlConfig(0, {{0, 40}}), Hand(0), {40}).accepted, true);
}

TEST(PayoutControl, JackpotRowWindowIsJackpotCountWide) {
    const SlotConfig one = ControlConfig(1, {{Item(0, 101, 0), 99}});
    EXPECT_FALSE(Judge(one, Hand(1500, 0, 1), {98}).accepted);
    EXPECT_TRUE(Judge(one, Hand(1500, 0, 1), {99}).accepted);
    EXPECT_EQ(Judge(one, Hand(1500)).draws, 0u);

    // With three jackpots a row for jackpot 3 covers jackpots 1..3; a row for jackpot 1 covers jackpot 1
    // and hands with no jackpot at all.
    const SlotConfig three = ControlConfig(3, {{Item(0, 103, 0), 100}});
    for (uint32_t id : {1u, 2u, 3u})
        EXPECT_FALSE(Judge(three, Hand(0, 0, id), {0}).accepted) << id;
    EXPECT_EQ(Judge(three, Hand(0)).draws, 0u);
    const SlotConfig first = ControlConfig(3, {{Item(0, 101, 0), 100}});
    EXPECT_FALSE(Judge(first, Hand(0), {0}).accepted);
    EXPECT_EQ(Judge(first, Hand(0, 0, 2)).draws, 0u);
    EXPECT_FALSE(Judge(ControlConfig(0, {{Item(0, 101, 0), 100}, {0, 100}}), Hand(5, 0, 1)).draws > 0);
}

TEST(PayoutControl, BonusRowWindowAndOutrightAccepts) {
    // Three jackpots: a bonus-4 row matches bonus ids 2, 3 and 4.
    const SlotConfig conf = ControlConfig(3, {{Item(0, 4, 0), 100}});
    for (uint32_t id : {2u, 3u, 4u})
        EXPECT_FALSE(Judge(conf, Hand(0, id), {0}).accepted) << id;
    for (uint32_t id : {1u, 5u})
        EXPECT_EQ(Judge(conf, Hand(0, id)).draws, 0u) << id;

    // Two jackpots: a bonus-7 row matches bonus 6 and 7 only.
    const SlotConfig two = ControlConfig(2, {{Item(0, 7, 0), 100}});
    EXPECT_EQ(Judge(two, Hand(0, 6), {0}).draws, 1u);
    EXPECT_EQ(Judge(two, Hand(0, 5)).draws, 0u);
    // A row for a bonus below the jackpot count also matches hands without a bonus.
    EXPECT_EQ(Judge(ControlConfig(3, {{Item(0, 2, 0), 100}}), Hand(0), {0}).draws, 1u);
    EXPECT_EQ(Judge(ControlConfig(0, {{Item(0, 2, 0), 100}}), Hand(0, 2)).draws, 0u);

    const SlotConfig value = ControlConfig(1, {{Item(50, 2, 0), 100}});
    EXPECT_TRUE(Judge(value, Hand(40, 2)).accepted);
    EXPECT_FALSE(Judge(value, Hand(60, 2), {5}).accepted);
    const SlotConfig multiplier = ControlConfig(1, {{Item(0, 2, 2), 100}});
    EXPECT_TRUE(Judge(multiplier, Hand(0, 2, 0, 1)).accepted);
    EXPECT_FALSE(Judge(multiplier, Hand(0, 2, 0, 2), {5}).accepted);
}

TEST(PayoutControl, VerticalRowCanLetTheScanContinue) {
    const SlotConfig conf = ControlConfig(0, {{Item(30, 111, 0), 50}, {10, 100}});
    SlotResult hand = Hand(40);
    hand.lines[1] = {true, 0, 20, 1, 3, 0, 5};  // reel 0 column
    hand.lines[3] = {true, 0, 20, 1, 3, 0, 5};  // reel 2 column
    EXPECT_FALSE(Judge(conf, hand, {49}).accepted);
    const Verdict kept = Judge(conf, hand, {50, 99});  // kept by the vertical row, rejected by the plain row
    EXPECT_FALSE(kept.accepted);
    EXPECT_EQ(kept.draws, 2u);
    hand.lines[3].hasPrize = false;  // 20 units: below the vertical row's threshold
    EXPECT_EQ(Judge(conf, hand, {99}).draws, 1u);

    SlotConfig noColumns = conf;
    noColumns.verticalLinesStart = -1;
    EXPECT_EQ(Judge(noColumns, hand, {99}).draws, 1u);  // the vertical row is skipped
}

TEST(PayoutControl, PatternWithOnlyAMultiplierMatchesNothing) {
    EXPECT_TRUE(Judge(ControlConfig(0, {{Item(0, 0, 3), 100}}), Hand(500)).accepted);
}

// A statistical check of "decide by chance": 23 percent of matching hands are rejected.
TEST(PayoutControl, ChanceRejectsTheGivenShare) {
    Rig rig(5);
    TestMachine machine(rig.random);
    ASSERT_EQ(machine.Load(rig.wallet, ControlConfig(0, {{80, 23}})), 0);
    rig.wallet.credit = 10000;
    const SlotResult hand = Hand(100);
    int rejected = 0;
    constexpr int kHands = 100000;
    for (int i = 0; i < kHands; ++i)
        rejected += machine.CheckPrizeRemove(hand) ? 0 : 1;
    EXPECT_NEAR(rejected / static_cast<double>(kHands), 0.23, 0.01);
}
