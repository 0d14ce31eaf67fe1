#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "TableRig.h"
#include "ads/HouseAds.h"
#include "ads/MyAds.h"
#include "ads/ScriptedAdsSdk.h"
#include "bar/ButtonsCtrl.h"
#include "comfort/PlayerSettings.h"
#include "engine/SlotMachine.h"
#include "platform/ScriptedRandom.h"
#include "reels/SlotCtrl.h"
#include "scene/Button.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Text.h"
#include "support/EngineRig.h"
#include "table/Game01Ctrl.h"
#include "table/GameClassicScene.h"
#include "table/GameEXScene.h"
#include "table/TableComforts.h"
#include "text/Language.h"

namespace {

constexpr float kFrame = 0.01f;
// No line of the classic machine wins on it.
const Rows kLosing = {{{0, 1, 2, 3, 4}, {3, 4, 5, 0, 1}, {5, 0, 1, 2, 3}}};
// The middle row (line 1) with a small prize (2 x the bet), with 50 x the total bet of 5 and the jackpot.
Rows Middle(std::array<uint8_t, 5> row) {
    Rows rows = kLosing;
    rows[1] = row;
    return rows;
}
const Rows kSmallWin = Middle({5, 5, 5, 0, 1});
const Rows kBigWin = Middle({3, 3, 3, 3, 3});
const Rows kJackpot = Middle({0, 0, 0, 0, 0});

// "play 32 g1_sndSpin ..." -> "play g1_sndSpin ...": sources are numbered across the whole program.
std::string WithoutSourceNumber(const std::string& event) {
    const std::size_t space = event.find(' ');
    if (space == std::string::npos || event[0] == 'o') return event;  // "once NAME VOLUME" has none
    const std::size_t end = event.find(' ', space + 1);
    return event.substr(0, space) + (end == std::string::npos ? "" : event.substr(end));
}

// A classic table with its comforts, on a scripted ads SDK and a store for the player's settings.
class ClassicTable {
  public:
    ClassicTable() { SetUp(); }
    ~ClassicTable() { TearDown(); }
    ClassicTable(const ClassicTable&) = delete;
    ClassicTable& operator=(const ClassicTable&) = delete;

    void SetUp() {
        MyAds::ResetForTests();
        MyAds::sdk = &sdk;
        PlayerSettings::store = &rig.store;
        TableComforts::sessions.clear();
        GameClassicScene::Register(rig.driver.Manager());
        rig.driver.Load("GameClassic");
        rig.driver.Step();
        table = rig.driver.Root().GetComponentInChildren<Game01Ctrl>();
        ASSERT_NE(table, nullptr);
        comforts = table->GetNode().GetComponentInChildren<TableComforts>();
        ASSERT_NE(comforts, nullptr);
        slot = table->slot;
        script = std::make_unique<ScriptedRandom>(rig.random);
    }
    void TearDown() {
        script.reset();
        MyAds::ResetForTests();
        MyAds::sdk = nullptr;
        PlayerSettings::store = nullptr;
        TableComforts::sessions.clear();
    }

    void Key(::Key key) {
        rig.driver.PressKey(key);
        rig.driver.Step(1, kFrame);
    }
    void StartAutoplay(int32_t choice) {
        Key(Key::A);
        ASSERT_TRUE(comforts->choicePanel->ActiveSelf());
        const ::Key keys[] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4};
        for (std::size_t i = 0; i < TableComforts::AUTOPLAY_CHOICES.size(); ++i)
            if (TableComforts::AUTOPLAY_CHOICES[i] == choice) Key(keys[i]);
        // The first hand starts at once.
        ASSERT_TRUE(comforts->AutoplayRunning());
        ASSERT_TRUE(table->animating);
        ASSERT_EQ(comforts->HandsLeft(), choice - 1);
    }
    // Steps until autoplay has stopped and the table is back to betting (at most `limit` seconds).
    void RunOut(float limit = 120.0f, const std::function<void()>& everyFrame = {}) {
        for (float t = 0; t < limit; t += kFrame) {
            if (!comforts->AutoplayRunning() && !table->animating && !table->slotCtrl->IsSpinning()) return;
            rig.driver.Step(1, kFrame);
            if (everyFrame) everyFrame();
        }
        FAIL() << "autoplay did not end";
    }
    void ScriptHands(const std::vector<Rows>& hands) {
        for (const Rows& rows : hands)
            ScriptGrid(*script, slot->GetConfig(), rows);
    }

    TableRig rig;
    ScriptedAdsSdk sdk;
    Game01Ctrl* table = nullptr;
    TableComforts* comforts = nullptr;
    SlotMachine* slot = nullptr;
    std::unique_ptr<ScriptedRandom> script;
};

class TableComfortsTest : public ::testing::Test, public ClassicTable {};

// The Amazon table with its comforts.
struct AmazonTable {
    // Loads it on `rig`, its first hand made to enter bonus `bonus` (the caller sets the option back).
    void Load(TableRig& rig, int32_t bonus) {
        TableComforts::sessions.clear();
        GameTableCtrl::forceBonusOption = {bonus};
        GameEXScene::Register(rig.driver.Manager());
        rig.driver.Load("GameEX");
        rig.driver.Step();
        table = rig.driver.Root().GetComponentInChildren<GameTableCtrl>();
        ASSERT_NE(table, nullptr);
        comforts = table->GetNode().GetComponentInChildren<TableComforts>();
        ASSERT_NE(comforts, nullptr);
    }

    GameTableCtrl* table = nullptr;
    TableComforts* comforts = nullptr;
};

TEST(TableComfortsAutoplay, StopsOnEachOfItsRules) {
    struct Case {
        const char* name;
        int32_t choice;
        std::vector<Rows> hands;  // the scripted grids, in order
        std::function<void(ClassicTable&)> arrange;
        int64_t played;  // hands played when it has stopped
        // Payout control's draw for the last scripted hand when it pays 250 or more (99 accepts it).
        std::vector<int32_t> accept = {};
    };
    const std::vector<Case> cases = {
        {"every hand chosen, small wins go on",
         10,
         {kLosing, kSmallWin, kLosing, kSmallWin, kLosing, kLosing, kSmallWin, kLosing, kLosing, kLosing},
         {},
         10},
        {"a win of 50 x the total bet", 25, {kLosing, kBigWin}, {}, 2, {99}},
        {"a jackpot count",
         25,
         {kLosing, kLosing, kJackpot},
         [](ClassicTable& t) { ASSERT_TRUE(t.rig.driver.Press("table/buttons/button1")); },  // bet max
         3,
         {99}},
        {"credit below the total bet",
         50,
         {kLosing, kLosing, kLosing},
         [](ClassicTable& t) {
             t.table->dontDestroy->slotCredit->credit = 12;  // two hands of 5
             t.table->UpdateDisplay();
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClassicTable t;
        if (c.arrange) c.arrange(t);
        t.ScriptHands(c.hands);
        for (const int32_t draw : c.accept)
            t.script->Push(draw);
        const int64_t before = t.slot->GetData().hands;
        t.StartAutoplay(c.choice);
        t.RunOut();
        EXPECT_EQ(t.slot->GetData().hands - before, c.played);
        EXPECT_EQ(t.comforts->txtAuto->text, "AUTO");
        EXPECT_EQ(t.table->buttonsCtrl->btLabels[4]->text, "PLAY");
    }
}

// Any key or click stops autoplay; the hand that runs is finished as by hand.
TEST(TableComfortsAutoplay, AnyKeyOrClickStopsItAfterTheRunningHand) {
    for (const bool click : {false, true}) {
        SCOPED_TRACE(click ? "click" : "key");
        ClassicTable t;
        t.ScriptHands({kLosing, kLosing, kLosing, kLosing});
        const int64_t before = t.slot->GetData().hands;
        t.StartAutoplay(10);
        t.rig.driver.StepSeconds(3.0f, kFrame);  // into the second hand
        ASSERT_EQ(t.slot->GetData().hands - before, 2);
        EXPECT_EQ(t.comforts->txtAuto->text, "AUTO 8");  // 10 chosen, the second one running
        if (click) {
            t.rig.driver.Click({0, 0});
            t.rig.driver.Step(1, kFrame);
        } else {
            t.Key(Key::Digit3);
        }
        EXPECT_FALSE(t.comforts->AutoplayRunning());
        t.RunOut();
        EXPECT_EQ(t.slot->GetData().hands - before, 2);
    }
}

// An interstitial break holds autoplay; after it the hands go on, every one counted for the ads.
TEST_F(TableComfortsTest, AutoplayWaitsThroughAnInterstitialBreakAndGoesOn) {
    MyAds::RequestInterstitial();
    ASSERT_TRUE(sdk.CompleteLoad(AdKind::Interstitial));
    MyAds::handsPlayedSinceInterstitial = MyAds::GetHandsNeedToInterstitial() - 2;
    bool countdown = false;
    StartAutoplay(10);
    RunOut(120.0f, [&] {
        if (table->interstitialObj->ActiveSelf()) {
            countdown = true;
            EXPECT_TRUE(comforts->AutoplayRunning());
        }
        if (sdk.ShowingKind()) sdk.Close();
    });
    EXPECT_TRUE(countdown);
    EXPECT_EQ(slot->GetData().hands, 10);
}

// The house ad itself takes the player's keys and the CLOSE click: neither stops autoplay, which goes on
// once the ad has closed.
TEST_F(TableComfortsTest, KeysAndTheCloseClickOnTheAdDoNotStopAutoplay) {
    HouseAds house(rig.driver.Manager(), HouseAds::Mode::House);
    MyAds::sdk = &house;
    MyAds::Init();
    rig.driver.StepSeconds(1.0f, kFrame);
    ASSERT_TRUE(MyAds::HasInterstitial());
    MyAds::handsPlayedSinceInterstitial = MyAds::GetHandsNeedToInterstitial() - 2;
    Node& screen = house.Overlay().Child(1);
    Node& close = *screen.Find("close");
    bool keyed = false;
    bool clicked = false;
    StartAutoplay(10);
    RunOut(120.0f, [&] {
        if (!screen.ActiveSelf()) return;
        if (!keyed) {
            keyed = true;
            rig.driver.PressKey(Key::Space);
        } else if (close.ActiveInHierarchy() && !clicked) {
            clicked = true;
            rig.driver.Click(close.WorldPosition());
        }
    });
    EXPECT_TRUE(keyed);
    EXPECT_TRUE(clicked);
    EXPECT_FALSE(screen.ActiveSelf());
    EXPECT_EQ(slot->GetData().hands, 10);
    MyAds::sdk = nullptr;
}

// A bonus game stops autoplay (the Amazon table, whose first hand is made to enter bonus 1).
TEST(TableComfortsBonus, ABonusGameStopsAutoplay) {
    TableRig rig;
    AmazonTable amazon;
    ASSERT_NO_FATAL_FAILURE(amazon.Load(rig, 1));
    GameTableCtrl* table = amazon.table;
    TableComforts* comforts = amazon.comforts;
    comforts->OnAutoChoice(25);
    rig.driver.Step(1, kFrame);  // the first press
    GameTableCtrl::forceBonusOption.clear();
    ASSERT_NE(table->slot->GetData().state, SlotState::BET);  // decided with the hand, before it shows
    EXPECT_TRUE(comforts->AutoplayRunning());
    while (table->slotCtrl->IsSpinning())
        rig.driver.Step(1, kFrame);
    rig.driver.Step(1, kFrame);
    EXPECT_FALSE(comforts->AutoplayRunning());      // stopped as the reels show the bonus
    EXPECT_FALSE(comforts->buttons->ActiveSelf());  // out of the bonus game's way
    rig.driver.StepSeconds(10.0f, kFrame);
    EXPECT_EQ(table->slot->GetData().hands, 1);
    TableComforts::sessions.clear();
}

// The buttons stay away while a bonus screen still shows its result, after the machine is back to betting.
TEST(TableComfortsBonus, TheButtonsStayAwayUntilTheBonusScreenHasClosed) {
    TableRig rig;
    AmazonTable amazon;
    ASSERT_NO_FATAL_FAILURE(amazon.Load(rig, 2));
    GameTableCtrl* table = amazon.table;
    TableComforts* comforts = amazon.comforts;
    ASSERT_TRUE(rig.driver.Press("table/buttons/button4"));
    GameTableCtrl::forceBonusOption.clear();
    rig.StepUntil([&] { return table->BonusScreenShown(); }, 10.0f, kFrame);
    ASSERT_TRUE(table->BonusScreenShown());
    const SlotData& data = table->slot->GetData();
    const auto frog = std::find_if(data.bonusValuesRand.begin(), data.bonusValuesRand.begin() + 5,
                                   [](int32_t v) { return v > 0; });
    ASSERT_TRUE(
        rig.driver.Press("table/buttons/button" + std::to_string(frog - data.bonusValuesRand.begin())));
    ASSERT_EQ(data.state, SlotState::BET);
    rig.driver.Step(10, kFrame);
    EXPECT_TRUE(table->BonusScreenShown());
    EXPECT_FALSE(comforts->buttons->ActiveSelf());
    rig.StepUntil([&] { return !table->animating; }, 30.0f, kFrame);
    EXPECT_TRUE(comforts->buttons->ActiveSelf());
    TableComforts::sessions.clear();
}

// Quick spin stops the reels as the STOP press does; the hands themselves are the same.
TEST(TableComfortsQuickSpin, GivesTheSameHandsAsNormalPlayFaster) {
    struct Outcome {
        std::vector<uint32_t> credits;
        std::vector<std::string> grids;
        float seconds = 0;
    };
    auto play = [](bool quick) {
        TableRig rig;
        TableComforts::sessions.clear();
        PlayerSettings::store = &rig.store;
        PlayerSettings settings;
        settings.quickSpin = quick;
        settings.Save(rig.store);
        GameClassicScene::Register(rig.driver.Manager());
        rig.driver.Load("GameClassic");
        rig.driver.Step();
        auto* table = rig.driver.Root().GetComponentInChildren<Game01Ctrl>();
        auto* comforts = table->GetNode().GetComponentInChildren<TableComforts>();
        EXPECT_EQ(comforts->QuickSpin(), quick);
        Outcome out;
        for (int hand = 0; hand < 12; ++hand) {
            rig.driver.PressKey(Key::Space);
            rig.driver.Step(1, kFrame);
            int32_t frames = 1;
            while (table->animating || table->slotCtrl->IsSpinning()) {
                rig.driver.Step(1, kFrame);
                ++frames;
            }
            out.seconds += static_cast<float>(frames) * kFrame;
            out.credits.push_back(table->slot->GetCredit());
            std::ostringstream grid;
            for (const auto& reel : table->slot->GetData().slot)
                for (uint8_t icon : reel)
                    grid << static_cast<int>(icon);
            out.grids.push_back(grid.str());
        }
        PlayerSettings::store = nullptr;
        TableComforts::sessions.clear();
        return out;
    };
    const Outcome normal = play(false);
    const Outcome quick = play(true);
    EXPECT_EQ(quick.credits, normal.credits);
    EXPECT_EQ(quick.grids, normal.grids);
    // Every hand saves at least the 2 s of a full spin less the fast stop's ~0.3 s.
    EXPECT_LT(quick.seconds, normal.seconds - 12 * 1.5f);
}

// Q toggles quick spin and the store keeps it; the reels then stop one on every second step.
TEST_F(TableComfortsTest, QuickSpinIsKeptAndStopsTheReelsLikeTheStopButton) {
    EXPECT_FALSE(comforts->QuickSpin());
    Key(Key::Q);
    EXPECT_TRUE(comforts->QuickSpin());
    EXPECT_EQ(rig.store.GetInt(PlayerSettings::KEY_QUICK_SPIN, 0), 1);
    EXPECT_EQ(comforts->txtQuick->text, "QUICK: ON");
    ScriptHands({kLosing});
    Key(Key::Space);
    ASSERT_TRUE(table->slotCtrl->IsFastStop());
    std::vector<int32_t> stopSteps;
    int32_t reelsDown = 0;
    while (table->slotCtrl->IsSpinning()) {
        const int32_t step = table->slotCtrl->spinFrame;
        rig.driver.Step(1, kFrame);
        int32_t down = 0;
        for (int r = 0; r < 5; ++r)
            down += table->slotCtrl->spins[static_cast<std::size_t>(r)]->GetNode().ActiveSelf() ? 0 : 1;
        if (down > reelsDown) stopSteps.push_back(step);
        reelsDown = down;
    }
    EXPECT_EQ(stopSteps, (std::vector<int32_t>{0, 2, 4, 6, 8}));
}

// The panel's session figures are the machine's own counters since this run first met it, and they
// agree with what the wallet saw; a second visit of the table goes on counting.
TEST_F(TableComfortsTest, SessionFiguresFollowTheMachineCountersAcrossVisits) {
    const uint32_t credit0 = slot->GetCredit();
    const int64_t hands0 = slot->GetData().hands;
    uint32_t biggest = 0;
    uint32_t lastIdle = credit0;
    bool wasBusy = false;
    StartAutoplay(25);
    RunOut(300.0f, [&] {
        const bool busy = table->animating || table->slotCtrl->IsSpinning();
        // Credit after a hand = credit before - its price (5) + what it paid.
        if (wasBusy && !busy) biggest = std::max(biggest, slot->GetCredit() + 5 - lastIdle);
        if (!busy) lastIdle = slot->GetCredit();
        wasBusy = busy;
    });
    const TableComforts::Figures f = comforts->SessionFigures();
    const int64_t played = slot->GetData().hands - hands0;
    EXPECT_EQ(f.hands, played);
    EXPECT_EQ(f.bet, 5 * played);
    EXPECT_EQ(static_cast<int64_t>(slot->GetCredit()), static_cast<int64_t>(credit0) - f.bet + f.won);
    EXPECT_EQ(f.biggestWin, biggest);
    EXPECT_EQ(f.bonusGames, 0);

    Key(Key::S);
    ASSERT_TRUE(comforts->statsPanel->ActiveSelf());
    const std::string values = comforts->txtSessionValues->text;
    EXPECT_EQ(values.substr(0, values.find('\n')), std::to_string(played));
    EXPECT_EQ(comforts->txtMachineValues->text, "97.525%\n33.46%");  // the README's 10^9-hand figures
    Key(Key::Escape);
    EXPECT_FALSE(comforts->statsPanel->ActiveSelf());

    // Away and back: the session goes on.
    rig.driver.Load("GameClassic");
    rig.driver.Step();
    table = rig.driver.Root().GetComponentInChildren<Game01Ctrl>();
    comforts = table->GetNode().GetComponentInChildren<TableComforts>();
    Key(Key::Space);
    RunOut();
    EXPECT_EQ(comforts->SessionFigures().hands, played + 1);
}

// The note under the machine's figures says how many hands the simulator played in words, in every
// language ("10^9" is no way to tell a player).
TEST_F(TableComfortsTest, TheMachineNoteSaysTheHandCountInWords) {
    const char* const words[] = {"a billion hands", "um bilhão de jogadas", "mil millones de jugadas"};
    for (int32_t language = 0; language < 3; ++language) {
        SCOPED_TRACE(words[language]);
        Language::SetOverride(language);
        rig.driver.Load("GameClassic");
        rig.driver.Step();
        const Node* note = rig.driver.Root().Find("table/comforts/statsPanel/box/machineNote");
        ASSERT_NE(note, nullptr);
        const std::string& text = note->GetComponent<Text>()->text;
        EXPECT_NE(text.find(words[language]), std::string::npos) << text;
        EXPECT_EQ(text.find('^'), std::string::npos) << text;
    }
}

// The first help page carries the disclosure and the machine's long-run return.
TEST_F(TableComfortsTest, FirstHelpPageDisclosesPlayCreditsAndTheLongRunReturn) {
    const Node* disclosure = table->helpPages.front()->Find("disclosure");
    ASSERT_NE(disclosure, nullptr);
    EXPECT_EQ(disclosure->GetComponent<Text>()->text,
              "Play credits only: they have no cash value and cannot be won back or exchanged.\n"
              "Long-run return of this machine: 97.525% (simulated)");
}

// With autoplay and quick spin off, a table plays frame for frame as a table without its comforts.
TEST(TableComfortsOff, HandsAreFrameForFrameTheSameAsWithoutThem) {
    struct Trace {
        std::vector<std::string> frames;
        int64_t hands = 0;
    };
    auto trace = [](const char* scene, bool withComforts) {
        TableComforts::enabled = withComforts;
        TableRig rig;
        TableComforts::sessions.clear();
        GameClassicScene::Register(rig.driver.Manager());
        GameEXScene::Register(rig.driver.Manager());
        rig.driver.Load(scene);
        rig.driver.Step();
        auto* table = rig.driver.Root().GetComponentInChildren<GameTableCtrl>();
        EXPECT_EQ(table->GetNode().GetComponentInChildren<TableComforts>() != nullptr, withComforts);
        Trace out;
        std::vector<std::string>& frames = out.frames;
        for (int32_t frame = 0; frame < 2400; ++frame) {
            if (frame % 300 == 10) rig.driver.PressKey(Key::Space);
            if (frame % 300 == 40) rig.driver.PressKey(Key::Space);  // a STOP press now and then
            if (frame == 1210) rig.driver.PressKey(Key::Digit2);     // bet max
            rig.driver.Step(1, kFrame);
            std::ostringstream line;
            line << table->txtCredit->text << '|' << table->txtPrize->text << '|' << table->txtPaid->text
                 << '|' << table->slotCtrl->spinFrame << '|' << table->animating;
            for (std::size_t i = 0; i < 5; ++i)
                line << '|' << table->buttonsCtrl->btLabels[i]->text
                     << table->buttonsCtrl->btList[i]->interactable
                     << table->slotCtrl->spins[i]->GetNode().ActiveSelf();
            for (std::size_t i = 0; i < table->slotCtrl->lines.size(); ++i)
                line << table->slotCtrl->lines[i]->ActiveSelf();
            // Sources are numbered across the whole test program: compare the clips, not the numbers.
            for (const std::string& e : rig.driver.Audio().Events())
                line << '|' << WithoutSourceNumber(e);
            rig.driver.Audio().Clear();
            frames.push_back(line.str());
        }
        out.hands = table->slot->GetData().hands;
        TableComforts::enabled = true;
        TableComforts::sessions.clear();
        return out;
    };
    for (const char* scene : {"GameClassic", "GameEX"}) {
        SCOPED_TRACE(scene);
        const Trace without = trace(scene, false);
        const Trace with = trace(scene, true);
        ASSERT_EQ(with.frames.size(), without.frames.size());
        for (std::size_t f = 0; f < with.frames.size(); ++f)
            ASSERT_EQ(with.frames[f], without.frames[f]) << "frame " << f;
        EXPECT_EQ(with.hands, without.hands);
        EXPECT_GE(with.hands, 6);
    }
}

}  // namespace
