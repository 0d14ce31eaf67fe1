// The precomputed line table must give exactly the results of the line-by-line rule.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/LineOutcomeTable.h"
#include "machines/MachineCatalog.h"
#include "machines/SimulatorPlayer.h"
#include "platform/Log.h"
#include "support/EngineRig.h"
#include "support/MachinePrint.h"

namespace {

// Sets SlotMachine::lineTableAfter for the machines created in a scope.
class TablePolicy {
  public:
    explicit TablePolicy(uint32_t after) : saved_(SlotMachine::lineTableAfter) {
        SlotMachine::lineTableAfter = after;
    }
    ~TablePolicy() { SlotMachine::lineTableAfter = saved_; }

  private:
    uint32_t saved_;
};

void ExpectSameResult(const SlotResult& a, const SlotResult& b) {
    ASSERT_EQ(a.hasError, b.hasError);
    EXPECT_EQ(a.slotPrize, b.slotPrize);
    EXPECT_EQ(a.bonusId, b.bonusId);
    EXPECT_EQ(a.bonusMultiplier, b.bonusMultiplier);
    EXPECT_EQ(a.jackpotPrizeId, b.jackpotPrizeId);
    if (a.jackpotPrizeId != 0) {
        EXPECT_EQ(a.jackpotIcon, b.jackpotIcon);
    }
    for (std::size_t l = 0; l < a.lines.size(); ++l) {
        const SlotResultLine& x = a.lines[l];
        const SlotResultLine& y = b.lines[l];
        ASSERT_EQ(x.hasPrize, y.hasPrize) << "line " << l;
        EXPECT_EQ(x.mask, y.mask) << "line " << l;
        EXPECT_EQ(x.value, y.value) << "line " << l;
        EXPECT_EQ(x.icon, y.icon) << "line " << l;
        EXPECT_EQ(x.iconCount, y.iconCount) << "line " << l;
        EXPECT_EQ(x.bonusMultiplier, y.bonusMultiplier) << "line " << l;
        EXPECT_EQ(x.type, y.type) << "line " << l;
    }
}

class LineTable : public ::testing::TestWithParam<MachineSpec> {};

}  // namespace

// Random grids at random line counts (and random line bets on the classic machine): both paths agree
// on every field, errors included.
TEST_P(LineTable, GivesTheRuleResultOnEveryGrid) {
    Rig rig(77);
    std::unique_ptr<SlotMachine> table, rule;
    {
        TablePolicy now(0);
        table = GetParam().Create(rig.wallet, rig.random);
    }
    {
        TablePolicy never(UINT32_MAX);
        rule = GetParam().Create(rig.wallet, rig.random);
    }
    Random pick(3);
    const uint16_t lineMax = table->GetConfig().GetLineMax();
    int errors = 0;
    for (int i = 0; i < 60000; ++i) {
        table->ShuffleIcons();
        SlotData& a = table->GetData();
        SlotData& b = rule->GetData();
        b.slot = a.slot;
        a.lines = b.lines = static_cast<uint16_t>(1 + pick.Below(lineMax));
        for (std::size_t l = 0; l < lineMax; ++l)
            a.lineBet[l] = b.lineBet[l] = static_cast<uint16_t>(pick.Below(3));
        const SlotResult& x = table->CheckPrizesDefault();
        const SlotResult& y = rule->CheckPrizesDefault();
        ExpectSameResult(x, y);
        if (::testing::Test::HasFailure()) FAIL() << "grid " << i;
        errors += x.hasError ? 1 : 0;
    }
    if (GetParam().gameID != "G01") {
        EXPECT_GT(errors, 0);  // the contradiction path was exercised too
    }
}

// Whole simulator runs (hands, payout control, bonus picks, the lottery, the Amazon bonus-5 draw) are
// identical draw for draw with and without the table.
TEST_P(LineTable, SimulatorRunsAreIdentical) {
    SlotData results[2];
    for (int path = 0; path < 2; ++path) {
        TablePolicy policy(path == 0 ? 0 : UINT32_MAX);
        Rig rig(2024);
        auto machine = GetParam().Create(rig.wallet, rig.random);
        SimulatorPlayer player(*machine, GetParam());
        player.Prepare();
        player.PlayUntil(30000);
        results[path] = machine->GetData();
    }
    const SlotData& a = results[0];
    const SlotData& b = results[1];
    EXPECT_EQ(a.creditIn, b.creditIn);
    EXPECT_EQ(a.creditOut, b.creditOut);
    EXPECT_EQ(a.handsWithPrize, b.handsWithPrize);
    EXPECT_EQ(a.bonusCount, b.bonusCount);
    EXPECT_EQ(a.creditOutBonus, b.creditOutBonus);
    EXPECT_EQ(a.jackpot, b.jackpot);
    EXPECT_EQ(a.senaNumber, b.senaNumber);
    EXPECT_EQ(a.slot, b.slot);
}

INSTANTIATE_TEST_SUITE_P(Machines, LineTable, ::testing::ValuesIn(MachineCatalog::All()),
                         [](const auto& c) { return std::string(c.param.key); });

// A prize table whose lines can end in more different ways than the table's one-byte ids hold: no table
// is built (the rule evaluates every line), and the log says why.
TEST(LineTableLimits, TooManyDifferentOutcomesLeaveTheRule) {
    SlotConfig config;
    config.basePrice = 1;
    config.betMax = 1;
    config.gameID = "TEST";
    config.iconFrequence.assign(11, 1);
    config.lines = {{1, 1, 1, 1, 1}};
    config.jackpotLines = 1;
    config.CreateEmptyPrizeTable(11);
    for (int32_t icon = 0; icon < 11; ++icon) {
        const auto base = static_cast<uint32_t>(10 * icon);
        config.AddCommonPrize(icon, 0, 1 + base, 2 + base, 3 + base, 4 + base);
        config.AddExtraPrize(icon, 0, 5 + base, 6 + base, 7 + base, 0);
    }
    ASSERT_EQ(config.Init(), 0);
    LogCapture log;
    LineOutcomeTable table;
    EXPECT_FALSE(table.Build(config));
    EXPECT_FALSE(table.Ready());
    EXPECT_TRUE(log.Contains("Line table not built: more than 255 different line outcomes"));
}
