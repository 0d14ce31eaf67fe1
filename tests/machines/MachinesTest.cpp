// The four machine definitions checked entry by entry against the published tables, and the payout
// control each of them puts in force.
#include "machines/SlotAmaz.h"
#include "machines/SlotGame01.h"
#include "machines/SlotHalloEX2.h"
#include "machines/SlotTurfe.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "machines/MachineRig.h"

namespace {

using Line = SlotConfig::Line;
using PrizeRow = SlotConfig::PrizeRow;
using RemoveRow = SlotConfig::RemoveRow;

// A prize item that pays no credits itself but starts bonus `id`. A multiplier of 0 is used in the
// payout control rows, which name a bonus and not a win.
constexpr uint32_t Bonus(uint8_t id, uint8_t multiplier) {
    return SlotConfig::PrizeItem(0, id, multiplier);
}
// Jackpots share the id field with the bonus games and are told apart by an offset of 100:
// Jackpot(1500, 1) carries the value 1500 and the id 101.
constexpr uint32_t Jackpot(uint32_t value, uint8_t jackpot) {
    return SlotConfig::PrizeItem(value, static_cast<uint8_t>(100 + jackpot), 0);
}

// One prize-table row: runs of 3, 4, 5, the full column, 3 and 4 anywhere, center three.
PrizeRow Row(uint32_t run3, uint32_t run4, uint32_t run5, uint32_t vertical = 0, uint32_t any3 = 0,
             uint32_t any4 = 0, uint32_t center = 0) {
    // The row is cleared first, so combinations that are not named pay 0. Runs are stored at their
    // length minus one, and the column prize goes to index 12 although it is the fourth argument:
    // Row(7, 30, 100, 30) sets entries 2, 3, 4 and 12.
    PrizeRow row{};
    row[2] = run3;
    row[3] = run4;
    row[4] = run5;
    row[7] = any3;
    row[8] = any4;
    row[9] = center;
    row[12] = vertical;
    return row;
}

// Each entry gives the row to read on each reel, so {0, 1, 2, 1, 0} goes from row 0 down to row 2
// on the middle reel and back. The order counts, because the whole list is compared with the
// machine's.
const std::vector<Line> kTwentyLines = {
    {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2},
    {0, 0, 1, 2, 2}, {2, 2, 1, 0, 0}, {1, 2, 2, 2, 1}, {1, 0, 0, 0, 1}, {1, 0, 1, 2, 1},
    {1, 2, 1, 0, 1}, {2, 1, 0, 0, 0}, {0, 1, 2, 2, 2}, {0, 0, 0, 1, 2}, {2, 2, 2, 1, 0},
    {0, 0, 0, 0, 1}, {2, 2, 2, 2, 1}, {1, 0, 0, 0, 0}, {1, 2, 2, 2, 2}, {2, 1, 1, 1, 0},
};

// Expected values for one machine. The definitions below fill it by position, so a new member must
// be added at the same place in all four.
struct Definition {
    std::string gameID;
    std::function<std::unique_ptr<SlotMachine>(Random&, SlotCredit&)> make;
    std::vector<uint32_t> iconFrequence;
    // Written out as a total of its own instead of being added up from iconFrequence, so it also
    // checks the machine's sum.
    uint32_t iconSum;
    // How many entries of the jackpot lists are in use. The lists can be longer: Amazon has three
    // nonzero start values but only two jackpots.
    int32_t jackpotCount;
    std::vector<uint32_t> jackpotMin;
    std::vector<uint32_t> jackpotMax;
    std::vector<float> jackpotSpeedUp;
    uint8_t jackpotBet;
    std::vector<Line> lines;
    // Index of the first column line, or -1 for a machine without them. With 20 pay lines the
    // columns start at 20, and the five reels bring lineMax to 25.
    int32_t verticalLinesStart;
    uint16_t lineMax;
    bool usePerLineBet;
    SlotShuffle shuffleMode;
    std::vector<PrizeRow> prizes;
    bool hasAny;
    bool hasCenterThree;
    // Each row holds a prize or bonus and the percentage of such hands to reject. The three lists
    // apply to normal, low and high credit.
    std::vector<RemoveRow> prizeRemove;
    std::vector<RemoveRow> prizeRemoveEasy;
    std::vector<RemoveRow> prizeRemoveHeavy;
    std::vector<uint16_t> bonusDificulty;
    uint32_t bonus5Prize;
    std::vector<uint32_t> bonus3Prize;
    uint16_t senaBet;
    uint32_t senaMin;
    uint32_t senaMax;
    int32_t senaDifficult;
    int32_t senaDifficultBet;
};

// Init loads the stored values, so the wallet and the store must be ready before this is called.
template <class M>
std::unique_ptr<SlotMachine> Make(Random& random, SlotCredit& wallet, const std::string& id) {
    auto machine = std::make_unique<M>(random);
    machine->Init(wallet, id);
    return machine;
}

// The static is built on the first call and lives until the program ends, so its address can serve
// as a test parameter, whatever the order in which globals are set up.
const Definition& Classic() {
    static const Definition d{
        "G01",
        [](Random& r, SlotCredit& w) { return Make<SlotGame01>(r, w, "G01"); },
        {7, 20, 25, 30, 35, 40},
        157,
        1,
        {10000000, 0},
        {100000000, 0},
        {1.0f, 0.0f},
        10,
        {{1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2}},
        -1,
        5,
        true,
        SlotShuffle::COMMON,
        {Row(25, 400, Jackpot(1500, 1)), Row(15, 125, 800), Row(10, 75, 400), Row(8, 50, 250),
         Row(5, 25, 100), Row(2, 15, 50)},
        false,
        false,
        {{250, 23}, {80, 23}},
        {{250, 18}, {80, 18}},
        {{250, 30}, {80, 30}},
        {},
        0,
        {},
        0,
        0,
        0,
        0,
        0};
    return d;
}

// Lottery minimum and maximum are equal, so the value stays at 2000000. The normal and low-credit
// lists hold only a bonus row, so plain line wins are not held back there.
const Definition& Amazon() {
    static const Definition d{
        "G02",
        [](Random& r, SlotCredit& w) { return Make<SlotAmaz>(r, w, "G02"); },
        {12, 40, 57, 59, 56, 99, 115, 115, 129, 131},
        813,
        2,
        {10000000, 7000000, 3000000, 0},
        {100000000, 70000000, 30000000, 0},
        {0.7f, 0.7f, 0.7f, 0.0f},
        2,
        kTwentyLines,
        20,
        25,
        false,
        SlotShuffle::COMMON,
        {Row(200, Jackpot(2000, 2), Jackpot(10000, 1), 300), Row(Bonus(4, 1), 1000, 2000, Bonus(4, 1)),
         Row(Bonus(1, 1), 500, 2000, Bonus(1, 1)), Row(Bonus(2, 1), Bonus(2, 2), 2000, Bonus(2, 1)),
         Row(Bonus(7, 1), Bonus(7, 2), Bonus(7, 3), Bonus(7, 1)), Row(0, 0, 200, 50, 10, 50),
         Row(7, 40, 150, 40), Row(7, 30, 100, 30), Row(5, 10, 50, 20), Row(0, 2, 25, 10)},
        true,
        false,
        {{Bonus(7, 0), 1}},
        {{Bonus(7, 0), 1}},
        {{Bonus(7, 0), 15}, {500, 15}, {100, 10}},
        {0, 0, 0, 0, 0, 0, 0, 0},
        0,
        {},
        1,
        2000000,
        2000000,
        100,
        -2};
    return d;
}

// The only one of the four with prizes for the center three, given as the last argument of Row.
// Icon 1 also uses the two anywhere prizes before it.
const Definition& Halloween() {
    static const Definition d{
        "G03",
        [](Random& r, SlotCredit& w) { return Make<SlotHalloEX2>(r, w, "G03"); },
        {12, 21, 42, 62, 74, 105, 111, 120, 130, 136},
        813,
        3,
        {10000000, 7000000, 3000000, 0},
        {100000000, 70000000, 30000000, 0},
        {0.7f, 0.7f, 0.7f, 0.0f},
        2,
        kTwentyLines,
        20,
        25,
        false,
        SlotShuffle::COMMON,
        {Row(200, Jackpot(2000, 3), Jackpot(10000, 1), 300),
         Row(500, 0, Jackpot(2000, 2), 250, 200, 1000, 500), Row(250, 500, 2000, 200),
         Row(Bonus(1, 1), Bonus(1, 2), 2000, Bonus(1, 1), 0, 0, Bonus(1, 1)),
         Row(Bonus(2, 1), Bonus(2, 2), Bonus(2, 3), Bonus(2, 1)), Row(0, 0, 200, 100, 10, 50),
         Row(7, 100, 150, Bonus(4, 1), 0, 0, 7), Row(5, 30, 75, Bonus(5, 1), 0, 0, 2),
         Row(5, 7, 30, 20, 0, 0, 2), Row(0, 2, 30, 20)},
        true,
        true,
        {{Bonus(4, 0), 45}, {500, 39}, {100, 30}},
        {{Bonus(4, 0), 41}, {500, 36}, {100, 27}},
        {{Bonus(4, 0), 50}, {500, 40}, {100, 31}},
        {15, 0, 15, 35, 10, 0, 0, 0},
        50,
        {},
        0,
        0,
        0,
        0,
        0};
    return d;
}

// The only one with a payout control row for its jackpot: 99 rejects draws 0 to 98, so one jackpot
// hand in 100 is kept.
const Definition& Turf() {
    static const Definition d{
        "G04",
        [](Random& r, SlotCredit& w) { return Make<SlotTurfe>(r, w, "G04"); },
        {13, 45, 22, 24, 33, 25, 12},
        174,
        1,
        {10000000, 0},
        {100000000, 0},
        {0.7f, 0.0f},
        1,
        {{1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2},
         {1, 0, 0, 0, 1}, {1, 2, 2, 2, 1}, {0, 0, 1, 2, 2}, {2, 2, 1, 0, 0}, {1, 2, 1, 0, 1},
         {1, 0, 1, 2, 1}, {0, 1, 1, 1, 0}, {2, 1, 1, 1, 2}, {0, 1, 0, 1, 0}, {2, 1, 2, 1, 2},
         {1, 1, 0, 1, 1}, {1, 1, 2, 1, 1}, {0, 0, 2, 0, 0}, {2, 2, 0, 2, 2}, {2, 0, 0, 0, 2}},
        -1,
        20,
        false,
        SlotShuffle::NOT_REPEAT,
        {Row(25, 400, Jackpot(1500, 1)), Row(5, 25, Bonus(3, 1)), Row(15, 125, 800), Row(10, 75, 400),
         Row(2, 15, 50), Row(8, 50, 250), Row(Bonus(8, 1), Bonus(8, 2), Bonus(8, 3))},
        false,
        false,
        {{Jackpot(0, 1), 99}, {500, 10}},
        {{Jackpot(0, 1), 99}, {500, 1}},
        {{Jackpot(0, 1), 99}, {200, 10}, {500, 15}},
        {7, 0, 7, 30, 10, 25, 0, 0},
        0,
        {500, 200, 100, 50, 10},
        0,
        0,
        0,
        0,
        0};
    return d;
}

class MachineDefinitionTest : public ::testing::TestWithParam<const Definition*> {
  protected:
    void SetUp() override { rig.wallet.Init(); }
    Rig rig;
};

TEST_P(MachineDefinitionTest, ConfigurationMatchesTheTables) {
    const Definition& d = *GetParam();
    // Made after rig and destroyed before it, so the wallet and the random source outlive the
    // machine.
    const auto machine = d.make(rig.random, rig.wallet);
    ASSERT_TRUE(machine->IsLoaded());
    const SlotConfig& c = machine->GetConfig();
    EXPECT_EQ(c.gameID, d.gameID);
    EXPECT_EQ(c.basePrice, 1u);
    EXPECT_EQ(c.betMax, 10);
    EXPECT_EQ(c.iconFrequence, d.iconFrequence);
    EXPECT_EQ(c.GetIconFrequenceSum(), d.iconSum);
    EXPECT_EQ(c.jackpotCount, d.jackpotCount);
    EXPECT_EQ(c.jackpotMin, d.jackpotMin);
    EXPECT_EQ(c.jackpotMax, d.jackpotMax);
    EXPECT_EQ(c.jackpotSpeedUp, d.jackpotSpeedUp);
    EXPECT_EQ(c.jackpotBet, d.jackpotBet);
    // The jackpot asks for the pay lines only, without columns: 20 on Amazon, although 25 lines
    // can be played.
    EXPECT_EQ(c.jackpotLines, d.lines.size());
    EXPECT_EQ(c.lines, d.lines);
    EXPECT_EQ(c.verticalLinesStart, d.verticalLinesStart);
    EXPECT_EQ(c.GetLineMax(), d.lineMax);
    EXPECT_EQ(c.usePerLineBet, d.usePerLineBet);
    EXPECT_EQ(c.shuffleMode, d.shuffleMode);
    EXPECT_EQ(c.creditForHeavy, 100000u);
    EXPECT_EQ(c.creditForEasy, 2500u);
    EXPECT_EQ(c.prizeRemove, d.prizeRemove);
    EXPECT_EQ(c.prizeRemoveEasy, d.prizeRemoveEasy);
    EXPECT_EQ(c.prizeRemoveHeavy, d.prizeRemoveHeavy);
    EXPECT_EQ(c.bonusDificulty, d.bonusDificulty);
    EXPECT_EQ(c.bonus5Prize, d.bonus5Prize);
    EXPECT_EQ(c.bonus3Prize, d.bonus3Prize);
    // A function object is true when it holds a function. Only the Turf machine brings its own
    // table for the races of bonus 8.
    EXPECT_EQ(static_cast<bool>(c.bonus8CreateTable), d.gameID == "G04");
    EXPECT_EQ(c.senaBet, d.senaBet);
    EXPECT_EQ(c.senaMin, d.senaMin);
    EXPECT_EQ(c.senaMax, d.senaMax);
    EXPECT_EQ(c.senaDifficult, d.senaDifficult);
    EXPECT_EQ(c.senaDifficultBet, d.senaDifficultBet);
    EXPECT_EQ(c.GetHasAny(), d.hasAny);
    EXPECT_EQ(c.GetCenterThree(), d.hasCenterThree);
    // An ASSERT, because the loop below indexes the machine's table with the expected size.
    ASSERT_EQ(c.GetPrizeTable().size(), d.prizes.size());
    for (std::size_t icon = 0; icon < d.prizes.size(); ++icon) {
        EXPECT_EQ(c.GetPrizeTable()[icon], d.prizes[icon]) << "icon " << icon;
    }
}

// A first start: jackpots at their start values, bet 1 on every line, ready to bet.
TEST_P(MachineDefinitionTest, FreshStoreGivesStartValues) {
    const Definition& d = *GetParam();
    const auto machine = d.make(rig.random, rig.wallet);
    const SlotData& data = machine->GetData();
    for (std::size_t i = 0; i < data.jackpot.size(); ++i) {
        // Entries beyond the count must be 0 even if the list names a start value. Amazon's third
        // jackpot is expected at 0, not at 3000000.
        EXPECT_EQ(data.jackpot[i], static_cast<int32_t>(i) < d.jackpotCount ? d.jackpotMin[i] : 0u) << i;
    }
    EXPECT_EQ(data.bet, 1);
    EXPECT_EQ(data.lines, d.lineMax);
    EXPECT_EQ(data.state, SlotState::BET);
    // At bet 1 the price equals the number of lines, 5 on Classic and 25 on Amazon, whether or not
    // the bet is counted per line.
    EXPECT_EQ(machine->GetPrice(), d.lineMax);  // one credit per line
    EXPECT_EQ(machine->UseSena(), d.senaBet != 0);
}

TEST_P(MachineDefinitionTest, StoredJackpotsAreReadUnderTheGameId) {
    const Definition& d = *GetParam();
    for (int32_t n = 1; n <= d.jackpotCount; ++n) {
        // Keys count from 1 and the data from 0, so G02JACKPOT1 is entry 0. The values differ by
        // one to reveal a mix-up, and they lie between the minimum and maximum of every jackpot in
        // use.
        rig.store.SetInt(d.gameID + "JACKPOT" + std::to_string(n), 12345600 + n);
    }
    // The machine is made only now because the jackpots are read while it loads.
    const auto machine = d.make(rig.random, rig.wallet);
    for (int32_t n = 1; n <= d.jackpotCount; ++n) {
        EXPECT_EQ(machine->GetData().jackpot[static_cast<std::size_t>(n - 1)],
                  static_cast<uint32_t>(12345600 + n));
    }
}

// The game id becomes the end of the test name, so a failure tells which machine it belongs to.
INSTANTIATE_TEST_SUITE_P(Machines, MachineDefinitionTest,
                         ::testing::Values(&Classic(), &Amazon(), &Halloween(), &Turf()),
                         [](const auto& param) { return param.param->gameID; });

struct OpenCase {
    const Definition* machine;
    uint16_t bet;
    uint16_t lines;
    bool open;
};

TEST(MachineJackpot, OpensAtTheMachinesBetWithAllPayLines) {
    // Each machine is tried at its limits. Amazon opens with bet 2 on 20 lines; bet 1 on all 25
    // lines fails on the bet, and bet 2 on 19 lines fails on the lines.
    for (const OpenCase& c : {OpenCase{&Classic(), 10, 5, true}, OpenCase{&Classic(), 9, 5, false},
                              OpenCase{&Classic(), 10, 4, false}, OpenCase{&Amazon(), 2, 20, true},
                              OpenCase{&Amazon(), 1, 25, false}, OpenCase{&Amazon(), 2, 19, false},
                              OpenCase{&Halloween(), 2, 20, true}, OpenCase{&Halloween(), 1, 25, false},
                              OpenCase{&Turf(), 1, 20, true}, OpenCase{&Turf(), 10, 19, false}}) {
        // A new store and wallet for each case, so nothing is carried over from the machine
        // before.
        Rig rig;
        rig.wallet.Init();
        const auto machine = c.machine->make(rig.random, rig.wallet);
        machine->GetData().bet = c.bet;
        machine->GetData().lines = c.lines;
        EXPECT_EQ(machine->IsJackpotOpen(), c.open)
            << c.machine->gameID << " bet " << c.bet << " lines " << c.lines;
    }
}

// ---- Payout control in force -------------------------------------------------------------------

struct PayoutCase {
    const Definition* machine;
    // Chooses the list of rows: 2500 or less takes the easy one, 100000 or more the heavy one, and
    // anything between the normal one.
    uint32_t credit;
    uint32_t slotPrize;
    uint32_t bonusId;
    // Set together with a slotPrize, as a jackpot hand also has a value. The jackpot is judged by
    // its own row, if the machine has one, and not by that value.
    uint32_t jackpotPrizeId;
    std::optional<int32_t> pct;  // the percentage that decides the hand; none: accepted without a draw
};

class PayoutControlTest : public ::testing::TestWithParam<PayoutCase> {};

// A hand is rejected when the draw falls below the deciding row's percentage: pct - 1 rejects, pct keeps.
TEST_P(PayoutControlTest, DecidingRowAndPercentage) {
    const PayoutCase& c = GetParam();
    Rig rig;
    rig.wallet.Init();
    const auto machine = c.machine->make(rig.random, rig.wallet);
    // Set after loading, straight in the wallet, so the case's credit is what CheckPrizeRemove
    // sees.
    rig.wallet.credit = c.credit;
    SlotResult res;
    // Cleared first so that the fields a case does not set cannot influence the decision.
    res.Clear();
    res.slotPrize = c.slotPrize;
    res.bonusId = c.bonusId;
    res.bonusMultiplier = c.bonusId != 0 ? 1 : 0;
    res.jackpotPrizeId = c.jackpotPrizeId;
    ScriptedRandom script(rig.random);
    if (!c.pct) {
        EXPECT_TRUE(machine->CheckPrizeRemove(res));
        EXPECT_TRUE(script.Draws().empty());
        // Leaves before the percentage is read, because an empty optional has none.
        return;
    }
    // One value for each of the two calls. With 23 the first call draws 22 and rejects, and the
    // second draws 23 and keeps the same result.
    script.Push({*c.pct - 1, *c.pct});
    EXPECT_FALSE(machine->CheckPrizeRemove(res));
    EXPECT_TRUE(machine->CheckPrizeRemove(res));
    // Exactly one draw per call, so no second row is tried after the deciding one.
    EXPECT_EQ(script.Draws().size(), 2u);
}

// The pairs around each limit show that it belongs to the special list: 2500 gives 18 and 2501
// gives 23, 100000 gives 30 and 99999 gives 23. A prize of 79 is below the lowest row, and the
// jackpot of 1500 passes although it is above 250.
INSTANTIATE_TEST_SUITE_P(Classic, PayoutControlTest,
                         ::testing::Values(PayoutCase{&Classic(), 8000, 300, 0, 0, 23},
                                           PayoutCase{&Classic(), 8000, 100, 0, 0, 23},
                                           PayoutCase{&Classic(), 8000, 79, 0, 0, std::nullopt},
                                           PayoutCase{&Classic(), 2500, 300, 0, 0, 18},
                                           PayoutCase{&Classic(), 2501, 250, 0, 0, 23},
                                           PayoutCase{&Classic(), 100000, 80, 0, 0, 30},
                                           PayoutCase{&Classic(), 99999, 80, 0, 0, 23},
                                           PayoutCase{&Classic(), 8000, 1500, 0, 1, std::nullopt}));

// Bonus 6 is decided by the row of bonus 7, while bonus 4 and 5 pass without a draw. A prize of
// 600 is free at normal and low credit but meets the 500 row at high credit.
INSTANTIATE_TEST_SUITE_P(Amazon, PayoutControlTest,
                         ::testing::Values(PayoutCase{&Amazon(), 8000, 0, 7, 0, 1},
                                           PayoutCase{&Amazon(), 8000, 0, 6, 0, 1},
                                           PayoutCase{&Amazon(), 8000, 30, 5, 0, std::nullopt},
                                           PayoutCase{&Amazon(), 8000, 0, 4, 0, std::nullopt},
                                           PayoutCase{&Amazon(), 8000, 600, 0, 0, std::nullopt},
                                           PayoutCase{&Amazon(), 2500, 0, 7, 0, 1},
                                           PayoutCase{&Amazon(), 1000, 600, 0, 0, std::nullopt},
                                           PayoutCase{&Amazon(), 100000, 0, 7, 0, 15},
                                           PayoutCase{&Amazon(), 100000, 600, 0, 0, 15},
                                           PayoutCase{&Amazon(), 100000, 150, 0, 0, 10},
                                           PayoutCase{&Amazon(), 100000, 99, 0, 0, std::nullopt}));

// Prizes of exactly 500 and 100 already fall under their rows. Bonus 2 is decided by the row of
// bonus 4, while bonus 1 and 5 pass without a draw.
INSTANTIATE_TEST_SUITE_P(
    Halloween, PayoutControlTest,
    ::testing::Values(
        PayoutCase{&Halloween(), 8000, 0, 4, 0, 45}, PayoutCase{&Halloween(), 8000, 0, 2, 0, 45},
        PayoutCase{&Halloween(), 8000, 0, 1, 0, std::nullopt},
        PayoutCase{&Halloween(), 8000, 0, 5, 0, std::nullopt}, PayoutCase{&Halloween(), 8000, 600, 0, 0, 39},
        PayoutCase{&Halloween(), 8000, 100, 0, 0, 30}, PayoutCase{&Halloween(), 8000, 99, 0, 0, std::nullopt},
        PayoutCase{&Halloween(), 8000, 2000, 0, 3, std::nullopt}, PayoutCase{&Halloween(), 2500, 0, 2, 0, 41},
        PayoutCase{&Halloween(), 2500, 500, 0, 0, 36}, PayoutCase{&Halloween(), 2500, 100, 0, 0, 27},
        PayoutCase{&Halloween(), 100000, 0, 4, 0, 50}, PayoutCase{&Halloween(), 100000, 500, 0, 0, 40},
        PayoutCase{&Halloween(), 100000, 100, 0, 0, 31}));

// The first fitting row decides, not the highest. At high credit the 200 row stands before the 500
// row, so a prize of 600 is judged with 10 and not with 15. A jackpot hand is judged with 99, not
// by its value of 1500.
INSTANTIATE_TEST_SUITE_P(
    Turf, PayoutControlTest,
    ::testing::Values(PayoutCase{&Turf(), 8000, 1500, 0, 1, 99}, PayoutCase{&Turf(), 8000, 600, 0, 0, 10},
                      PayoutCase{&Turf(), 8000, 499, 0, 0, std::nullopt},
                      PayoutCase{&Turf(), 2500, 1500, 0, 1, 99}, PayoutCase{&Turf(), 2500, 600, 0, 0, 1},
                      PayoutCase{&Turf(), 100000, 600, 0, 0, 10}, PayoutCase{&Turf(), 100000, 250, 0, 0, 10},
                      PayoutCase{&Turf(), 100000, 199, 0, 0, std::nullopt},
                      PayoutCase{&Turf(), 8000, 0, 8, 0, std::nullopt},
                      PayoutCase{&Turf(), 8000, 0, 3, 0, std::nullopt}));

}  // namespace
