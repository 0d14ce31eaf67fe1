// Machine state, storage and the hand cycle.
#include "engine/SlotMachine.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "support/EngineRig.h"

namespace {

// Three icons (weights 1, 1, 2), one line through the middle row; icon 2 pays 10 for three in a row.
SlotConfig HandConfig(bool perLine = false) {
    // With a base price of 1 and five lines, a hand costs 5 times the bet, unless the line bets
    // set the price. The jackpot opens at five lines with bet 10. Jackpot amounts are hundredths
    // of a credit, so the range 1000 to 5000 means 10 to 50 credits.
    SlotConfig conf;
    conf.gameID = "T01";
    conf.basePrice = 1;
    conf.betMax = 10;
    conf.usePerLineBet = perLine;
    conf.iconFrequence = {1, 1, 2};
    conf.lines = {{1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2}};
    conf.jackpotLines = 5;
    conf.jackpotBet = 10;
    conf.jackpotCount = 1;
    conf.jackpotMin = {1000};
    conf.jackpotMax = {5000};
    conf.jackpotSpeedUp = {0.7f};
    conf.CreateEmptyPrizeTable(3);
    // Five of icon 0 pay 100 as a plain line prize, and the code 101 also marks the first jackpot.
    // The two parts are separate: the 100 is paid even while the jackpot is closed.
    conf.AddCommonPrize(0, 0, 0, 0, 0, SlotConfig::PrizeItem(100, 101, 0));
    conf.AddCommonPrize(2, 0, 0, 10, 20, 30);
    return conf;
}

// No line of HandConfig wins on this grid, not even with icons 1 and 2 paying three in a row.
const Rows kLosing = {{{0, 1, 2, 0, 1}, {1, 0, 0, 2, 0}, {2, 0, 1, 1, 0}}};

}  // namespace

TEST(SlotMachineStorage, FirstLoadUsesDefaultsAndSaveWritesOnlyItsKeys) {
    Rig rig;
    TestMachine machine(rig.random);
    SlotConfig conf = HandConfig();
    // The limits list two jackpots but the count allows one, so the second must stay 0 instead of
    // starting at its minimum of 2000.
    conf.jackpotCount = 1;
    conf.jackpotMin = {1000, 2000};
    conf.jackpotMax = {5000, 6000};
    ASSERT_EQ(machine.Load(rig.wallet, conf), 0);
    EXPECT_EQ(machine.GetData().jackpot[0], 1000u);
    EXPECT_EQ(machine.GetData().jackpot[1], 0u);
    EXPECT_EQ(machine.GetData().bet, 1);
    EXPECT_EQ(machine.GetData().lines, 5);
    EXPECT_EQ(machine.GetData().lineBet[39], 1);
    EXPECT_EQ(machine.GetData().state, SlotState::BET);

    machine.GetData().jackpot[0] = 4321;
    // Save(false) leaves the wallet out and Save(true) writes its credit too. Comparing the whole
    // map, not one key, shows that no default or credit slips into the store.
    machine.Save(false);
    EXPECT_EQ(rig.store.Values(), (std::map<std::string, int32_t, std::less<>>{{"T01JACKPOT1", 4321}}));
    rig.wallet.credit = 77;
    machine.Save(true);
    EXPECT_EQ(rig.store.GetInt("PCREDIT", 0), 77);

    TestMachine again(rig.random);
    ASSERT_EQ(again.Load(rig.wallet, conf), 0);
    EXPECT_EQ(again.GetData().jackpot[0], 4321u);
}

TEST(SlotMachineStorage, SenaStateRoundTripsAndFreshNumbersAreDrawn) {
    Rig rig;
    SlotConfig conf = HandConfig();
    conf.senaBet = 1;
    conf.senaMin = 2000000;
    TestMachine machine(rig.random);
    ASSERT_EQ(machine.Load(rig.wallet, conf), 0);
    // This is a reference into the machine, not a copy, so the later comparisons use the numbers
    // the machine holds at that moment.
    const SlotData& d = machine.GetData();
    EXPECT_EQ(d.senaValue, 2000000u);
    EXPECT_EQ(d.senaMask, 0);
    // Nothing is stored yet, so Load has drawn these six. Comparing each ball with those before it
    // covers every pair.
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_GE(d.senaNumber[i], 1);
        EXPECT_LE(d.senaNumber[i], 90);
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(d.senaNumber[i], d.senaNumber[j]);
    }
    // Mask 5 sets bits 0 and 2. It comes back only together with a valid set of numbers, since a
    // damaged set clears the mask.
    machine.GetData().senaMask = 5;
    machine.Save(false);
    EXPECT_EQ(rig.store.GetInt("T01SENANUM5", 0), d.senaNumber[5]);
    TestMachine again(rig.random);
    ASSERT_EQ(again.Load(rig.wallet, conf), 0);
    EXPECT_EQ(again.GetData().senaNumber, d.senaNumber);
    EXPECT_EQ(again.GetData().senaMask, 5);
}

// A hand-edited or damaged store can hold anything; what the game never writes falls back to its
// default (logged) instead of showing as thousands of millions.
TEST(SlotMachineStorage, ImpossibleStoredValuesFallBackToTheirDefaults) {
    // One stored value and what Load must make of it. The rows sit on both sides of each limit: 0
    // and INT32_MAX are valid credits while -5 is not, and 63 is the largest mask of six bits
    // while 64 is refused.
    struct Case {
        const char* key;
        int32_t stored;
        uint32_t expected;  // what the field reads after Load
        bool logged;
    };
    const Case cases[] = {
        {"PCREDIT", -5, 8000, true},
        {"PCREDIT", INT32_MIN, 8000, true},
        {"PCREDIT", 0, 0, false},
        {"PCREDIT", INT32_MAX, 2147483647u, false},
        {"T01JACKPOT1", -1, 1000, true},
        {"T01JACKPOT1", 999999, 999999, false},  // beyond its limits: kept, the next hand mends it
        {"T01SENA", -7, 2000000, true},
        {"T01SENA", 0, 0, false},
        {"T01SENAMASK", 64, 0, true},
        {"T01SENAMASK", -1, 0, true},
        {"T01SENAMASK", 63, 63, false},
    };
    for (const Case& c : cases) {
        Rig rig;
        SlotConfig conf = HandConfig();
        conf.senaBet = 1;
        conf.senaMin = 2000000;
        // A valid set of balls is stored first. Without it the machine would draw new ones and
        // clear the mask, and the row that expects 63 to be kept would fail for the wrong reason.
        for (int32_t i = 0; i < 6; ++i)
            rig.store.SetInt("T01SENANUM" + std::to_string(i), 10 + i);
        rig.store.SetInt(c.key, c.stored);
        LogCapture log;
        // The wallet reads its credit here and the machine reads its own keys in its Load below.
        // The log capture starts before both, so a message from either one is seen.
        rig.wallet.Load();
        TestMachine machine(rig.random);
        ASSERT_EQ(machine.Load(rig.wallet, conf), 0);
        const SlotData& d = machine.GetData();
        const std::string key = c.key;
        // Picks the field that belongs to the stored key. The jackpot, lottery value and mask come
        // from the machine, but the credit lives in the wallet.
        const uint32_t actual = key == "PCREDIT"       ? rig.wallet.credit
                                : key == "T01JACKPOT1" ? d.jackpot[0]
                                : key == "T01SENA"     ? d.senaValue
                                                       : d.senaMask;
        EXPECT_EQ(actual, c.expected) << c.key << "=" << c.stored;
        EXPECT_EQ(!log.Lines().empty(), c.logged) << c.key << "=" << c.stored;
        if (c.logged && !log.Lines().empty()) {
            // A search limited to position 0 is a test for a prefix, so the message may go on with
            // more text after "is out of range".
            EXPECT_EQ(log.Lines()[0].rfind(
                          "Stored value " + key + "=" + std::to_string(c.stored) + " is out of range", 0),
                      0u)
                << log.Lines()[0];
        }
    }
}

// Lottery numbers are six distinct balls 1..90; a damaged set is drawn afresh with its mask cleared.
TEST(SlotMachineStorage, DamagedLotteryNumbersAreDrawnAfresh) {
    // The stored balls and whether they should survive. The damaged sets each break one rule,
    // either the range 1 to 90 or that no ball repeats.
    struct Case {
        const char* what;
        std::array<int32_t, 6> stored;
        bool kept;
    };
    const Case cases[] = {
        {"a good set", {5, 17, 90, 1, 33, 60}, true},
        {"a ball above 90", {5, 17, 91, 1, 33, 60}, false},
        {"a negative ball", {5, 17, -3, 1, 33, 60}, false},
        {"two equal balls", {5, 17, 17, 1, 33, 60}, false},
        {"a missing ball", {5, 17, 0, 1, 33, 60}, false},
    };
    for (const Case& c : cases) {
        Rig rig;
        SlotConfig conf = HandConfig();
        conf.senaBet = 1;
        conf.senaMin = 2000000;
        for (std::size_t i = 0; i < 6; ++i)
            rig.store.SetInt("T01SENANUM" + std::to_string(i), c.stored[i]);
        // Mask 9 is valid by itself, so when it is cleared the cause is the damaged set it
        // belonged to.
        rig.store.SetInt("T01SENAMASK", 9);
        LogCapture log;
        TestMachine machine(rig.random);
        ASSERT_EQ(machine.Load(rig.wallet, conf), 0);
        const SlotData& d = machine.GetData();
        bool same = true;
        for (std::size_t i = 0; i < 6; ++i) {
            // A damaged set has a ball out of range or a duplicate, so a valid draw can never
            // equal it. The comparison therefore doesn't depend on the luck of the draw.
            same = same && d.senaNumber[i] == c.stored[i];
            EXPECT_GE(d.senaNumber[i], 1) << c.what;
            EXPECT_LE(d.senaNumber[i], 90) << c.what;
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_NE(d.senaNumber[i], d.senaNumber[j]) << c.what;
        }
        EXPECT_EQ(same, c.kept) << c.what;
        EXPECT_EQ(d.senaMask, c.kept ? 9 : 0) << c.what;
        EXPECT_EQ(log.Lines().empty(), c.kept) << c.what;
    }
}

TEST(SlotMachineStorage, SimulatorSavesNothing) {
    Rig rig;
    TestMachine machine(rig.random);
    ASSERT_EQ(machine.Load(rig.wallet, HandConfig()), 0);
    machine.SetSimulator(true);
    // The credit of 5 is exactly the price of one hand at the default bet, five lines at 1 each,
    // so the hand is played in full and still writes nothing.
    rig.wallet.credit = 5;
    machine.Save(true);
    EXPECT_EQ(machine.Play(), 0);
    EXPECT_EQ(rig.store.Writes(), 0u);
}

TEST(SlotMachineStorage, InvalidConfigurationLeavesAMachineThatRefusesToPlay) {
    Rig rig;
    TestMachine machine(rig.random);
    SlotConfig conf = HandConfig();
    // A configuration without lines is refused with -1 and a logged reason. The machine then stays
    // unloaded, and Play answers -1 as well instead of running on a half-filled state.
    conf.lines.clear();
    LogCapture log;
    EXPECT_EQ(machine.Load(rig.wallet, conf), -1);
    EXPECT_FALSE(machine.IsLoaded());
    EXPECT_EQ(machine.Play(), -1);
    EXPECT_EQ(rig.wallet.credit, 0u);
    EXPECT_TRUE(log.Contains("No lines definitions"));
}

TEST(SlotMachineGrid, NotRepeatMiddleCellDiffersFromItsNeighbours) {
    Rig rig(99);
    TestMachine machine(rig.random);
    SlotConfig conf = HandConfig();
    conf.shuffleMode = SlotShuffle::NOT_REPEAT;
    ASSERT_EQ(machine.Load(rig.wallet, conf), 0);
    for (int i = 0; i < 2000; ++i) {
        machine.ShuffleIcons();
        // The grid is indexed by reel and then by row, so reel[1] is the middle row. Top and
        // bottom may be equal; only the middle must differ from both. With three icons at least
        // one is always left for it.
        for (const auto& reel : machine.GetData().slot) {
            ASSERT_NE(reel[1], reel[0]);
            ASSERT_NE(reel[1], reel[2]);
        }
    }
}

// The grid draw (batched, or one cell at a time with the generator in registers) gives the grid and
// leaves the generator exactly as single weighted draws in cell order would: both shuffle modes, with a
// weight lookup and with weights too large for one.
TEST(SlotMachineGrid, GridIsTheSingleDrawsInCellOrder) {
    for (const SlotShuffle mode : {SlotShuffle::COMMON, SlotShuffle::NOT_REPEAT}) {
        for (const std::vector<uint32_t>& weights :
             {std::vector<uint32_t>{1, 1, 2}, std::vector<uint32_t>{40000, 30000, 50000}}) {
            // Both generators start from the same seed. One machine draws whole grids and the
            // other draws cell by cell, so any difference comes from the way the grid is drawn.
            Rig drawn(7), single(7);
            TestMachine grid(drawn.random), cells(single.random);
            SlotConfig conf = HandConfig();
            conf.shuffleMode = mode;
            conf.iconFrequence = weights;
            ASSERT_EQ(grid.Load(drawn.wallet, conf), 0);
            ASSERT_EQ(cells.Load(single.wallet, conf), 0);
            for (int hand = 0; hand < 300; ++hand) {
                grid.ShuffleIcons();
                for (const auto& reel : grid.GetData().slot) {
                    if (mode == SlotShuffle::COMMON) {
                        for (const uint8_t cell : reel)
                            ASSERT_EQ(cell, cells.ShuffleIcon());
                        continue;
                    }
                    // In this mode the order of draws is top, bottom, then middle, and the middle
                    // is drawn again until it differs from both. Drawing the rows from top to
                    // bottom would use the generator differently and break the match.
                    ASSERT_EQ(reel[0], cells.ShuffleIcon());
                    ASSERT_EQ(reel[2], cells.ShuffleIcon());
                    uint8_t middle;
                    do {
                        middle = cells.ShuffleIcon();
                    } while (middle == reel[0] || middle == reel[2]);
                    ASSERT_EQ(reel[1], middle);
                }
                // Equal cells alone don't show that both used the same number of draws. One more
                // draw from each reveals a generator that ran ahead or fell behind, and it moves
                // both on equally for the next hand.
                ASSERT_EQ(drawn.random.Below(1000), single.random.Below(1000)) << hand;
            }
        }
    }
}

TEST(SlotMachineWallet, MovementsNeverGoBelowZero) {
    Rig rig;
    TestMachine machine(rig.random);
    ASSERT_EQ(machine.Load(rig.wallet, HandConfig()), 0);
    rig.wallet.credit = 10;
    // A price above the credit leaves the wallet at 10, yet creditIn still counts the 11. The
    // counter and the wallet are guarded separately.
    machine.TakeCredit(11);
    EXPECT_EQ(rig.wallet.credit, 10u);
    EXPECT_EQ(machine.GetData().creditIn, 11);
    machine.PayCredit(5);
    machine.UnPayCredit(6);  // creditOut is 5: left alone; credit 15 goes to 9
    EXPECT_EQ(machine.GetData().creditOut, 5);
    EXPECT_EQ(rig.wallet.credit, 9u);
    // The wallet holds 9, so taking back 10 would go below zero and is skipped whole, not cut down
    // to 9.
    machine.UnPayCredit(10);
    EXPECT_EQ(rig.wallet.credit, 9u);
    // Debug credit reaches the wallet but isn't counted as paid out, so creditOut stays 5.
    machine.AddDebugCredit(1000);
    EXPECT_EQ(rig.wallet.credit, 1009u);
    EXPECT_EQ(machine.GetData().creditOut, 5);
}

TEST(SlotMachineBets, PriceInBothModes) {
    Rig rig;
    TestMachine common(rig.random);
    SlotConfig conf = HandConfig();
    conf.lines.assign(20, {1, 1, 1, 1, 1});
    ASSERT_EQ(common.Load(rig.wallet, conf), 0);
    // 20 lines at bet 3 and base price 1 cost 60.
    common.GetData().bet = 3;
    EXPECT_EQ(common.GetPrice(), 60u);

    TestMachine perLine(rig.random);
    ASSERT_EQ(perLine.Load(rig.wallet, HandConfig(true)), 0);
    perLine.GetData().lineBet = {10, 0, 5, 1, 1, 7};  // entries past the fifth line are not played
    // The chosen line count doesn't limit the price in this mode. All five configured lines are
    // summed, 10 + 0 + 5 + 1 + 1 = 17, even with lines at 3. The 7 in the sixth entry is left out.
    perLine.GetData().lines = 3;
    EXPECT_EQ(perLine.GetPrice(), 17u);
    perLine.GetData().lineBet.fill(0);
    rig.wallet.credit = 1000;
    EXPECT_EQ(perLine.GetPrice(), 0u);
    // A price of 0 is refused however much credit there is, so a hand with every line bet at 0
    // can't be played for nothing.
    EXPECT_EQ(perLine.CanPlay(0), -1);
}

TEST(SlotMachineBets, CanPlayRefusals) {
    Rig rig;
    TestMachine machine(rig.random);
    ASSERT_EQ(machine.Load(rig.wallet, HandConfig()), 0);
    rig.wallet.credit = 100;
    SlotData& d = machine.GetData();
    // The price may use up the whole credit: 100 of 100 is accepted and 101 is not. The 5 used in
    // the later checks is affordable, so those refusals come from the state alone.
    EXPECT_EQ(machine.CanPlay(5), 0);
    EXPECT_EQ(machine.CanPlay(100), 0);
    EXPECT_EQ(machine.CanPlay(101), -1);
    // Lines must be 1 to 5 and bet 1 to 10. Each field is put back before the next one is spoiled,
    // so every refusal has a single cause.
    d.lines = 0;
    EXPECT_EQ(machine.CanPlay(5), -1);
    d.lines = 6;
    EXPECT_EQ(machine.CanPlay(5), -1);
    d.lines = 5;
    d.bet = 11;
    EXPECT_EQ(machine.CanPlay(5), -1);
    d.bet = 0;
    EXPECT_EQ(machine.CanPlay(5), -1);
    d.bet = 1;
    d.state = SlotState::BONUS2;
    EXPECT_EQ(machine.CanPlay(5), -1);
    // Play applies the same refusal before it takes the price, so a hand can't start, or cost
    // anything, while a bonus game is open.
    EXPECT_EQ(machine.Play(), -1);
    EXPECT_EQ(rig.wallet.credit, 100u);
}

TEST(SlotMachineBets, BetUpWrapsInBothModes) {
    Rig rig;
    TestMachine common(rig.random);
    ASSERT_EQ(common.Load(rig.wallet, HandConfig()), 0);
    common.GetData().bet = 10;
    common.BetUp();
    EXPECT_EQ(common.GetData().bet, 1);
    common.BetUp();
    EXPECT_EQ(common.GetData().bet, 2);

    // Line bets before and after one step up. A line at its maximum of 10 goes to 0 and the others
    // gain 1, as in 10, 5, 0, 10, 1 becoming 0, 6, 1, 0, 2. When all five are at 10 they go to 1
    // instead, because all zeros would give a price of 0, which can't be played.
    struct Case {
        std::array<uint16_t, 5> before, after;
    };
    for (const Case& c :
         {Case{{10, 10, 10, 10, 10}, {1, 1, 1, 1, 1}}, Case{{10, 5, 0, 10, 1}, {0, 6, 1, 0, 2}}}) {
        TestMachine perLine(rig.random);
        ASSERT_EQ(perLine.Load(rig.wallet, HandConfig(true)), 0);
        std::copy(c.before.begin(), c.before.end(), perLine.GetData().lineBet.begin());
        perLine.GetData().lineBet[5] = 3;
        perLine.BetUp();
        EXPECT_TRUE(std::equal(c.after.begin(), c.after.end(), perLine.GetData().lineBet.begin()));
        EXPECT_EQ(perLine.GetData().lineBet[5], 3);  // beyond the line count: untouched
        EXPECT_EQ(perLine.GetData().bet, 1);
    }
}

TEST(SlotMachineBets, BetUpLineAndBetMax) {
    Rig rig;
    TestMachine machine(rig.random);
    ASSERT_EQ(machine.Load(rig.wallet, HandConfig(true)), 0);
    SlotData& d = machine.GetData();
    const auto before = d.lineBet;
    // -1 and 5 lie just outside the valid indexes 0 to 4. Both calls must change nothing,
    // including the entries past the fifth line.
    machine.BetUpLine(-1);
    machine.BetUpLine(5);
    EXPECT_EQ(d.lineBet, before);
    // A single line runs 9, 10, 0, 1. Unlike the wrap of all lines together, it passes through 0,
    // which switches that one line off.
    d.lineBet[2] = 9;
    machine.BetUpLine(2);
    EXPECT_EQ(d.lineBet[2], 10);
    machine.BetUpLine(2);
    EXPECT_EQ(d.lineBet[2], 0);
    machine.BetUpLine(2);
    EXPECT_EQ(d.lineBet[2], 1);

    // The line count is lowered first, so that BetMax has to raise it as well as the bets.
    d.lines = 2;
    machine.BetMax();
    EXPECT_EQ(d.lines, 5);
    EXPECT_EQ(d.bet, 10);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(d.lineBet[i], 10);
    EXPECT_TRUE(machine.IsJackpotOpen());
    machine.BetUp();  // every line at max: back to 1, while bet stays at max
    EXPECT_EQ(d.lineBet[0], 1);
    EXPECT_EQ(d.bet, 10);
    EXPECT_TRUE(machine.IsJackpotOpen());

    TestMachine common(rig.random);
    ASSERT_EQ(common.Load(rig.wallet, HandConfig()), 0);
    common.BetMax();
    EXPECT_EQ(common.GetData().lineBet[0], 1);  // line bets belong to per-line mode only
}

TEST(SlotMachineJackpot, GrowthRoundsDownAndKeepsTheRange) {
    Rig rig;
    TestMachine machine(rig.random);
    ASSERT_EQ(machine.Load(rig.wallet, HandConfig()), 0);
    SlotData& d = machine.GetData();
    // Growth is the amount times 0.7, rounded down. When that gives nothing, an odd hand count
    // adds 1 and an even one adds 0, so small bets still move the jackpot every other hand.
    d.hands = 4;
    machine.JackpotUp(1);  // 0.7 rounds to nothing; even hand count adds nothing
    EXPECT_EQ(d.jackpot[0], 1000u);
    d.hands = 5;
    machine.JackpotUp(1);
    EXPECT_EQ(d.jackpot[0], 1001u);
    machine.JackpotUp(10);  // 0.7 * 10 = 7 hundredths
    EXPECT_EQ(d.jackpot[0], 1008u);
    d.jackpot[0] = 4999;
    // 50 * 0.7 = 35 would make 5034, so the value stops at the maximum of 5000.
    machine.JackpotUp(50);
    EXPECT_EQ(d.jackpot[0], 5000u);
    d.jackpot[0] = 3;  // a bad stored value
    d.hands = 6;
    // With an even hand count this step adds nothing, so the rise from 3 to 1000 comes from the
    // lower limit alone.
    machine.JackpotUp(1);
    EXPECT_EQ(d.jackpot[0], 1000u);
}

TEST(SlotMachineHand, PlayTakesPricePaysLinesGrowsJackpotAndSaves) {
    Rig rig;
    TestMachine machine(rig.random);
    ASSERT_EQ(machine.Load(rig.wallet, HandConfig()), 0);
    rig.wallet.credit = 100;
    // Five lines at bet 2 cost 10, leaving 90 before any prize. Three of icon 2 pay 10 per unit of
    // bet, so 20 here, and the credit ends at 110. The jackpot grows by 10 * 0.7 = 7 hundredths.
    machine.GetData().bet = 2;
    ScriptedRandom script(rig.random);
    const Rows win = {{{0, 1, 0, 0, 1}, {2, 2, 2, 1, 0}, {1, 0, 1, 1, 0}}};  // only the middle line wins
    ScriptGrid(script, machine.GetConfig(), win);
    ASSERT_EQ(machine.Play(), 0);
    const SlotData& d = machine.GetData();
    EXPECT_EQ(d.creditNoPrize, 90u);
    // The result holds the prize for a bet of 1. The bet is multiplied in only when the prize is
    // paid, hence 10 here and 20 in the wallet.
    EXPECT_EQ(machine.GetResult().slotPrize, 10u);
    EXPECT_EQ(rig.wallet.credit, 100u - 10u + 20u);
    EXPECT_EQ(d.creditIn, 10);
    EXPECT_EQ(d.creditOut, 20);
    EXPECT_EQ(d.hands, 1);
    EXPECT_EQ(d.handsWithPrize, 1);
    EXPECT_EQ(d.jackpot[0], 1007u);
    EXPECT_FALSE(d.repetingBonus);
    EXPECT_EQ(rig.store.GetInt("PCREDIT", 0), 110);
    EXPECT_EQ(rig.store.GetInt("T01JACKPOT1", 0), 1007);

    // A hand without a prize costs 10 and leaves handsWithPrize alone: 110 - 10 = 100. d refers to
    // the live data, so it shows this second hand.
    ScriptGrid(script, machine.GetConfig(), kLosing);
    ASSERT_EQ(machine.Play(), 0);
    EXPECT_EQ(d.handsWithPrize, 1);
    EXPECT_EQ(rig.wallet.credit, 100u);
}

TEST(SlotMachineHand, ClosedJackpotPaysTheLineOnlyAndGrowsNothing) {
    Rig rig;
    TestMachine machine(rig.random);
    ASSERT_EQ(machine.Load(rig.wallet, HandConfig()), 0);
    rig.wallet.credit = 100;
    machine.GetData().bet = 3;  // jackpot needs bet 10
    ScriptedRandom script(rig.random);
    Rows jackpot = kLosing;
    // Rows is indexed by row first, so this fills the middle row, where the first line runs, with
    // five of icon 0.
    jackpot[1] = {0, 0, 0, 0, 0};
    ScriptGrid(script, machine.GetConfig(), jackpot);
    ASSERT_EQ(machine.Play(), 0);
    // The jackpot win is recognised even while it is closed, but its amount is 0. Only the line
    // pays, 100 * 3 = 300, against a price of 15.
    EXPECT_EQ(machine.GetResult().jackpotPrizeId, 1u);
    EXPECT_EQ(machine.GetResult().jackpotPrize, 0u);
    EXPECT_EQ(rig.wallet.credit, 100u - 15u + 300u);
    EXPECT_EQ(machine.GetData().jackpot[0], 1000u);
    EXPECT_EQ(machine.GetData().handsWithPrize, 1);

    // The same grid with bet 10 on five lines opens the jackpot. The pot is paid out, counted
    // once, and reads its minimum of 1000 again afterwards.
    machine.GetData().bet = 10;
    ScriptGrid(script, machine.GetConfig(), jackpot);
    ASSERT_EQ(machine.Play(), 0);
    EXPECT_EQ(machine.GetResult().jackpotPrize, 10u);  // 1000 hundredths
    EXPECT_EQ(machine.GetData().jackpotCount[0], 1u);
    EXPECT_EQ(machine.GetData().creditOutJackpot[0], 10u);
    EXPECT_EQ(machine.GetData().jackpot[0], 1000u);
}

TEST(SlotMachineHand, EndlessRejectionFailsTheHandWithoutTakingThePrice) {
    Rig rig;
    TestMachine machine(rig.random);
    SlotConfig conf = HandConfig();
    conf.prizeRemove = {{0, 100}, {1, 100}, {SlotConfig::PrizeItem(0, 101, 0), 100}};
    ASSERT_EQ(machine.Load(rig.wallet, conf), 0);
    rig.wallet.credit = 50;
    machine.GetData().lines = 1;
    // A full copy, not a reference: comparing with it later shows whether a rejected attempt has
    // overwritten the result of the last hand.
    const SlotResult before = machine.GetResult();
    LogCapture log;
    // Once the attempts run out, Play returns -1 with a single log line. Credit, counters and
    // store must all read as if the hand had never been asked for.
    EXPECT_EQ(machine.Play(), -1);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Hand fail"});
    EXPECT_EQ(rig.wallet.credit, 50u);
    EXPECT_EQ(machine.GetData().hands, 0);
    EXPECT_EQ(machine.GetData().creditIn, 0);
    EXPECT_EQ(machine.GetResult().betLines, before.betLines);
    EXPECT_EQ(rig.store.Writes(), 0u);
}

// Grids that contradict themselves are redrawn, never shown.
TEST(SlotMachineHand, ContradictoryGridIsRedrawn) {
    Rig rig;
    TestMachine machine(rig.random);
    SlotConfig conf = HandConfig();
    // Three of icon 1 now start bonus 4 and three of icon 2 start bonus 1, so a grid with both
    // names two bonus games, which a result can't hold.
    conf.AddCommonPrize(1, 0, 0, SlotConfig::PrizeItem(0, 4, 1), 0, 0);
    conf.AddCommonPrize(2, 0, 0, SlotConfig::PrizeItem(0, 1, 1), 0, 0);
    ASSERT_EQ(machine.Load(rig.wallet, conf), 0);
    rig.wallet.credit = 100;
    ScriptedRandom script(rig.random);
    Rows twoBonuses = kLosing;
    // The top row wins with icon 1 and the middle row with icon 2. Both are played lines, so this
    // grid contradicts itself.
    twoBonuses[0] = {1, 1, 1, 0, 2};
    twoBonuses[1] = {2, 2, 2, 1, 0};
    ScriptGrid(script, machine.GetConfig(), twoBonuses);
    ScriptGrid(script, machine.GetConfig(), kLosing);
    ASSERT_EQ(machine.Play(), 0);
    // A grid takes 15 draws, one for each cell. 30 means the first grid was drawn in full and
    // dropped, and the second was accepted.
    EXPECT_EQ(script.Draws().size(), 30u);
    EXPECT_EQ(machine.GetResult().bonusId, 0u);
    // Reel 0, row 1 is icon 2 in the first grid and icon 1 in the second, so a 1 here tells them
    // apart.
    EXPECT_EQ(machine.GetData().slot[0][1], 1);  // the second grid is the one kept
}
