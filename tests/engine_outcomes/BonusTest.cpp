/*
 * Drives the bonus games of the slot machine one by one and checks what each leaves in the game
 * data, the wallet and the store. A test loads the machine, starts a bonus through SetStateBonus,
 * scripts the coming random draws and then calls the pick for that bonus. Scripted values are
 * consumed in order, so a script must list a shuffle's draws before those of the pick, and nothing
 * left over shows that no unexpected branch was taken. Hidden values lie in bonusValuesRand and
 * revealed ones in bonusValues. A few tests run thousands of seeded games instead, for rules that
 * must hold whatever is drawn.
 */
#include "engine/SlotMachine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <tuple>
#include <vector>

#include "engine_outcomes/OutcomeConfig.h"
#include "platform/Log.h"
#include "support/EngineRig.h"

namespace {

// Shared fixture: one rig with its wallet and store, a quiet configuration, and a machine that
// draws from the rig's random source. Tests that loop over several configurations build a fresh
// rig and machine per round instead, so credits start at 8000 again.
class BonusTest : public ::testing::Test {
  protected:
    void SetUp() override { rig.wallet.Init(); }
    // Tests change config before calling this. A failed ASSERT leaves only this helper, not the
    // test that called it.
    void Load() { ASSERT_EQ(machine.Load(rig.wallet, config), 0); }
    // What Play does once a hand with bonus `id` is paid: a fresh hand result carrying the bonus.
    void Start(uint32_t id, uint16_t bet, uint16_t multiplier, uint32_t slotPrize = 0) {
        SlotData& data = machine.GetData();
        data.bet = bet;
        // A repeat sets this flag and it alters the next spin, so it is cleared here to make the
        // coming pick an ordinary one.
        data.repetingBonus = false;
        SlotResult& res = machine.GetResult();
        res.Clear();
        res.bonusId = id;
        res.bonusMultiplier = multiplier;
        res.slotPrize = slotPrize;
        // Must come last: starting a bonus already scales its hidden values by bet and multiplier,
        // so both have to be in place.
        machine.SetStateBonus(id);
    }
    // Shuffle draws that leave n prepared values in their built-in order.
    static void PushIdentity(ScriptedRandom& script, int n) {
        // The shuffle swaps entry i with the drawn entry, so drawing i at step i swaps each entry
        // with itself.
        for (int i = 0; i < n; ++i)
            script.Push(i);
    }
    SlotData& Data() { return machine.GetData(); }
    uint32_t Prize() { return machine.GetResult().bonusPrize; }
    // The default of -1 cannot be mistaken for a real credit, so a value that was never stored
    // fails the comparison.
    int32_t StoredCredit() const { return rig.store.GetInt("PCREDIT", -1); }

    Rig rig;
    SlotConfig config = QuietConfig();
    // Declared after rig because it is built from rig.random; members are built in declaration
    // order and destroyed in reverse.
    TestMachine machine{rig.random};
};

// Copies the leading n entries so that a test can compare just the slots its bonus uses. n must
// not exceed 20.
std::vector<int32_t> First(const std::array<int32_t, 20>& values, std::size_t n) {
    return {values.begin(), values.begin() + static_cast<std::ptrdiff_t>(n)};
}

// ---- Starting and refusing ---------------------------------------------------------------------

TEST_F(BonusTest, SetStateBonusOutsideOneToNineOnlyClears) {
    Load();
    for (uint32_t id : {0u, 10u, 200u}) {
        // Filled with a non-zero value first, since otherwise the check for zeros would pass even
        // if nothing were cleared.
        Data().bonusValues.fill(7);
        machine.SetStateBonus(id);
        EXPECT_EQ(Data().bonusValues, (std::array<int32_t, 20>{}));
        EXPECT_EQ(Data().state, SlotState::BET);
    }
    EXPECT_EQ(Data().bonusCount, (std::array<uint32_t, 10>{}));
}

TEST_F(BonusTest, PicksAreRefusedOutsideTheirStateAndNothingIsSaved) {
    Load();
    // Calls the eight picks in bonus order, as a braced list is evaluated left to right. The
    // position 0 is valid for the first three, so a refusal can come only from the state.
    auto allPicks = [&] {
        return std::vector<int32_t>{machine.Bonus01Pick(0), machine.Bonus02Pick(0), machine.Bonus03Pick(0),
                                    machine.Bonus04Pick(),  machine.Bonus05Pick(),  machine.Bonus06Pick(),
                                    machine.Bonus07Pick(),  machine.Bonus08Pick()};
    };
    // Counted after loading, so that writes made while loading do not matter.
    const std::size_t writes = rig.store.Writes();
    EXPECT_EQ(allPicks(), std::vector<int32_t>(8, -1));
    // Bonus 9 has no pick: nothing leaves its state.
    Start(9, 1, 1);
    EXPECT_EQ(Data().state, SlotState::BONUS9);
    EXPECT_EQ(Data().bonusCount[8], 1u);
    EXPECT_EQ(allPicks(), std::vector<int32_t>(8, -1));
    EXPECT_EQ(Data().state, SlotState::BONUS9);
    EXPECT_EQ(rig.store.Writes(), writes);
    EXPECT_EQ(rig.wallet.credit, 8000u);
}

TEST_F(BonusTest, GetBonusDifficultReadsTheTableAndDefaultsToZero) {
    Load();
    // The quiet configuration has no difficulty list, so every position reads as 0, including the
    // negative one.
    for (int32_t pos : {-1, 0, 3, 7})
        EXPECT_EQ(machine.GetBonusDifficult(pos), 0);
    // The list is indexed from zero: position 3 holds the 35 that bonus 4 uses. Position 5 lies
    // just past the end and must read as 0 rather than run over.
    config.bonusDificulty = {15, 0, 15, 35, 10};
    TestMachine tuned(rig.random);
    ASSERT_EQ(tuned.Load(rig.wallet, config), 0);
    EXPECT_EQ(tuned.GetBonusDifficult(0), 15);
    EXPECT_EQ(tuned.GetBonusDifficult(3), 35);
    EXPECT_EQ(tuned.GetBonusDifficult(4), 10);
    EXPECT_EQ(tuned.GetBonusDifficult(5), 0);
    EXPECT_EQ(tuned.GetBonusDifficult(-1), 0);
}

// ---- Bonus 1: boxes ----------------------------------------------------------------------------

TEST_F(BonusTest, Bonus01BoxesHoldTheStakeLadderAndOneEndBox) {
    Load();
    Start(1, 2, 1);
    EXPECT_EQ(Data().state, SlotState::BONUS1);
    EXPECT_EQ(Data().bonusCount[0], 1u);
    // The shuffle here is truly random, so the boxes are sorted before comparing. The ladder 2 2 5
    // 5 10 10 20 20 50 50 100 is multiplied by bet 2 x multiplier 1; the end box stays -1 and is
    // not scaled.
    std::vector<int32_t> boxes = First(Data().bonusValuesRand, 12);
    std::sort(boxes.begin(), boxes.end());
    EXPECT_EQ(boxes, (std::vector<int32_t>{-1, 4, 4, 10, 10, 20, 20, 40, 40, 100, 100, 200}));
    // Nothing is revealed until a box is picked; the prizes exist only in bonusValuesRand so far.
    EXPECT_EQ(Data().bonusValues, (std::array<int32_t, 20>{}));

    // The shuffle swaps entry i with a drawn entry j for i = 0..11: here only 0 and 11 change places.
    ScriptedRandom script(rig.random);
    // Step 0 swaps the first 2 with the end box, and steps 1 to 11 swap entries with themselves.
    // With stake 1 x 3 the 2 shows up as 6 in box 11.
    script.Push(11);
    for (int i = 1; i < 12; ++i)
        script.Push(i);
    Start(1, 1, 3);
    EXPECT_EQ(First(Data().bonusValuesRand, 12),
              (std::vector<int32_t>{-1, 6, 15, 15, 30, 30, 60, 60, 150, 150, 300, 6}));
    // The upper bound is exclusive and stays 12 at the last step, so each step may draw from the
    // whole row.
    EXPECT_EQ(script.Draws().back().hi, 12);
    EXPECT_EQ(Data().bonusCount[0], 2u);
}

TEST_F(BonusTest, Bonus01FirstTwoBoxesNeverEndTheGame) {
    Load();
    ScriptedRandom script(rig.random);
    PushIdentity(script, 12);  // boxes 2 2 5 5 10 10 20 20 50 50 100 and the end box 11
    Start(1, 1, 1);
    // First box is the end box: it trades with box 3 (drawing 11 again fails, it is the same box).
    script.Push({11, 3});
    // The prize of box 3, a 5, moves under the picked box and the end box goes to box 3, where the
    // next pick meets it.
    ASSERT_EQ(machine.Bonus01Pick(11), 0);
    EXPECT_EQ(Data().bonusValues[11], 5);
    EXPECT_EQ(Data().bonusValuesRand[3], -1);
    // Second box is the end box again: the opened box 11 and box 3 itself are skipped, box 0 is taken.
    script.Push({11, 3, 0});
    ASSERT_EQ(machine.Bonus01Pick(3), 0);
    EXPECT_EQ(Data().bonusValues[3], 2);
    EXPECT_EQ(Data().state, SlotState::BONUS1);
    // 5 from box 11 plus 2 from box 3. The prize grows with each box while the wallet stays at
    // 8000 until the end box is opened.
    EXPECT_EQ(Prize(), 7u);
    EXPECT_EQ(rig.wallet.credit, 8000u);  // paid only at the end
    // The third box may end the game.
    ASSERT_EQ(machine.Bonus01Pick(0), 0);
    EXPECT_EQ(Data().bonusValues[0], -1);
    EXPECT_EQ(Data().state, SlotState::BET);
    EXPECT_EQ(rig.wallet.credit, 8007u);
    EXPECT_EQ(Data().creditOutBonus[0], 7);
    EXPECT_EQ(StoredCredit(), 8007);
    EXPECT_EQ(script.Remaining(), 0u);
}

// Seeded: whatever the order of the picks, the first two boxes opened hold credits. With a difficulty
// the second box may still turn into the end box after a box of 50 or more, so there only the first
// box is safe.
TEST_F(BonusTest, Bonus01OpeningBoxesAreSafeInEveryGame) {
    for (const auto& [difficulty, safeBoxes] : {std::pair{uint16_t{0}, 2}, std::pair{uint16_t{15}, 1}}) {
        SCOPED_TRACE(difficulty);
        Rig fresh(11);
        fresh.wallet.Init();
        SlotConfig conf = QuietConfig();
        conf.bonusDificulty = {difficulty};
        TestMachine m(fresh.random);
        ASSERT_EQ(m.Load(fresh.wallet, conf), 0);
        // The order of picks has its own generator, so it does not disturb the machine's sequence
        // of draws.
        std::mt19937 order(3);
        int secondBoxEnded = 0;
        for (int game = 0; game < 2000; ++game) {
            m.GetResult().Clear();
            m.GetResult().bonusMultiplier = 1;
            m.SetStateBonus(1);
            std::array<int32_t, 12> boxes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
            std::shuffle(boxes.begin(), boxes.end(), order);
            int opened = 0;
            int32_t sum = 0;
            for (int32_t box : boxes) {
                ASSERT_EQ(m.Bonus01Pick(box), 0);
                const int32_t value = m.GetData().bonusValues[static_cast<std::size_t>(box)];
                ++opened;
                if (opened <= safeBoxes) {
                    ASSERT_GT(value, 0) << "game " << game;
                }
                if (opened == 2 && value < 0) ++secondBoxEnded;
                if (value > 0) sum += value;
                if (m.GetData().state == SlotState::BET) break;
            }
            ASSERT_EQ(m.GetData().state, SlotState::BET);
            // The end box shows -1 and is left out of the sum, so the prize must equal the
            // positive values revealed.
            EXPECT_EQ(m.GetResult().bonusPrize, static_cast<uint32_t>(sum));
        }
        // Guards against a test that proves nothing. About 3 in 11 games open a 50 or 100 first,
        // and 15 percent of those lose the second box, so some 80 of 2000 games are expected.
        if (difficulty != 0) {
            EXPECT_GT(secondBoxEnded, 0);
        }
    }
}

// The swap partner is drawn by trial, and a limit stops the loop when no draw fits. All 101 draws
// name the picked box itself, so the end box stays where it is and the game ends on the first pick
// with no prize.
TEST_F(BonusTest, Bonus01ProtectionGivesUpAfter101FailedAttempts) {
    Load();
    ScriptedRandom script(rig.random);
    PushIdentity(script, 12);
    Start(1, 1, 1);
    for (int i = 0; i < 101; ++i)
        script.Push(11);
    ASSERT_EQ(machine.Bonus01Pick(11), 0);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(Data().bonusValues[11], -1);
    EXPECT_EQ(Data().state, SlotState::BET);
    EXPECT_EQ(Prize(), 0u);
}

TEST_F(BonusTest, Bonus01EleventhBoxEndsTheGameAndPaysTheSum) {
    // Boxes 0 to 9 add up to 174, which is 348 at bet 2. Taking the 100 in box 10 adds 200 and
    // gives 548, while the end box in 11 adds nothing. Both ways the game is over, although one
    // box is still closed.
    for (auto [eleventh, paid] : {std::pair{10, 548u}, std::pair{11, 348u}}) {
        SCOPED_TRACE(eleventh);
        Rig fresh;
        fresh.wallet.Init();
        TestMachine m(fresh.random);
        ASSERT_EQ(m.Load(fresh.wallet, config), 0);
        ScriptedRandom script(fresh.random);
        PushIdentity(script, 12);
        m.GetData().bet = 2;
        m.GetResult().Clear();
        m.GetResult().bonusMultiplier = 1;
        m.SetStateBonus(1);
        for (int box = 0; box < 10; ++box) {
            ASSERT_EQ(m.Bonus01Pick(box), 0);
            ASSERT_EQ(m.GetData().state, SlotState::BONUS1);
        }
        EXPECT_EQ(fresh.wallet.credit, 8000u);
        ASSERT_EQ(m.Bonus01Pick(eleventh), 0);
        EXPECT_EQ(m.GetData().state, SlotState::BET);
        EXPECT_EQ(m.GetResult().bonusPrize, paid);
        EXPECT_EQ(fresh.wallet.credit, 8000u + paid);
        EXPECT_EQ(fresh.store.GetInt("PCREDIT", -1), static_cast<int32_t>(8000u + paid));
        EXPECT_EQ(m.GetData().creditOutBonus[0], paid);
    }
}

// One scenario for the difficulty of bonus 1. The prize is the sum after the tested pick; an empty
// draw means that the pick must not ask for a random number at all.
struct DifficultyCase {
    std::vector<uint16_t> difficulty;
    std::vector<int32_t> before;  // boxes opened first (built-in order, stake 1)
    int32_t pick;
    std::optional<int32_t> draw;  // the [0, 100) draw, when one must happen
    bool ended;
    uint32_t prize;
};

class Bonus01DifficultyTest : public BonusTest, public ::testing::WithParamInterface<DifficultyCase> {};

// Once a box of 50 or more is open, or six boxes are, a prize box turns into the end box with the
// difficulty's chance.
TEST_P(Bonus01DifficultyTest, PrizeBoxMayTurnIntoTheEndBox) {
    const DifficultyCase& c = GetParam();
    config.bonusDificulty = c.difficulty;
    Load();
    ScriptedRandom script(rig.random);
    PushIdentity(script, 12);
    Start(1, 1, 1);
    for (int32_t box : c.before)
        ASSERT_EQ(machine.Bonus01Pick(box), 0);
    // Opening the earlier boxes must not have drawn anything either, or the draws meant for the
    // tested pick would be shifted.
    ASSERT_EQ(script.Remaining(), 0u);
    if (c.draw) script.Push(*c.draw);
    script.Push(0);  // must stay unused: no further draw is due
    ASSERT_EQ(machine.Bonus01Pick(c.pick), 0);
    EXPECT_EQ(script.Remaining(), 1u);
    EXPECT_EQ(Data().state == SlotState::BET, c.ended);
    EXPECT_EQ(Prize(), c.prize);
    // Turning a box is a swap, not an overwrite: the 20 of box 6 ends up in box 11, where the end
    // box was. The row keeps its twelve values.
    if (c.ended) {
        EXPECT_EQ(Data().bonusValuesRand[11],
                  Data().bonusValues[static_cast<std::size_t>(c.pick)] < 0 ? 20 : -1);
    }
}

// The end box comes when the draw is below the difficulty: 14 < 15 ends the game, 15 does not. Box
// 8 holds a 50 and box 6 a 20, so the spared pick gives 70. Boxes 0 to 5 add up to 34, and boxes 0
// to 4 to 24, which the pick raises to 44.
INSTANTIATE_TEST_SUITE_P(
    Cases, Bonus01DifficultyTest,
    ::testing::Values(DifficultyCase{{15}, {8}, 6, 14, true, 50},                 // a big box is open
                      DifficultyCase{{15}, {8}, 6, 15, false, 70},                //   the draw spares it
                      DifficultyCase{{15}, {0, 1, 2, 3, 4, 5}, 6, 14, true, 34},  // six boxes open
                      DifficultyCase{{15}, {0, 1, 2, 3, 4}, 6, std::nullopt, false, 44},  // only five
                      DifficultyCase{{0}, {8, 9}, 6, std::nullopt, false, 120}));         // no difficulty

TEST_F(BonusTest, Bonus01RefusesBadPositionsAndOpenedBoxes) {
    Load();
    Start(1, 1, 1);
    ASSERT_EQ(machine.Bonus01Pick(4), 0);
    const SlotData before = Data();
    const uint32_t prize = Prize();
    const std::size_t writes = rig.store.Writes();
    // Covers both sides of the range 0 to 11, a far value, and box 4, which is already open. None
    // of them may reveal, pay or store anything.
    for (int32_t pos : {-1, 12, 100, 4})
        EXPECT_EQ(machine.Bonus01Pick(pos), -1) << pos;
    EXPECT_EQ(Data().bonusValues, before.bonusValues);
    EXPECT_EQ(Data().bonusValuesRand, before.bonusValuesRand);
    EXPECT_EQ(Data().state, SlotState::BONUS1);
    EXPECT_EQ(Prize(), prize);
    EXPECT_EQ(rig.store.Writes(), writes);
}

// ---- Bonus 2 and 3: frogs ----------------------------------------------------------------------

TEST_F(BonusTest, Bonus02PaysStakeTimesTheFrog) {
    Load();
    LogCapture log;
    ScriptedRandom script(rig.random);
    PushIdentity(script, 5);
    Start(2, 3, 2);
    // The frogs are kept unscaled, unlike the boxes of bonus 1; bet and multiplier come in only
    // when the prize is paid.
    EXPECT_TRUE(log.Contains("Bonus 50 75 100 150 -1 "));
    EXPECT_EQ(machine.Bonus02Pick(5), -1);
    EXPECT_EQ(machine.Bonus02Pick(-1), -1);
    ASSERT_EQ(machine.Bonus02Pick(3), 0);
    // A single pick reveals all five frogs, not just the chosen one.
    EXPECT_EQ(First(Data().bonusValues, 5), (std::vector<int32_t>{50, 75, 100, 150, -1}));
    // 150 x bet 3 x multiplier 2.
    EXPECT_EQ(Prize(), 900u);
    EXPECT_EQ(rig.wallet.credit, 8900u);
    EXPECT_EQ(Data().creditOutBonus[1], 900);
    EXPECT_EQ(Data().state, SlotState::BET);
    EXPECT_EQ(StoredCredit(), 8900);
}

TEST_F(BonusTest, Bonus02BonusFrogLeadsIntoBonus03) {
    Load();
    ScriptedRandom script(rig.random);
    PushIdentity(script, 5);
    Start(2, 1, 1);
    // Picking the bonus frog starts bonus 3 within the same call, so the draws for its shuffle
    // must be queued before the pick.
    PushIdentity(script, 5);
    ASSERT_EQ(machine.Bonus02Pick(4), 0);
    EXPECT_EQ(Data().state, SlotState::BONUS3);
    EXPECT_EQ(Data().bonusCount[1], 1u);
    EXPECT_EQ(Data().bonusCount[2], 1u);
    EXPECT_EQ(Prize(), 0u);
    EXPECT_EQ(rig.wallet.credit, 8000u);
    EXPECT_EQ(First(Data().bonusValuesRand, 5), (std::vector<int32_t>{150, 200, 250, 500, 1000}));
    EXPECT_EQ(machine.Bonus02Pick(0), -1);  // bonus 2 is over
    ASSERT_EQ(machine.Bonus03Pick(4), 0);
    EXPECT_EQ(Prize(), 1000u);
    EXPECT_EQ(rig.wallet.credit, 9000u);
    EXPECT_EQ(Data().creditOutBonus[2], 1000);
    EXPECT_EQ(Data().state, SlotState::BET);
}

TEST_F(BonusTest, Bonus03UsesTheConfiguredPrizeList) {
    using List = std::vector<uint32_t>;
    // An empty list falls back to the built-in prizes, and a longer one is cut to its first five
    // entries. Picking frog 1 at bet 2 pays twice the second value, for example 2 x 200 = 400 for
    // the built-in list.
    for (const auto& [list, expected] :
         {std::pair{List{}, std::vector<int32_t>{150, 200, 250, 500, 1000}},
          std::pair{List{500, 200, 100, 50, 10}, std::vector<int32_t>{500, 200, 100, 50, 10}},
          std::pair{List{9, 8, 7, 6, 5, 4}, std::vector<int32_t>{9, 8, 7, 6, 5}}}) {
        Rig fresh;
        fresh.wallet.Init();
        SlotConfig conf = QuietConfig();
        conf.bonus3Prize = list;
        TestMachine m(fresh.random);
        ASSERT_EQ(m.Load(fresh.wallet, conf), 0);
        ScriptedRandom script(fresh.random);
        PushIdentity(script, 5);
        m.GetData().bet = 2;
        m.GetResult().Clear();
        m.GetResult().bonusMultiplier = 1;
        m.SetStateBonus(3);
        EXPECT_EQ(First(m.GetData().bonusValuesRand, 5), expected);
        EXPECT_EQ(m.Bonus03Pick(5), -1);
        EXPECT_EQ(m.Bonus03Pick(-1), -1);
        ASSERT_EQ(m.Bonus03Pick(1), 0);
        EXPECT_EQ(First(m.GetData().bonusValues, 5), expected);
        EXPECT_EQ(fresh.wallet.credit, 8000u + 2u * static_cast<uint32_t>(expected[1]));
    }
}

TEST(Bonus03Config, PrizeListShorterThanFiveIsRefused) {
    LogCapture log;
    SlotConfig conf = QuietConfig();
    // Four entries are one short of the five frogs. The refusal has to reach Load too, which
    // leaves the machine unloaded; adding a fifth entry makes the same configuration valid.
    conf.bonus3Prize = {500, 200, 100, 50};
    EXPECT_EQ(conf.Init(), -1);
    EXPECT_TRUE(log.Contains("Bonus 3 prize list too short"));
    Rig rig;
    TestMachine machine(rig.random);
    EXPECT_EQ(machine.Load(rig.wallet, conf), -1);
    EXPECT_FALSE(machine.IsLoaded());
    conf.bonus3Prize.push_back(10);
    EXPECT_EQ(conf.Init(), 0);
}

// With a difficulty, a picked 500 may turn into the 200 and a picked 1000 into the 250.
TEST_F(BonusTest, Bonus03DifficultySwapsTheTopPrizes) {
    struct Case {
        std::vector<uint32_t> list;
        int32_t pos;
        std::optional<int32_t> draw;
        int32_t paid;
        int32_t movedTo;  // where the picked value lies afterwards
    };
    // The difficulty is 7, so a draw of 6 swaps and a draw of 7 does not. In the first case the
    // 500 at position 0 trades places with the 200 at position 1, and 200 is paid. Picking a 200
    // makes no draw.
    for (const Case& c :
         {Case{{500, 200, 100, 50, 10}, 0, 6, 200, 1}, Case{{500, 200, 100, 50, 10}, 0, 7, 500, 0},
          Case{{}, 4, 6, 250, 2}, Case{{}, 4, 7, 1000, 4}, Case{{}, 1, std::nullopt, 200, 1}}) {
        Rig fresh;
        fresh.wallet.Init();
        SlotConfig conf = QuietConfig();
        conf.bonus3Prize = c.list;
        conf.bonusDificulty = {7, 0, 7};
        TestMachine m(fresh.random);
        ASSERT_EQ(m.Load(fresh.wallet, conf), 0);
        ScriptedRandom script(fresh.random);
        PushIdentity(script, 5);
        m.GetData().bet = 1;
        m.GetResult().Clear();
        m.GetResult().bonusMultiplier = 1;
        m.SetStateBonus(3);
        // Read before the pick, because the swap may move this value to another frog.
        const int32_t picked = m.GetData().bonusValuesRand[static_cast<std::size_t>(c.pos)];
        if (c.draw) script.Push(*c.draw);
        ASSERT_EQ(m.Bonus03Pick(c.pos), 0);
        EXPECT_EQ(script.Remaining(), 0u);
        EXPECT_EQ(m.GetData().bonusValues[static_cast<std::size_t>(c.pos)], c.paid);
        EXPECT_EQ(m.GetData().bonusValues[static_cast<std::size_t>(c.movedTo)], picked);
        EXPECT_EQ(fresh.wallet.credit, 8000u + static_cast<uint32_t>(c.paid));
    }
}

// ---- Bonus 4: roulette -------------------------------------------------------------------------

TEST_F(BonusTest, Bonus04FirstDrawChoosesTheRange) {
    Load();
    ScriptedRandom script(rig.random);
    int64_t paid = 0;
    // The rows sit on the borders of the first draw: 0 to 27 gives numbers up to 24, 28 to 54 up
    // to 17, 55 to 89 up to 10, and 90 to 99 up to 5. The second draw starts at zero, so 23 shows
    // as 24.
    for (auto [r, range, drawn] :
         {std::tuple{0, 24, 23}, std::tuple{27, 24, 0}, std::tuple{28, 17, 16}, std::tuple{54, 17, 3},
          std::tuple{55, 10, 9}, std::tuple{89, 10, 0}, std::tuple{90, 5, 4}, std::tuple{99, 5, 0}}) {
        SCOPED_TRACE(r);
        Start(4, 2, 1);
        script.Push({r, drawn});
        const std::size_t before = script.Draws().size();
        ASSERT_EQ(machine.Bonus04Pick(), 0);
        ASSERT_EQ(script.Draws().size(), before + 2);  // no difficulty, no repeat: two draws
        EXPECT_EQ(script.Draws().back().hi, range);
        EXPECT_EQ(Data().bonusValues[0], drawn + 1);
        // The shown number pays 70 per credit of bet: 24 at bet 2 gives 3360.
        EXPECT_EQ(Prize(), 2u * static_cast<uint32_t>(drawn + 1) * 70u);
        paid += Prize();
        EXPECT_EQ(Data().state, SlotState::BET);
    }
    EXPECT_EQ(Data().creditOutBonus[3], paid);
    // The rounds share one machine and wallet, so the totals are checked over all of them.
    EXPECT_EQ(rig.wallet.credit, 8000u + static_cast<uint32_t>(paid));
}

TEST_F(BonusTest, Bonus04DifficultyLowersTheNumber) {
    config.bonusDificulty = {0, 0, 0, 35};
    Load();
    ScriptedRandom script(rig.random);
    struct Case {
        int32_t v;
        int32_t draw;
        std::optional<std::pair<int32_t, int32_t>> redraw;  // (range, drawn)
        int32_t shown;
    };
    // Below 35 the number is lowered. 18 to 24 are drawn again from 1 to 14, and 11 to 17 from 1
    // to 8; smaller ones lose 2 but stop at 1, so 10 becomes 8 and 2 becomes 1. A draw of 35
    // leaves 24 alone.
    for (const Case& c :
         {Case{24, 34, std::pair{14, 13}, 14}, Case{18, 34, std::pair{14, 0}, 1},
          Case{17, 34, std::pair{8, 7}, 8}, Case{11, 34, std::pair{8, 0}, 1}, Case{10, 34, std::nullopt, 8},
          Case{3, 34, std::nullopt, 1}, Case{2, 34, std::nullopt, 1}, Case{1, 34, std::nullopt, 1},
          Case{24, 35, std::nullopt, 24}}) {
        SCOPED_TRACE(c.v);
        Start(4, 1, 1);
        script.Push({0, c.v - 1, c.draw});
        if (c.redraw) script.Push(c.redraw->second);
        ASSERT_EQ(machine.Bonus04Pick(), 0);
        EXPECT_EQ(script.Remaining(), 0u);
        if (c.redraw) {
            EXPECT_EQ(script.Draws().back().hi, c.redraw->first);
        }
        EXPECT_EQ(Data().bonusValues[0], c.shown);
    }
}

TEST_F(BonusTest, Bonus04RepeatTakesThePrizeBackAndTheSecondSpinShowsSixOrMore) {
    Load();
    ScriptedRandom script(rig.random);
    Start(4, 1, 1);
    script.Push({0, 2});  // 3
    ASSERT_EQ(machine.Bonus04Pick(), 0);
    EXPECT_EQ(Prize(), 210u);
    EXPECT_EQ(rig.wallet.credit, 8210u);
    // The repeat must take the 210 back out of the paid-out totals as well as the wallet, or the
    // statistics would count a prize the player no longer has.
    const int64_t outAfterSpin = Data().creditOut;
    const std::size_t writes = rig.store.Writes();

    ASSERT_EQ(machine.RepeatBonus4(), 0);
    // Stored at once, with the game waiting for its second spin, so a crash in between loses neither.
    EXPECT_GT(rig.store.Writes(), writes);
    EXPECT_EQ(StoredCredit(), 8000);
    EXPECT_EQ(Data().state, SlotState::BONUS4);
    EXPECT_EQ(rig.wallet.credit, 8000u);
    EXPECT_EQ(Data().creditOutBonus[3], 0);
    EXPECT_EQ(Data().creditOut, outAfterSpin - 210);
    EXPECT_EQ(Prize(), 0u);
    EXPECT_TRUE(Data().repetingBonus);

    LogCapture log;
    script.Push({0, 2, 0});  // 3 again, lifted to U[0, 10) + 6
    // The first spin showed that a 3 is kept normally; on the repeat it becomes 0 + 6 and pays 6 x
    // 70 = 420. The extra log entry marks the lifted number.
    ASSERT_EQ(machine.Bonus04Pick(), 0);
    EXPECT_EQ(script.Draws().back().hi, 10);
    EXPECT_EQ(Data().bonusValues[0], 6);
    EXPECT_EQ(Prize(), 420u);
    EXPECT_EQ(log.Count("repeting"), 2u);
    EXPECT_EQ(StoredCredit(), 8420);

    ASSERT_EQ(machine.RepeatBonus4(), 0);
    log.Clear();
    script.Push({0, 6});  // 7 stays 7
    ASSERT_EQ(machine.Bonus04Pick(), 0);
    EXPECT_EQ(Data().bonusValues[0], 7);
    EXPECT_EQ(log.Count("repeting"), 1u);
    EXPECT_EQ(script.Remaining(), 0u);
}

// ---- Bonus 5: die ------------------------------------------------------------------------------

TEST_F(BonusTest, Bonus05PaysTheDieTimesTheBonusPrizeOrTheLinePrize) {
    struct Case {
        uint32_t bonus5Prize;
        uint16_t bet;
        uint16_t multiplier;
        uint32_t slotPrize;
        int32_t die;
        uint32_t paid;
    };
    // With a bonus prize set, the die pays die x prize x bet x multiplier: 4 x 50 x 2 = 400. With
    // 0 the line prize is used and the die counts one less: (3 - 1) x 25 x 2 = 100, so a 1 pays
    // nothing.
    for (const Case& c : {Case{50, 2, 1, 0, 4, 400}, Case{50, 1, 2, 0, 6, 600}, Case{0, 2, 1, 25, 3, 100},
                          Case{0, 2, 1, 25, 1, 0}}) {
        Rig fresh;
        fresh.wallet.Init();
        SlotConfig conf = QuietConfig();
        conf.bonus5Prize = c.bonus5Prize;
        TestMachine m(fresh.random);
        ASSERT_EQ(m.Load(fresh.wallet, conf), 0);
        ScriptedRandom script(fresh.random);
        m.GetData().bet = c.bet;
        m.GetData().repetingBonus = false;
        m.GetResult().Clear();
        m.GetResult().bonusMultiplier = c.multiplier;
        m.GetResult().slotPrize = c.slotPrize;
        m.SetStateBonus(5);
        script.Push(c.die - 1);
        ASSERT_EQ(m.Bonus05Pick(), 0);
        EXPECT_EQ(m.GetData().bonusValues[0], c.die);
        EXPECT_EQ(m.GetResult().bonusPrize, c.paid);
        EXPECT_EQ(fresh.wallet.credit, 8000u + c.paid);
        EXPECT_EQ(m.GetData().creditOutBonus[4], c.paid);
        EXPECT_EQ(m.GetData().state, SlotState::BET);
    }
}

TEST_F(BonusTest, Bonus05DifficultyLowersTheDie) {
    config.bonusDificulty = {0, 0, 0, 0, 10};
    config.bonus5Prize = 50;
    Load();
    ScriptedRandom script(rig.random);
    struct Case {
        int32_t die;
        int32_t draw;
        std::optional<std::pair<int32_t, int32_t>> redraw;
        int32_t shown;
    };
    // Draws below 10 lower the die. A 5 is thrown again from 1 to 3 and a 6 from 1 to 4, while
    // smaller values drop by one and stop at 1. A draw of 10 spares the 6.
    for (const Case& c :
         {Case{5, 9, std::pair{3, 0}, 1}, Case{6, 9, std::pair{4, 3}, 4}, Case{4, 9, std::nullopt, 3},
          Case{2, 9, std::nullopt, 1}, Case{1, 9, std::nullopt, 1}, Case{6, 10, std::nullopt, 6}}) {
        SCOPED_TRACE(c.die);
        Start(5, 1, 1);
        script.Push({c.die - 1, c.draw});
        if (c.redraw) script.Push(c.redraw->second);
        ASSERT_EQ(machine.Bonus05Pick(), 0);
        EXPECT_EQ(script.Remaining(), 0u);
        if (c.redraw) {
            EXPECT_EQ(script.Draws().back().hi, c.redraw->first);
        }
        EXPECT_EQ(Data().bonusValues[0], c.shown);
        EXPECT_EQ(Prize(), 50u * static_cast<uint32_t>(c.shown));
    }
}

TEST_F(BonusTest, Bonus05RepeatNeverKeepsAOne) {
    config.bonus5Prize = 50;
    Load();
    ScriptedRandom script(rig.random);
    Start(5, 1, 1);
    // An ordinary throw may show a 1 and pays 50 for it; the same draw on the repeat below must
    // not.
    script.Push(0);
    ASSERT_EQ(machine.Bonus05Pick(), 0);
    EXPECT_EQ(rig.wallet.credit, 8050u);
    ASSERT_EQ(machine.RepeatBonus5(), 0);
    EXPECT_EQ(Data().state, SlotState::BONUS5);
    EXPECT_EQ(rig.wallet.credit, 8000u);
    EXPECT_EQ(Data().creditOutBonus[4], 0);
    EXPECT_TRUE(Data().repetingBonus);
    LogCapture log;
    script.Push({0, 3});  // a 1 again, made U[0, 4) + 2
    ASSERT_EQ(machine.Bonus05Pick(), 0);
    EXPECT_EQ(script.Draws().back().hi, 4);
    EXPECT_EQ(Data().bonusValues[0], 5);
    EXPECT_EQ(Prize(), 250u);
    EXPECT_EQ(rig.wallet.credit, 8250u);
    EXPECT_EQ(log.Count("repeting"), 1u);
}

// ---- Bonus 6 and 7 -----------------------------------------------------------------------------

TEST_F(BonusTest, Bonus06DigitsNeverShowATensZero) {
    struct Case {
        std::vector<uint16_t> difficulty;
        // The difficulty draw comes before the tens are drawn again, and it happens only when a
        // difficulty is set and the hundreds digit is above 0.
        std::vector<int32_t> draws;  // r, h, t, u, [difficulty], [tens again...]
        int32_t hRange;
        std::array<int32_t, 3> shown;
    };
    // The first draw picks the hundreds: below 20 from 0 to 5, from 20 to 49 from 0 to 3, and from
    // 50 on from 1 to 3. A tens digit of 0 is drawn again until it is not 0, so 3 0 1 becomes 3 7
    // 1. Below the difficulty of 25 the hundreds lose 2 but stop at 0: 455 becomes 255, and 155
    // becomes 055.
    for (const Case& c : {Case{{}, {19, 5, 3, 4}, 6, {5, 3, 4}}, Case{{}, {20, 3, 0, 1, 0, 7}, 4, {3, 7, 1}},
                          Case{{}, {49, 0, 9, 9}, 4, {0, 9, 9}}, Case{{}, {50, 0, 1, 0}, 3, {1, 1, 0}},
                          Case{{}, {19, 5, 9, 9}, 6, {5, 9, 9}}, Case{{}, {20, 0, 0, 0, 1}, 4, {0, 1, 0}},
                          Case{{0, 0, 0, 0, 0, 25}, {0, 4, 5, 5, 24}, 6, {2, 5, 5}},
                          Case{{0, 0, 0, 0, 0, 25}, {0, 1, 5, 5, 24}, 6, {0, 5, 5}},
                          Case{{0, 0, 0, 0, 0, 25}, {0, 2, 0, 5, 24, 3}, 6, {0, 3, 5}},
                          Case{{0, 0, 0, 0, 0, 25}, {0, 4, 5, 5, 25}, 6, {4, 5, 5}},
                          Case{{0, 0, 0, 0, 0, 25}, {0, 0, 5, 5}, 6, {0, 5, 5}}}) {
        Rig fresh;
        fresh.wallet.Init();
        SlotConfig conf = QuietConfig();
        conf.bonusDificulty = c.difficulty;
        TestMachine m(fresh.random);
        ASSERT_EQ(m.Load(fresh.wallet, conf), 0);
        ScriptedRandom script(fresh.random);
        m.GetData().bet = 2;
        m.GetResult().Clear();
        m.GetResult().bonusMultiplier = 1;
        m.SetStateBonus(6);
        for (int32_t d : c.draws)
            script.Push(d);
        ASSERT_EQ(m.Bonus06Pick(), 0);
        EXPECT_EQ(script.Remaining(), 0u);
        // Entry 1 is the draw for the hundreds digit, right after the one that chose its range.
        EXPECT_EQ(script.Draws()[1].hi, c.hRange);
        const auto& v = m.GetData().bonusValues;
        EXPECT_EQ((std::array<int32_t, 3>{v[0], v[1], v[2]}), c.shown);
        // The three digits are read as one number and paid per credit of bet: 5 3 4 at bet 2 pays
        // 1068.
        const auto paid = static_cast<uint32_t>(2 * (100 * c.shown[0] + 10 * c.shown[1] + c.shown[2]));
        EXPECT_EQ(m.GetResult().bonusPrize, paid);
        EXPECT_EQ(fresh.wallet.credit, 8000u + paid);
        EXPECT_EQ(m.GetData().creditOutBonus[5], paid);
        EXPECT_EQ(m.GetData().state, SlotState::BET);
    }
}

TEST_F(BonusTest, Bonus07RevealsTheMultipliedValue) {
    Load();
    ScriptedRandom script(rig.random);
    // The rows fit (5 + drawn) x 10 x multiplier + 50: a draw of 23 at multiplier 2 gives 28 x 20
    // + 50 = 610. The revealed value already contains the multiplier, so the prize is just bet x
    // value.
    for (auto [multiplier, drawn, value] :
         {std::tuple{1, 0, 100}, std::tuple{1, 23, 330}, std::tuple{2, 0, 150}, std::tuple{2, 23, 610},
          std::tuple{3, 23, 890}}) {
        Start(7, 2, static_cast<uint16_t>(multiplier));
        // The wallet carries over from round to round, so the payment is measured against the
        // credit before this pick.
        const uint32_t credit = rig.wallet.credit;
        script.Push(drawn);
        ASSERT_EQ(machine.Bonus07Pick(), 0);
        EXPECT_EQ(script.Draws().back().hi, 24);
        EXPECT_EQ(Data().bonusValues[0], value);
        EXPECT_EQ(Prize(), 2u * static_cast<uint32_t>(value));
        EXPECT_EQ(rig.wallet.credit, credit + Prize());
        EXPECT_EQ(Data().state, SlotState::BET);
    }
}

// ---- Bonus 8: races ----------------------------------------------------------------------------

class Bonus08Test : public BonusTest {
  protected:
    void SetUp() override {
        BonusTest::SetUp();
        // Records each request for a table, so tests can check which race the machine asks for.
        // The callback uses this fixture, which outlives its machine member.
        config.bonus8CreateTable = [this](int32_t bet, int32_t multiply, int32_t pass) {
            calls.push_back({bet, multiply, pass});
            return Table(bet, multiply, pass);
        };
    }
    static SlotConfig::Bonus8Prizes Table(int32_t bet, int32_t multiply, int32_t pass) {
        // Adding pass to the first three prizes makes the tables of two races differ, so a table
        // left over from the previous race is noticed. Places 3 and 4 pay small fixed amounts.
        return {bet * multiply * 50 + pass, bet * multiply * 20 + pass, bet * multiply * 10 + pass, 2, 1};
    }
    std::vector<std::array<int32_t, 3>> calls;
};

TEST_F(Bonus08Test, StartLoadsTheFirstRaceTable) {
    Load();
    // Slot 5 counts the races run. A stale value is planted to show that a new game starts again
    // from race 0.
    Data().bonusValuesRand[5] = 9;
    Start(8, 3, 2);
    EXPECT_EQ(Data().state, SlotState::BONUS8);
    EXPECT_EQ(Data().bonusCount[7], 1u);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (std::array<int32_t, 3>{3, 2, 0}));
    EXPECT_EQ(First(Data().bonusValuesRand, 6), (std::vector<int32_t>{300, 120, 60, 2, 1, 0}));
}

struct RaceCase {
    int32_t race;  // races run before
    std::vector<int32_t> draws;
    int32_t place;
};

class Bonus08RaceTest : public Bonus08Test, public ::testing::WithParamInterface<RaceCase> {};

// The first race is nearly always won, the fifth rarely, the sixth never.
TEST_P(Bonus08RaceTest, PlaceFollowsTheRaceNumber) {
    const RaceCase& c = GetParam();
    Load();
    Start(8, 1, 1);
    // Sets the counter directly instead of playing the earlier races, so that the tilt of one race
    // is tested alone.
    Data().bonusValuesRand[5] = c.race;
    // Copied before the pick, which pays from this table and then replaces it with the one for the
    // next race.
    const std::vector<int32_t> prizes = First(Data().bonusValuesRand, 5);
    ScriptedRandom script(rig.random);
    for (int32_t d : c.draws)
        script.Push(d);
    ASSERT_EQ(machine.Bonus08Pick(), 0);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(script.Draws().size(), c.draws.size());
    EXPECT_EQ(Data().bonusValues[0], c.place);
    EXPECT_EQ(Data().bonusValues[1], prizes[static_cast<std::size_t>(c.place)]);
    EXPECT_EQ(Data().bonusValuesRand[5], c.race + 1);
    // The next table is requested even when the race was lost and the game is over.
    EXPECT_EQ(calls.back(), (std::array<int32_t, 3>{1, 1, c.race + 1}));
    const SlotConfig::Bonus8Prizes next = Table(1, 1, c.race + 1);
    EXPECT_EQ(First(Data().bonusValuesRand, 5), std::vector<int32_t>(next.begin(), next.end()));
    // Places 0 to 2 keep the game going; places 3 and 4 end it.
    EXPECT_EQ(Data().state, c.place > 2 ? SlotState::BET : SlotState::BONUS8);
}

// In race 0 a losing 3 or 4 is drawn again up to twice, and the third draw stands. Races 1 and 3
// take the first draw. In race 4 a winning place is drawn again once. In race 5 a winning place is
// replaced by 3 plus a draw of 0 or 1, so 2 then 0 gives place 3.
INSTANTIATE_TEST_SUITE_P(Tilt, Bonus08RaceTest,
                         ::testing::Values(RaceCase{0, {1}, 1}, RaceCase{0, {3, 2}, 2},
                                           RaceCase{0, {4, 3, 0}, 0}, RaceCase{0, {3, 4, 3}, 3},
                                           RaceCase{1, {4}, 4}, RaceCase{3, {0}, 0}, RaceCase{4, {3}, 3},
                                           RaceCase{4, {1, 2}, 2}, RaceCase{4, {0, 4}, 4},
                                           RaceCase{5, {4}, 4}, RaceCase{5, {2, 0}, 3},
                                           RaceCase{5, {0, 1}, 4}));

// Each race pays at once and is stored at once: leaving after a race must not lose its prize.
TEST_F(Bonus08Test, EveryRaceIsPaidAndStored) {
    Load();
    Start(8, 2, 1);
    ScriptedRandom script(rig.random);
    uint32_t total = 0;
    for (int32_t place : {0, 1, 2, 3}) {
        // Read before the pick, since the table changes with each race. The four prizes are 100,
        // 41, 22 and 2; the last race ends the game but still pays its 2.
        const int32_t prize = Data().bonusValuesRand[static_cast<std::size_t>(place)];
        script.Push(place);
        ASSERT_EQ(machine.Bonus08Pick(), 0);
        total += static_cast<uint32_t>(prize);
        EXPECT_EQ(rig.wallet.credit, 8000u + total);
        EXPECT_EQ(StoredCredit(), static_cast<int32_t>(8000u + total));
        EXPECT_EQ(Prize(), total);
        EXPECT_EQ(Data().creditOutBonus[7], total);
    }
    EXPECT_EQ(Data().state, SlotState::BET);
}

TEST_F(Bonus08Test, GamesNeverRunMoreThanSixRaces) {
    Load();
    rig.random.Seed(8);
    int sixRaceGames = 0;
    for (int game = 0; game < 2000; ++game) {
        Start(8, 1, 1);
        const uint32_t credit = rig.wallet.credit;
        int races = 0;
        while (Data().state == SlotState::BONUS8) {
            ASSERT_EQ(machine.Bonus08Pick(), 0);
            // The sixth race cannot be won, so this bound also keeps the loop finite if that rule
            // breaks.
            ASSERT_LE(++races, 6);
        }
        const int32_t place = Data().bonusValues[0];
        EXPECT_TRUE(place == 3 || place == 4) << place;
        EXPECT_EQ(rig.wallet.credit, credit + Prize());
        if (races == 6) ++sixRaceGames;
    }
    // With five equally likely places, the tilt gives 0.936 x 0.6 x 0.6 x 0.6 x 0.36, about 0.073,
    // or some 146 of 2000 games. The bounds leave wide room on both sides.
    EXPECT_GT(sixRaceGames, 80);  // about 7 in 100 games win five races
    EXPECT_LT(sixRaceGames, 220);
}

TEST_F(BonusTest, Bonus08WithoutARaceTableReturnsMinusTwo) {
    Load();
    Start(8, 1, 1);
    EXPECT_EQ(Data().state, SlotState::BONUS8);
    // Distinct from the -1 of a refused pick: the state is right, but there is no table to pay
    // from. The game stays in its state and the wallet is untouched.
    EXPECT_EQ(machine.Bonus08Pick(), -2);
    EXPECT_EQ(Data().state, SlotState::BONUS8);
    EXPECT_EQ(rig.wallet.credit, 8000u);
}

}  // namespace
