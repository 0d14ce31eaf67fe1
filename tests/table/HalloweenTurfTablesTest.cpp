#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "TableRig.h"
#include "bar/ButtonsCtrl.h"
#include "engine/SlotMachine.h"
#include "machines/ForcedHand.h"
#include "menu/MenuCtrl.h"
#include "platform/ScriptedRandom.h"
#include "reels/SlotCtrl.h"
#include "scene/Button.h"
#include "scene/Node.h"
#include "scene/Text.h"
#include "support/EngineRig.h"
#include "table/Game03Ctrl.h"
#include "table/Game04Ctrl.h"
#include "table/GameSinucaScene.h"
#include "table/GameTurfeScene.h"

namespace {

constexpr float kFrame = 0.01f;

// No line, column or anywhere prize: neighbouring reels at either end share no icon, every icon
// shows at most twice.
const Rows kHalloweenLosing = {{{0, 3, 6, 9, 2}, {1, 4, 7, 0, 3}, {2, 5, 8, 1, 4}}};
// The same for the Turf machine (its middle row never repeats the cells above and below).
const Rows kTurfLosing = {{{0, 3, 6, 2, 5}, {1, 4, 0, 3, 6}, {2, 5, 1, 4, 0}}};

// Scripts the next grid of the Turf machine, which draws each reel's top, bottom, then middle cell.
void ScriptTurfGrid(ScriptedRandom& script, const SlotConfig& config, const Rows& rows) {
    for (std::size_t reel = 0; reel < 5; ++reel)
        for (std::size_t row : {0u, 2u, 1u})
            script.Push(DrawFor(config, rows[row][reel]));
}

// A table scene loaded in the rig, with the helpers its tests share.
template <class Ctrl>
struct TableUnderTest {
    explicit TableUnderTest(TableRig& r, const char* scene) : rig(r) {
        GameSinucaScene::Register(rig.driver.Manager());
        GameTurfeScene::Register(rig.driver.Manager());
        rig.driver.Load(scene);
        rig.driver.Step();
        table = rig.driver.Root().template GetComponentInChildren<Ctrl>();
    }
    bool Press(int32_t id) { return rig.driver.Press("table/buttons/button" + std::to_string(id)); }
    // Plays a hand on `rows`; the payout-control draws that follow the grid all keep the prize.
    void Play(const Rows& rows) {
        ScriptedRandom script(rig.random);
        const SlotConfig& config = table->slot->GetConfig();
        if (config.shuffleMode == SlotShuffle::NOT_REPEAT) {
            ScriptTurfGrid(script, config, rows);
        } else {
            ScriptGrid(script, config, rows);
        }
        for (int32_t i = 0; i < 8; ++i)
            script.Push(99);
        ASSERT_TRUE(Press(4));
    }
    template <class Done>
    float StepUntil(Done done, float limit = 30.0f) {
        return rig.StepUntil(done, limit, kFrame);
    }
    std::string Label(int32_t id) const {
        return table->buttonsCtrl->btLabels[static_cast<std::size_t>(id)]->text;
    }

    TableRig& rig;
    Ctrl* table = nullptr;
};

using Halloween = TableUnderTest<Game03Ctrl>;
using Turf = TableUnderTest<Game04Ctrl>;
using AnyTable = TableUnderTest<GameTableCtrl>;

// Plays the race screen (child 6 of the Turf bonus holder) to its end: backs horse 1 in every race
// until the bonus game is over and the screen has closed; the seconds it took.
float RunTheRaces(TableRig& rig, Game04Ctrl& table) {
    const Node& race = table.bonusHolder->Child(6);
    SlotMachine& slot = *table.slot;
    float t = 0.0f;
    while (t < 6 * 25.0f && (slot.GetData().state != SlotState::BET || race.ActiveSelf())) {
        rig.driver.Press("table/buttons/button0");  // refused while a race runs
        rig.driver.Step(1, kFrame);
        t += kFrame;
    }
    return t;
}

// ---- Halloween ---------------------------------------------------------------------------------

TEST(Game03Ctrl, ThreeJackpotsDimmedUntilBetMaxAndTheLanguagesSeparator) {
    const struct {
        int32_t language;
        const char* jackpots[3];
    } cases[] = {{0, {"1000.00", "700.00", "300.00"}}, {1, {"1000,00", "700,00", "300,00"}}};
    for (const auto& c : cases) {
        TableRig rig;
        Language::SetOverride(c.language);
        Halloween h(rig, GameSinucaScene::NAME);
        ASSERT_NE(h.table, nullptr);
        for (std::size_t k = 0; k < 3; ++k) {
            ASSERT_NE(h.table->txtJackpots[k], nullptr);
            EXPECT_EQ(h.table->txtJackpots[k]->text, c.jackpots[k]);
            EXPECT_FLOAT_EQ(h.table->txtJackpots[k]->color.a, 0.56f);  // bet 1: none can be won
        }
        EXPECT_EQ(h.table->bonusHolder->ChildCount(), 5);
        ASSERT_TRUE(h.Press(1));
        for (Text* text : h.table->txtJackpots)
            EXPECT_EQ(text->color, (Color{1, 1, 1, 1}));
    }
}

TEST(Game03Ctrl, FlatBetButtonsWriteTheMachineDataAndCycle) {
    TableRig rig;
    Halloween h(rig, GameSinucaScene::NAME);
    SlotData& data = h.table->slot->GetData();
    const SlotConfig& config = h.table->slot->GetConfig();
    ASSERT_TRUE(h.Press(3));  // all 25 lines bet: the count starts again at 1
    EXPECT_EQ(data.lines, 1);
    ASSERT_TRUE(h.Press(1));
    EXPECT_EQ(data.bet, config.betMax);
    EXPECT_EQ(data.lines, config.GetLineMax());
    EXPECT_EQ(h.table->txtBet->text, "10");
    EXPECT_EQ(h.table->txtBetTotal->text, std::to_string(h.table->slot->GetPrice()));
    ASSERT_TRUE(h.Press(2));  // above the maximum: back to 1
    EXPECT_EQ(data.bet, 1);
    EXPECT_EQ(h.table->txtBet->text, "1");
}

TEST(Game03Ctrl, OneJackpotCountThenAllThreeRefreshedAndThePrizeKeptWhilePaying) {
    TableRig rig;
    Halloween h(rig, GameSinucaScene::NAME);
    SlotMachine& slot = *h.table->slot;
    ASSERT_TRUE(h.Press(1));
    SlotData& data = slot.GetData();
    data.jackpot[1] = 12345600;  // jackpot 2 has grown to 1234.56
    Rows jackpot2 = kHalloweenLosing;
    jackpot2[1] = {1, 1, 1, 1, 1};  // five of icon 1: jackpot 2
    jackpot2[2][3] = 5;
    h.Play(jackpot2);
    const std::array<std::string, 3> before = {h.table->txtJackpots[0]->text, h.table->txtJackpots[1]->text,
                                               h.table->txtJackpots[2]->text};
    EXPECT_EQ(before[1], "1234.56");
    const SlotResult& result = slot.GetResult();
    ASSERT_EQ(result.jackpotPrizeId, 2);
    h.StepUntil([&] { return h.table->jackpotWinObj->ActiveSelf(); });
    EXPECT_EQ(h.table->txtJackpotWin->text, h.table->JackpotString(result.jackpotPrize));
    h.StepUntil([&] { return h.Label(4) == "TAKE"; });
    EXPECT_EQ(h.table->txtJackpots[1]->text, before[1]);  // not refreshed during the count
    ASSERT_TRUE(h.Press(4));
    h.StepUntil([&] { return !h.table->jackpotWinObj->ActiveSelf(); });
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(h.table->txtJackpots[k]->text, h.table->JackpotString(data.jackpot[k] / 100)) << k;
    EXPECT_EQ(h.table->txtJackpots[1]->text, "700.00");  // the won one, back at its minimum

    // Then the line prize: credit and paid count up, the prize text keeps the whole prize.
    h.StepUntil([&] { return !h.table->txtPaid->text.empty(); });
    EXPECT_EQ(h.table->txtPaid->text.rfind("PAID: ", 0), 0u);
    EXPECT_EQ(h.table->txtPrize->text, std::to_string(result.GetPrize()));
    ASSERT_TRUE(h.Press(4));
    h.StepUntil([&] { return !h.table->animating; });
    EXPECT_EQ(h.table->txtCredit->text, std::to_string(slot.GetCredit()));
    EXPECT_EQ(h.table->txtPaid->text, "PAID: " + std::to_string(result.GetPrize()));
}

// ---- Turf --------------------------------------------------------------------------------------

TEST(Game04Ctrl, JackpotStringWithAThousandsDotAndADecimalComma) {
    Game04Ctrl ctrl;
    const std::pair<uint32_t, const char*> cases[] = {
        {123456, "1.234,56"}, {99999, "999,99"}, {100000, "1.000,00"},      {999, "9,99"},
        {0, "0,00"},          {5, "0,05"},       {123456700, "1234.567,00"} /* the dot goes in once only */};
    for (auto [value, text] : cases)
        EXPECT_EQ(ctrl.JackpotString(value), text) << value;
}

// One winning line per entry: {icon, count}.
SlotResult Winning(std::initializer_list<std::pair<uint8_t, uint8_t>> wins) {
    SlotResult result;
    result.Clear();
    result.betLines = 20;
    std::size_t i = 0;
    for (auto [icon, count] : wins) {
        result.lines[i].hasPrize = true;
        result.lines[i].icon = icon;
        result.lines[i].iconCount = count;
        i += 3;
    }
    return result;
}

TEST(Game04Ctrl, PrizeSoundByTheLongestRunThenTheHighestIcon) {
    const struct {
        SlotResult result;
        int32_t sound;
    } cases[] = {
        {Winning({{6, 3}}), 20},          // the same clip as the race trigger
        {Winning({{4, 2}}), 19},          // a run of two is off the table
        {Winning({{2, 5}, {6, 4}}), 2},   // the longer run wins before the icon id
        {Winning({{1, 4}, {3, 4}}), 10},  // then the highest icon
        {Winning({{0, 5}}), 0},          {Winning({}), 19},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Game04Ctrl::getSoundId(c.result), c.sound);
    // A winning line beyond the bet lines does not count.
    SlotResult outside = Winning({{0, 5}});
    outside.betLines = 0;
    EXPECT_EQ(Game04Ctrl::getSoundId(outside), 19);
}

TEST(Game04Ctrl, OneGreenJackpotAndTheMessageLineBeforeDuringAndAfterAHand) {
    TableRig rig;
    Turf t(rig, GameTurfeScene::NAME);
    ASSERT_NE(t.table, nullptr);
    EXPECT_EQ(t.table->txtJackpot->text, "1.000,00");
    EXPECT_EQ(t.table->txtJackpot->color, (Color{0, 1, 0, 1}));  // all lines bet: open
    EXPECT_FALSE(t.table->goBonus->ActiveSelf());
    Text& message = *t.table->txtMessage;
    struct Seen {
        std::string text;
        Color color;
        float at;
    };
    std::vector<Seen> seen;
    float clock = 0.0f;
    auto watch = [&](float seconds) {
        for (float s = 0.0f; s < seconds; s += kFrame) {
            t.rig.driver.Step(1, kFrame);
            clock += kFrame;
            if (seen.empty() || seen.back().text != message.text)
                seen.push_back({message.text, message.color, clock});
        }
    };
    watch(3.2f);
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0].text, "APERTE TABELA");  // first at scene start
    EXPECT_EQ(seen[0].color, (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(seen[1].text, "APERTE JOGAR");
    EXPECT_EQ(seen[1].color, (Color{0, 1, 0, 1}));
    EXPECT_NEAR(seen[1].at - seen[0].at, 1.5f, 2 * kFrame);
    EXPECT_EQ(seen[2].text, "APERTE TABELA");

    // A hand with three of icon 4 on the middle line (2 credits).
    seen.clear();
    Rows win = kTurfLosing;
    win[1] = {4, 4, 4, 3, 6};
    t.Play(win);
    watch(0.02f);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().text, "BOA SORTE!");
    EXPECT_EQ(t.table->messageMode, 1);
    t.StepUntil([&] { return !t.table->slotCtrl->IsSpinning(); });
    ASSERT_EQ(t.table->slot->GetResult().GetPrize(), 2u);
    watch(0.02f);
    EXPECT_EQ(seen.back().text, "CRÉDITOS 2");
    EXPECT_EQ(seen.back().color, (Color{1, 0.92156863f, 0.015686275f, 1}));
    t.StepUntil([&] { return !t.table->animating; });
    EXPECT_EQ(t.table->messageMode, 0);
    seen.clear();
    watch(0.02f);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().text, "APERTE JOGAR");  // first after a hand

    // A hand without prize goes 0 -> 1 -> 0 without the prize message.
    seen.clear();
    t.Play(kTurfLosing);
    t.StepUntil([&] { return !t.table->animating; });
    watch(0.02f);
    EXPECT_EQ(t.table->slot->GetResult().GetPrize(), 0u);
    for (const Seen& s : seen)
        EXPECT_NE(s.text.rfind("CRÉDITOS", 0), 0u) << s.text;
    EXPECT_EQ(seen.back().text, "APERTE JOGAR");
}

TEST(Game04Ctrl, TheAnnouncementShowsAtTheFourthTickAndTheScreenOpensAfterIt) {
    TableRig rig;
    Turf t(rig, GameTurfeScene::NAME);
    SlotMachine& slot = *t.table->slot;
    ASSERT_TRUE(ForcedHand::PrepareBonus(slot, 8));
    ASSERT_TRUE(t.Press(4));
    EXPECT_EQ(slot.GetData().state, SlotState::BONUS8);
    t.StepUntil([&] { return !t.table->slotCtrl->IsSpinning(); });
    // The race trigger's own prize clip.
    const auto shots = rig.OneShots();
    EXPECT_NE(std::find(shots.begin(), shots.end(), "once g4_sndPrizes20 1.00"), shots.end());
    const float shown = t.StepUntil([&] { return t.table->goBonus->ActiveSelf(); }, 2.0f);
    EXPECT_NEAR(shown, 4 * GameTableCtrl::PRIZE_TICK, 0.05f);
    // The rest of the prize display, then 2.1 s of announcement before the race screen opens.
    // Each of the 6 + 21 waits ends on the first frame at or after its time: up to a frame late.
    const float open = t.StepUntil([&] { return !t.table->goBonus->ActiveSelf(); }, 5.0f);
    EXPECT_GE(open, 6 * GameTableCtrl::PRIZE_TICK + 2.1f - kFrame);
    EXPECT_LE(open, 6 * GameTableCtrl::PRIZE_TICK + 2.1f + 28 * kFrame);
    EXPECT_TRUE(t.table->bonusHolder->Child(6).ActiveSelf());
    EXPECT_EQ(slot.GetData().state, SlotState::BONUS8);
    RunTheRaces(rig, *t.table);
    EXPECT_EQ(slot.GetData().state, SlotState::BET);
    t.StepUntil([&] { return !t.table->animating; });
    EXPECT_EQ(t.table->txtCredit->text, std::to_string(slot.GetCredit()));
}

TEST(Game04Ctrl, AFastStopBringsTheFirstThreeReelsDownSilently) {
    TableRig rig;
    Turf t(rig, GameTurfeScene::NAME);
    t.Play(kTurfLosing);
    ASSERT_TRUE(t.Press(4));  // fast stop
    t.StepUntil([&] { return !t.table->slotCtrl->IsSpinning(); });
    const auto shots = rig.OneShots();
    EXPECT_EQ(std::count(shots.begin(), shots.end(), "once g4_sndRolStop0 0.35"), 1);
    EXPECT_EQ(std::count(shots.begin(), shots.end(), "once g4_sndRolStop0 1.00"), 1);
}

// ---- Both ----------------------------------------------------------------------------------------

TEST(HalloweenAndTurfTables, SimulatorModePlaysTheMachinesTargetAndPrintsItsReport) {
    const struct {
        const char* scene;
        int64_t target;
        int32_t bet;
        const char* start;  // how the output starts after the run
        const char* inside;
    } cases[] = {
        {GameSinucaScene::NAME, 2000000, 2, "SIMULATOR. Wait 2000000 hands on bet 2\n2000000 ", " bnGone "},
        // The Turf list replaces the header after the first report, with a detail block after it.
        {GameTurfeScene::NAME, 4000000, 10, "4000000 ", "\n WithPrirze "},
    };
    GameTableCtrl::simulatorOption = true;
    for (const auto& c : cases) {
        TableRig rig;
        AnyTable any(rig, c.scene);
        GameTableCtrl* table = any.table;
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(table->slot->IsSimulator());
        SlotData& data = table->slot->GetData();
        data.hands = c.target - 20;
        table->OnButtonClick(4);
        rig.driver.StepSeconds(0.1f);
        EXPECT_FALSE(table->Simulator().simRunning);
        EXPECT_EQ(data.hands, c.target);
        EXPECT_EQ(data.bet, c.bet);
        const std::string& out = table->Simulator().txtSimulator->text;
        EXPECT_EQ(out.rfind(c.start, 0), 0u) << out;
        EXPECT_NE(out.find(c.inside), std::string::npos) << out;
        EXPECT_TRUE(out.ends_with("\nEND.")) << out;
    }
    GameTableCtrl::simulatorOption = false;
}

}  // namespace

namespace {

TEST(HalloweenAndTurfTables, TheMenuTilesOpenTheTablesAndTheExitComesBackSilently) {
    TableRig rig;
    MenuCtrl::Register(rig.driver.Manager());
    GameSinucaScene::Register(rig.driver.Manager());
    GameTurfeScene::Register(rig.driver.Manager());
    const std::pair<const char*, const char*> tiles[] = {{"menu/mainMenu/games/game2", GameSinucaScene::NAME},
                                                         {"menu/mainMenu/games/game3", GameTurfeScene::NAME}};
    for (auto [tile, scene] : tiles) {
        rig.driver.Load(MenuCtrl::SCENE);
        rig.driver.Step();
        ASSERT_TRUE(rig.driver.Press(tile));
        rig.driver.Step(2);
        ASSERT_EQ(rig.driver.Manager().CurrentScene(), scene);
        auto* table = rig.driver.Root().GetComponentInChildren<GameTableCtrl>();
        ASSERT_NE(table, nullptr);
        ASSERT_NE(table->slot, nullptr);
        EXPECT_EQ(table->buttonsCtrl->btLabels[4]->text, "PLAY");
        rig.driver.Audio().Clear();
        ASSERT_TRUE(rig.driver.Press("table/buttons/exit"));
        rig.driver.Step();
        EXPECT_EQ(rig.driver.Manager().CurrentScene(), MenuCtrl::SCENE);
        EXPECT_TRUE(rig.OneShots().empty()) << scene;
    }
}

}  // namespace

namespace {

TEST(HalloweenAndTurfTables, ABonusLeftForTheMenuBeforeItsScreenIsPlayedOnReturn) {
    TableRig rig;
    MenuCtrl::Register(rig.driver.Manager());
    Turf t(rig, GameTurfeScene::NAME);
    SlotMachine& slot = *t.table->slot;
    ASSERT_TRUE(ForcedHand::PrepareBonus(slot, 8));
    ASSERT_TRUE(t.Press(4));
    t.StepUntil([&] { return t.table->goBonus->ActiveSelf(); });
    ASSERT_TRUE(rig.driver.Press("table/buttons/exit"));  // during the announcement
    rig.driver.Step();
    ASSERT_EQ(rig.driver.Manager().CurrentScene(), MenuCtrl::SCENE);
    ASSERT_EQ(slot.GetData().state, SlotState::BONUS8);

    rig.driver.Load(GameTurfeScene::NAME);
    rig.driver.Step();
    auto* table = rig.driver.Root().GetComponentInChildren<Game04Ctrl>();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->goBonus->ActiveSelf());  // announced again, then played
    rig.StepUntil([&] { return !table->goBonus->ActiveSelf(); });
    EXPECT_TRUE(table->bonusHolder->Child(6).ActiveSelf());
    RunTheRaces(rig, *table);
    rig.StepUntil([&] { return !table->animating; });
    EXPECT_EQ(slot.GetData().state, SlotState::BET);
    EXPECT_EQ(table->txtCredit->text, std::to_string(slot.GetCredit()));
    const int64_t hands = slot.GetData().hands;
    ASSERT_TRUE(rig.driver.Press("table/buttons/button4"));
    EXPECT_EQ(slot.GetData().hands, hands + 1);  // and the table plays again
}

}  // namespace
