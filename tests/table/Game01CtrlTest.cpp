/*
 * Plays the classic table in its real scene and compares what the player sees and hears with what
 * the engine holds. A test first queues the random draws of a hand, then presses a bar button by
 * its scene path, then advances the clock in small frames until a display, label or flag changes.
 * The engine settles a hand long before the displays finish counting, so many checks set the shown
 * credit against the engine's credit. Scripted draws must be queued before the press that uses
 * them, and options such as the ads SDK, the language or the simulator must be set before the
 * table's first step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableRig.h"
#include "bar/ButtonsCtrl.h"
#include "bar/Game01Audio.h"
#include "engine/SlotMachine.h"
#include "platform/ScriptedRandom.h"
#include "reels/SlotCtrl.h"
#include "scene/AudioSource.h"
#include "scene/Button.h"
#include "scene/Image.h"
#include "scene/Text.h"
#include "shell/DontDestroy.h"
#include "support/EngineRig.h"
#include "table/Game01Ctrl.h"
#include "table/HelpPages.h"
#include "text/TextLang.h"

#include "ads/AskIntersRewarded.h"
#include "ads/MyAds.h"
#include "ads/ScriptedAdsSdk.h"
#include "table/GameClassicScene.h"

namespace {

// Ten milliseconds per frame, finer than the table's 0.04, 0.05 and 0.12 s ticks. Upper limits on
// a measured time often add half a frame, which absorbs the rounding of summed floats without
// letting a whole extra frame through.
constexpr float kFrame = 0.01f;

// No line of the classic machine wins on it.
const Rows kLosing = {{{0, 1, 2, 3, 4}, {3, 4, 5, 0, 1}, {5, 0, 1, 2, 3}}};

class Game01CtrlTest : public ::testing::Test {
  protected:
    // Registers, loads and then steps once, because the tests read the table's displays and its
    // machine only after that first step. A fatal assertion here keeps the test body from running
    // on a null table.
    void SetUp() override {
        GameClassicScene::Register(rig.driver.Manager());
        rig.driver.Load("GameClassic");
        rig.driver.Step();
        table = rig.driver.Root().GetComponentInChildren<Game01Ctrl>();
        ASSERT_NE(table, nullptr);
        ASSERT_NE(table->slot, nullptr);
        slot = table->slot;
        script = std::make_unique<ScriptedRandom>(rig.random);
    }

    // Goes through the button in the scene and returns false when the button refuses the press.
    // Tests use that false as proof that a button is locked, which a direct call of the table's
    // handler could not show.
    bool Press(int32_t id) { return rig.driver.Press("table/buttons/button" + std::to_string(id)); }
    std::string Label(int32_t id) const {
        // The bar's labels and buttons share one index, so the id used for a press also finds its
        // text here and its enabled state in the next helper.
        return table->buttonsCtrl->btLabels[static_cast<std::size_t>(id)]->text;
    }
    bool Enabled(int32_t id) const {
        return table->buttonsCtrl->btList[static_cast<std::size_t>(id)]->interactable;
    }
    std::string Credit() const { return table->txtCredit->text; }
    // Needs a number in the display: std::stoul throws on an empty text, which fails the test.
    uint32_t CreditShown() const { return static_cast<uint32_t>(std::stoul(table->txtCredit->text)); }

    // Plays a hand on `rows` (and `extra` payout-control draws) and steps until the reels have stopped.
    void Spin(const Rows& rows, std::initializer_list<int32_t> extra = {}) {
        // The grid's draws go in before the extra ones, since the queue is used in the order it
        // was filled.
        ScriptGrid(*script, slot->GetConfig(), rows);
        script->Push(extra);
        // A fatal assertion in a helper leaves only the helper. The calling test goes on, so a
        // failed spin can be followed by further failures that merely result from it.
        ASSERT_TRUE(Press(4));
        // The press itself must use up the queue. A leftover draw would mean that the hand drew
        // fewer numbers than the test planned, and it would spoil the next hand.
        ASSERT_EQ(script->Remaining(), 0u);
        ASSERT_TRUE(table->slotCtrl->IsSpinning());
        while (table->slotCtrl->IsSpinning())
            rig.driver.Step(1, kFrame);
    }
    template <class Done>
    float StepUntil(Done done, float limit = 30.0f) {
        // The result is the simulated time that passed, which the tests compare with the table's
        // delays. Where a test ignores it, the checks that follow have to show that the condition
        // was reached.
        return rig.StepUntil(done, limit, kFrame);
    }
    // The credit display's values, one per change, while `frames` frames run.
    std::vector<uint32_t> CreditSteps(float seconds) {
        // The list begins with the value already on display, so its size is the number of changes
        // plus one. Two changes within one frame would count as one, which is why the frame is
        // shorter than a payment tick.
        std::vector<uint32_t> values{CreditShown()};
        for (float t = 0.0f; t < seconds; t += kFrame) {
            rig.driver.Step(1, kFrame);
            if (CreditShown() != values.back()) values.push_back(CreditShown());
        }
        return values;
    }

    // The declaration order matters: members are destroyed in reverse, so the script built on the
    // rig's random source goes first, and the scene that table and slot point into goes last.
    TableRig rig;
    Game01Ctrl* table = nullptr;
    SlotMachine* slot = nullptr;
    std::unique_ptr<ScriptedRandom> script;
};

TEST_F(Game01CtrlTest, StartsInBettingWithTheDisplaysAndTheLastGrid) {
    // Button ids as these tests use them: 0 turns the help pages, 1 is bet max, 2 raises the bet,
    // 3 changes the lines and 4 plays, stops or takes.
    EXPECT_EQ(Label(0), "TABLE");
    EXPECT_EQ(Label(1), "BET\nMAX");
    EXPECT_EQ(Label(4), "PLAY");
    for (int32_t id = 0; id < 5; ++id)
        EXPECT_TRUE(Enabled(id));
    EXPECT_EQ(Credit(), "8000");
    EXPECT_EQ(table->txtPrize->text, "");
    // Bet 1 on each of the five lines.
    EXPECT_EQ(table->txtBetTotal->text, "5");
    EXPECT_EQ(table->txtJackpot->text, "1000.00");
    EXPECT_FLOAT_EQ(table->txtJackpot->color.a, 0.56f);  // bet 1 cannot win it
    // Each line has two bet texts, at 2 x line + side. Index 0 is therefore the first text of the
    // first line, and index 9 the second text of the fifth.
    EXPECT_EQ(table->txtBetLine[0]->text, "1");
    EXPECT_EQ(table->txtBetLine[9]->text, "1");
    EXPECT_TRUE(table->labels->ActiveSelf());
    EXPECT_FALSE(table->jackpotWinObj->ActiveSelf());
    EXPECT_FALSE(table->simulator->ActiveSelf());
    EXPECT_FALSE(table->interstitialObj->ActiveSelf());
    EXPECT_FALSE(table->askIntersRewarded->GetNode().ActiveSelf());
    EXPECT_EQ(table->helpPages.size(), 3u);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_TRUE(table->slotCtrl->betIcons[i]->ActiveSelf());
    EXPECT_FALSE(table->slotCtrl->lines[0]->ActiveSelf());
}

TEST_F(Game01CtrlTest, AHandWithoutPrizeIsBackInBettingWithinAPollOfTheLastReel) {
    const uint32_t before = slot->GetCredit();
    ScriptGrid(*script, slot->GetConfig(), kLosing);
    ASSERT_TRUE(Press(4));
    EXPECT_EQ(slot->GetData().hands, 1);
    EXPECT_TRUE(table->animating);
    EXPECT_EQ(Label(4), "STOP");
    EXPECT_FALSE(Enabled(0));
    // The price leaves the display with the press, before any reel has stopped.
    EXPECT_EQ(Credit(), std::to_string(before - 5));
    int32_t stops = 0;
    while (table->slotCtrl->IsSpinning()) {
        rig.driver.Step(1, kFrame);
        ++stops;
    }
    ASSERT_EQ(slot->GetResult().GetPrize(), 0u);
    const float back = StepUntil([&] { return !table->animating; });
    // After the last reel the table looks for the end of the spin every 0.05 s, so it can lag by
    // up to one such poll.
    EXPECT_LE(back, 0.05f + kFrame / 2);
    EXPECT_EQ(Label(4), "PLAY");
    EXPECT_TRUE(Enabled(0));
    EXPECT_FALSE(table->slotCtrl->lines[0]->ActiveSelf());
    // The spin loop stopped with the last reel, whose stop sounds at full volume.
    const auto shots = rig.OneShots();
    EXPECT_EQ(std::count(shots.begin(), shots.end(), "once g1_sndRolStop 0.35"), 4);
    EXPECT_EQ(std::count(shots.begin(), shots.end(), "once g1_sndRolStop 1.00"), 1);
}

TEST_F(Game01CtrlTest, MashingPlayFastStopsThenHurriesButNeverPlaysTwice) {
    Rows win = kLosing;
    // Row 1 is the middle line, the machine's first line. The fifth symbol stays different so that
    // exactly four match.
    win[1] = {2, 2, 2, 2, 0};  // four of icon 2 on the middle line: 75
    ScriptGrid(*script, slot->GetConfig(), win);
    ASSERT_TRUE(Press(4));
    std::vector<int32_t> stopSteps;
    // Set before the second press because the fast stop halts the first reel at frame 0. The
    // replacement passes each stop on to the table, which would otherwise not hear of it through
    // this callback.
    table->slotCtrl->onRolStop = [&](int32_t reel) {
        stopSteps.push_back(table->slotCtrl->spinFrame);
        table->OnSPinStopRol(reel);
    };
    ASSERT_TRUE(Press(4));  // fast stop
    // At most 1000 frames, or 10 s, so a hand that never ends fails the checks below instead of
    // hanging. The loop tests `animating` before each press, so no press comes after the hand is
    // over and starts a second one.
    for (int32_t f = 0; f < 1000 && table->animating; ++f) {
        for (int32_t id = 0; id < 4; ++id)
            EXPECT_FALSE(Press(id)) << "button " << id << " live during a hand";
        // The result is ignored on purpose: whether the button accepts a press depends on the
        // phase the hand is in.
        Press(4);  // every frame, through spin, prize display and payment
        rig.driver.Step(1, kFrame);
    }
    // A fast stop still halts the reels one by one, two frames apart, rather than all together.
    EXPECT_EQ(stopSteps, (std::vector<int32_t>{0, 2, 4, 6, 8}));
    EXPECT_EQ(slot->GetData().hands, 1);
    EXPECT_FALSE(table->animating);
    EXPECT_EQ(Credit(), std::to_string(slot->GetCredit()));
    EXPECT_EQ(Label(4), "PLAY");
    for (int32_t id = 0; id < 5; ++id)
        EXPECT_TRUE(Enabled(id));
}

TEST_F(Game01CtrlTest, APrizeIsShownThenCountedOneBetAtATimeAndTakeMovesTheRest) {
    // Taken before the spin, so the count starts from `before - 5` and must end at `before - 5 +
    // 75`.
    const uint32_t before = slot->GetCredit();
    Rows win = kLosing;
    win[1] = {2, 2, 2, 2, 0};
    Spin(win);
    EXPECT_EQ(table->txtPrize->text, "75");
    EXPECT_EQ(rig.OneShots().back(), "once g1_sndPrizes1 1.00");  // 75 to 499: the middle prize sound
    EXPECT_TRUE(table->slotCtrl->lines[0]->ActiveSelf());
    EXPECT_EQ(Label(4), "STOP");
    // Up to 1.2 s of prize display, then payment.
    const float shown = StepUntil([&] { return Label(4) == "TAKE"; });
    // The display moves on in ticks of 0.12 s, so the tolerance is one tick plus one frame.
    EXPECT_NEAR(shown, 1.2f, 0.13f);
    EXPECT_EQ(rig.driver.Audio().Playing(table->audioCtrl->loopChannel->SourceId()), "g1_sndPay");
    const auto steps = CreditSteps(0.2f);
    // Five ticks of 0.04 s fit in 0.2 s. Asking for four values, that is three changes, leaves
    // room for where the first tick falls.
    ASSERT_GE(steps.size(), 4u);
    for (std::size_t i = 1; i < steps.size(); ++i)
        EXPECT_EQ(steps[i], steps[i - 1] + 1);  // one credit (bet 1) per 0.04 s
    // The paid text shows what has been counted so far, not the whole prize: the shown credit less
    // the credit left after the price.
    EXPECT_EQ(table->txtPaid->text, "PAID: " + std::to_string(steps.back() - (before - 5)));
    ASSERT_TRUE(Press(4));  // take: the rest in one step at the next tick
    // Waits for any change and not for the final value, so the credit check below can tell a
    // single jump from a fast count.
    const float rest = StepUntil([&] { return CreditShown() != steps.back(); });
    EXPECT_LE(rest, 0.04f + kFrame / 2);
    EXPECT_EQ(Credit(), std::to_string(before - 5 + 75));
    StepUntil([&] { return !table->animating; }, 0.1f);
    // A paid prize leaves "0" here, while a freshly opened table shows an empty text.
    EXPECT_EQ(table->txtPrize->text, "0");
    EXPECT_EQ(Label(4), "PLAY");
    EXPECT_EQ(rig.driver.Audio().Playing(table->audioCtrl->loopChannel->SourceId()), "");
}

TEST_F(Game01CtrlTest, PressingDuringThePrizeDisplayMovesOnAtTheNextTick) {
    Rows win = kLosing;
    win[0] = {5, 5, 5, 0, 1};  // three of icon 5 on the top line: 2 credits
    Spin(win);
    ASSERT_EQ(slot->GetResult().GetPrize(), 2u);
    // 15 frames are 0.15 s, between the ticks at 0.12 and 0.24 s. The press then has about 0.09 s
    // to wait, inside the limit of one tick checked below.
    rig.driver.Step(15, kFrame);  // into the second 0.12 s tick
    ASSERT_TRUE(Press(4));
    EXPECT_TRUE(table->stopAnimating);
    const float moved = StepUntil([&] { return Label(4) == "TAKE"; });
    EXPECT_LE(moved, 0.12f);
    // Two steps of one credit (the first as payment starts), then betting.
    const auto steps = CreditSteps(0.2f);
    // Recording starts after the first credit was paid, so two values mean just one more change:
    // the second and last credit.
    EXPECT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps.back(), slot->GetCredit());
    EXPECT_FALSE(table->animating);
}

TEST_F(Game01CtrlTest, APrizeBelowTheStepIsPaidInOneStep) {
    ASSERT_TRUE(Press(1));   // bet 10: payment steps of 10 credits
    // Called directly on the table because the index here is a line and not a bar button. Index 1
    // is the second line, the top row.
    table->OnBetUpClick(1);  // a control for one line: 10 wraps to 0, then 1
    table->OnBetUpClick(1);
    ASSERT_EQ(slot->GetData().lineBet[1], 1);
    EXPECT_EQ(table->txtBetLine[2]->text, "1");
    // Four lines at 10 and one at 1 make 41.
    EXPECT_EQ(table->txtBetTotal->text, "41");
    Rows win = kLosing;
    win[0] = {5, 5, 5, 0, 1};  // three of icon 5 on the top line (line 2): 2 x its bet of 1
    Spin(win);
    ASSERT_EQ(slot->GetResult().GetPrize(), 2u);
    StepUntil([&] { return Label(4) == "TAKE"; }, 1.5f);
    // The step of 10 is larger than the prize of 2, so it is cut to what is left. Paying the full
    // step would show 8 credits too many.
    EXPECT_EQ(Credit(), std::to_string(slot->GetCredit()));  // all of it in the first step
    EXPECT_EQ(table->txtPaid->text, "PAID: 2");
    const float end = StepUntil([&] { return !table->animating; }, 1.0f);
    EXPECT_LE(end, 0.04f + kFrame / 2);
}

TEST_F(Game01CtrlTest, JackpotCountsInGrowingStepsAndCannotBeHurriedBeforeItsFortiethStep) {
    ASSERT_TRUE(Press(1));  // bet max opens the jackpot
    EXPECT_FLOAT_EQ(table->txtJackpot->color.a, 1.0f);
    // The stored jackpot counts hundredths of a credit: 10000 / 100 gives a prize of 100 credits.
    // The display divides by 100 once more and shows 1.00.
    slot->GetData().jackpot[0] = 10000;  // a jackpot of 100 credits
    Rows jackpot = kLosing;
    jackpot[1] = {0, 0, 0, 0, 0};
    Spin(jackpot);
    ASSERT_EQ(slot->GetResult().jackpotPrize, 100u);
    // The credit without the prize is where the count must start, since the engine's own credit
    // already holds the win.
    const uint32_t start = slot->GetData().creditNoPrize;
    StepUntil([&] { return table->jackpotWinObj->ActiveSelf(); }, 1.5f);
    EXPECT_EQ(table->txtJackpotWin->text, "1.00");
    EXPECT_EQ(Label(4), "WAIT");
    EXPECT_FALSE(Enabled(4));
    // Long enough for the pause before the count, about 1.2 s, and then seven ticks of 0.04 s.
    const auto steps = CreditSteps(1.5f + 7 * 0.04f);
    std::vector<uint32_t> moves;
    for (std::size_t i = 1; i < steps.size(); ++i)
        moves.push_back(steps[i] - steps[i - 1]);
    EXPECT_EQ(steps.front(), start);
    ASSERT_GE(moves.size(), 7u);
    moves.resize(7);  // what follows is the payment of the line prize
    // Each step is 3 larger than the one before: 7 + 10 + 13 + 16 + 19 + 22 = 87. The next would
    // be 25, but only 13 of the 100 are left.
    EXPECT_EQ(moves, (std::vector<uint32_t>{7, 10, 13, 16, 19, 22, 13}));
    StepUntil([&] { return !table->jackpotWinObj->ActiveSelf(); }, 1.0f);
    EXPECT_EQ(table->txtJackpot->text, "1000.00");  // restarted from its minimum
    EXPECT_EQ(Label(4), "TAKE");                    // then the line prize is paid
    ASSERT_TRUE(Press(4));
    StepUntil([&] { return !table->animating; }, 1.0f);
    EXPECT_EQ(Credit(), std::to_string(slot->GetCredit()));
}

TEST_F(Game01CtrlTest, ABigJackpotOffersTakeOnlyAfterFortySteps) {
    ASSERT_TRUE(Press(1));
    Rows jackpot = kLosing;
    jackpot[1] = {0, 0, 0, 0, 0};
    Spin(jackpot);
    // The untouched jackpot, shown as 1000.00, is 100000 credits, enough for the count to be still
    // running after forty steps.
    ASSERT_EQ(slot->GetResult().jackpotPrize, 100000u);
    StepUntil([&] { return table->jackpotWinObj->ActiveSelf(); }, 1.5f);
    rig.driver.Step(120, kFrame);  // the 1.2 s pause: presses are refused
    EXPECT_FALSE(Press(4));
    int32_t changes = 0;
    uint32_t last = CreditShown();
    // Counts changes of the display until the button comes alive, so the check is on the number of
    // steps and not on a time.
    while (!Enabled(4)) {
        rig.driver.Step(1, kFrame);
        if (CreditShown() != last) {
            ++changes;
            last = CreditShown();
        }
        ASSERT_LT(changes, 50);
    }
    // Take comes with the 40th wait, which the 41st step follows at once.
    EXPECT_EQ(changes, 41);
    EXPECT_EQ(Label(4), "TAKE");
    ASSERT_TRUE(Press(4));
    // What the display must reach when the jackpot is in and the line prize is not yet counted.
    const uint32_t all = slot->GetData().creditNoPrize + 100000u;
    const float rest = StepUntil([&] { return CreditShown() == all; }, 0.2f);
    EXPECT_LE(rest, 0.04f + kFrame / 2);  // the rest in one step at the next tick
    StepUntil([&] { return !table->jackpotWinObj->ActiveSelf(); }, 0.2f);
    // The first line payment is one step of the line bet, 10 credits, and falls in the same wait
    // that closes the jackpot panel.
    EXPECT_EQ(CreditShown(), all + 10u);  // and the line prize's payment has begun
    // The take press is used up by the jackpot. If the flag stayed set, it would also hurry the
    // line prize that follows.
    EXPECT_FALSE(table->stopAnimating);
}

TEST_F(Game01CtrlTest, TheLineButtonCyclesAndBetMaxShowsTheHintSixTimes) {
    // Starts from the highest count so that the first press shows the wrap from 5 to 1.
    slot->GetData().lines = 5;
    ASSERT_TRUE(Press(3));
    EXPECT_EQ(slot->GetData().lines, 1);
    EXPECT_TRUE(table->slotCtrl->betIcons[0]->ActiveSelf());
    EXPECT_FALSE(table->slotCtrl->betIcons[1]->ActiveSelf());
    EXPECT_TRUE(table->slotCtrl->lines[0]->ActiveSelf());  // drawn for 1.5 s
    ASSERT_TRUE(Press(3));
    EXPECT_EQ(slot->GetData().lines, 2);
    // 151 frames pass the 1.5 s counted from the second press, which drew the lines anew.
    rig.driver.Step(151, kFrame);
    EXPECT_FALSE(table->slotCtrl->lines[0]->ActiveSelf());

    int32_t shown = 0;
    // Eight presses for a hint limited to six: the last two must still be accepted but show
    // nothing. Each wait lets the hint fade out first, so a hint left from the press before is not
    // counted again.
    for (int32_t i = 0; i < 8; ++i) {
        ASSERT_TRUE(Press(1));
        if (table->msgHowBet->ActiveSelf()) ++shown;
        rig.driver.Step(120, kFrame);  // fades out in about a second
        EXPECT_FALSE(table->msgHowBet->ActiveSelf());
    }
    EXPECT_EQ(shown, 6);
    EXPECT_EQ(table->showHowBetCount, 6);
    // Bet max also puts all lines back in play, after the presses above had left two.
    EXPECT_EQ(slot->GetData().lines, 5);
    EXPECT_EQ(table->txtBetTotal->text, "50");
}

// Every line's bet is charged whatever LINES shows, so the lines that cannot win are crossed out (bet
// texts dimmed, the "off" mark shown) and the total bet keeps showing what a hand really costs.
TEST_F(Game01CtrlTest, LinesThatCannotWinAreMarkedOffAndTheTotalBetIsTheWholeCharge) {
    ASSERT_TRUE(Press(1));  // bet max: 10 on all five lines
    for (const int32_t lines : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE("lines " + std::to_string(lines));
        // Reaches each count through the button itself. The first round wraps from 5 to 1, and
        // each later round needs one press.
        while (slot->GetData().lines != lines)
            ASSERT_TRUE(Press(3));
        EXPECT_EQ(table->txtBetTotal->text, "50");
        for (int32_t i = 0; i < 5; ++i) {
            const bool played = i < lines;
            // Child 2 is read just below, so the test stops here if a line's holder has fewer than
            // three children.
            ASSERT_GT(table->betIconHold->Child(i).ChildCount(), 2) << "no off mark on line " << i + 1;
            const Node& off = table->betIconHold->Child(i).Child(2);
            EXPECT_EQ(off.ActiveSelf(), !played) << "line " << i + 1;
            EXPECT_EQ(table->slotCtrl->betIcons[static_cast<std::size_t>(i)]->ActiveSelf(), played);
            for (int32_t side = 0; side < 2; ++side) {
                const Text& bet = *table->txtBetLine[static_cast<std::size_t>(2 * i + side)];
                // The bet text keeps its amount on a line that cannot win and is only dimmed,
                // because that bet is still charged.
                EXPECT_EQ(bet.text, "10");
                if (played) {
                    EXPECT_FLOAT_EQ(bet.color.a, 1.0f) << "line " << i + 1;
                } else {
                    EXPECT_LT(bet.color.a, 0.6f) << "line " << i + 1;
                }
            }
        }
    }
    // One line in play: the hand still costs the 50 the display says.
    while (slot->GetData().lines != 1)
        ASSERT_TRUE(Press(3));
    const uint32_t before = slot->GetCredit();
    Spin(kLosing);
    // One line can win, yet the price is 5 x 10.
    EXPECT_EQ(slot->GetCredit(), before - 50);
    EXPECT_EQ(table->txtBetTotal->text, "50");
    EXPECT_TRUE(table->betIconHold->Child(4).Child(2).ActiveSelf());
}

// The pay-lines page says what a hand costs in words that match the machine's bet mode.
TEST(HelpPagesLinesRule, SaysEveryLineIsChargedOnlyWhereItIs) {
    TableRig rig;
    GameClassicScene::Register(rig.driver.Manager());
    rig.driver.Load("GameClassic");
    rig.driver.Step();
    const auto* table = rig.driver.Root().GetComponentInChildren<Game01Ctrl>();
    ASSERT_NE(table, nullptr);
    // Two phrases for each language: one says that every line is paid for, the other that LINES
    // only chooses where a win is possible.
    struct Case {
        int32_t lang;
        const char* charged;
        const char* lines;
    };
    const Case cases[] = {
        {0, "COSTS THE BET OF ALL 5 LINES", "LINES ONLY CHOOSES WHICH LINES CAN WIN"},
        {1, "CUSTA A APOSTA DAS 5 LINHAS", "LINHAS SÓ ESCOLHE QUAIS LINHAS PODEM GANHAR"},
        {2, "CUESTA LA APUESTA DE LAS 5 LÍNEAS", "LINEAS SOLO ELIGE QUÉ LÍNEAS PUEDEN GANAR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        // The language is passed with each call, so one loaded table serves all three cases
        // without changing the game's language.
        const std::string classic =
            TextLang::TranslateText(HelpPages::LinesRule(table->slot->GetConfig()), c.lang);
        EXPECT_NE(classic.find(c.charged), std::string::npos) << classic;
        EXPECT_NE(classic.find(c.lines), std::string::npos) << classic;
        // One bet on the played lines (the Amazon machine): the price follows LINES, and the page says so.
        const std::string amazon = TextLang::TranslateText(
            HelpPages::LinesRule(table->dontDestroy->slotAmazon->GetConfig()), c.lang);
        // Only the absence of the all-lines price is checked. That sentence would be false on a
        // machine whose price follows the lines played.
        EXPECT_EQ(amazon.find(c.charged), std::string::npos) << amazon;
    }
    // The page the table shows is that text.
    const Node* bet = rig.driver.Root().Find("table/helpPages/page1/bet");
    ASSERT_NE(bet, nullptr);
    // Language 0 is the English one, in which this table was opened.
    EXPECT_EQ(bet->GetComponent<Text>()->text,
              TextLang::TranslateText(HelpPages::LinesRule(table->slot->GetConfig()), 0));
}

TEST_F(Game01CtrlTest, TheHintFadesFromYellowToHalfAndHides) {
    ASSERT_TRUE(Press(2));
    ASSERT_TRUE(table->msgHowBet->ActiveSelf());
    // Two coarse steps make the fade easy to follow: it falls by 0.5 a second, so 0.1 s takes it
    // from 1.0 to 0.95.
    rig.driver.Step(1, 0.1f);
    // The colour is set before the fade is lowered, so the drawn alpha is one frame behind: still
    // 1.0 here, and 0.95 after the next step.
    EXPECT_EQ(table->msgHowBetImg01->color, (Color{1, 1, 0, 1.0f}));
    EXPECT_FLOAT_EQ(table->msgHowBetFade, 0.95f);
    EXPECT_EQ(table->msgHowBetText->color, (Color{0, 0, 0, 1.0f}));
    rig.driver.Step(1, 0.1f);
    EXPECT_FLOAT_EQ(table->msgHowBetImg02->color.a, 0.95f);
    // The 0.2 s are the two steps already made. Falling from 1.0 to 0.5 at 0.5 a second takes 1 s
    // in all.
    const float visible = 0.2f + StepUntil([&] { return !table->msgHowBet->ActiveSelf(); }, 2.0f);
    EXPECT_NEAR(visible, 1.0f, 0.03f);
    // Index 4 is the first text of the third line. The press that showed the hint also raised the
    // bet from 1 to 2.
    EXPECT_EQ(table->txtBetLine[4]->text, "2");
}

TEST_F(Game01CtrlTest, HelpPagesPageThroughAndLockTheOtherButtons) {
    // With three pages, the first press opens the help, the next two turn the page and the fourth
    // closes it. Button 0 has to stay enabled throughout, or the help could not be left.
    ASSERT_TRUE(Press(0));
    EXPECT_TRUE(table->isHelping);
    EXPECT_TRUE(table->helpPages[0]->ActiveSelf());
    for (int32_t id = 1; id < 5; ++id)
        EXPECT_FALSE(Enabled(id));
    EXPECT_FALSE(Press(4));
    // This skips the disabled button, so it tests the table's own guard.
    table->OnPlayClick();  // even a direct call plays nothing while the help is open
    EXPECT_EQ(slot->GetData().hands, 0);
    ASSERT_TRUE(Press(0));
    EXPECT_FALSE(table->helpPages[0]->ActiveSelf());
    EXPECT_TRUE(table->helpPages[1]->ActiveSelf());
    ASSERT_TRUE(Press(0));
    EXPECT_TRUE(table->helpPages[2]->ActiveSelf());
    ASSERT_TRUE(Press(0));
    EXPECT_FALSE(table->isHelping);
    for (const Node* page : table->helpPages)
        EXPECT_FALSE(page->ActiveSelf());
    for (int32_t id = 1; id < 5; ++id)
        EXPECT_TRUE(Enabled(id));
    EXPECT_EQ(Label(4), "PLAY");
}

TEST_F(Game01CtrlTest, ARefusedHandSoundsNoCreditAndStaysInBetting) {
    // Set on the credit object directly, which leaves the display as it was. Only the refusal is
    // checked here.
    slot->GetSlotCredit()->credit = 3;  // the price is 5
    // Empties the sound record so that the last sound found below comes from this press.
    rig.driver.Audio().Clear();
    ASSERT_TRUE(Press(4));
    EXPECT_FALSE(table->slotCtrl->IsSpinning());
    EXPECT_FALSE(table->animating);
    EXPECT_EQ(rig.OneShots().back(), "once g1_sndNoCredit 1.00");
    EXPECT_EQ(Label(4), "PLAY");
    EXPECT_EQ(slot->GetData().hands, 0);
}

// The ad breaks, on a scripted ads SDK.
class Game01CtrlAdsTest : public Game01CtrlTest {
  protected:
    // The SDK is put in place before the base class loads the scene, so the table starts with ads
    // available.
    void SetUp() override {
        MyAds::ResetForTests();
        MyAds::sdk = &sdk;
        Game01CtrlTest::SetUp();
    }
    // The SDK pointer is static and outlives the test, while the scripted SDK is a member of the
    // fixture. Without clearing it, later tests would be left with a dangling pointer.
    void TearDown() override {
        MyAds::ResetForTests();
        MyAds::sdk = nullptr;
    }
    ScriptedAdsSdk sdk;
};

TEST_F(Game01CtrlAdsTest, LowCreditOfferTakesThePressAndAcceptingItPaysTheReward) {
    // The offer needs an ad that is already loaded: request, then completed load, then the press.
    MyAds::RequestIntersRewarded();
    ASSERT_TRUE(sdk.CompleteLoad(AdKind::RewardedInterstitial));
    slot->GetSlotCredit()->credit = 1000;
    // Kept to show that a press taken by the offer is not counted as a hand.
    const int32_t counted = MyAds::handsPlayedSinceInterstitial;
    ASSERT_TRUE(Press(4));
    Node& dialog = table->askIntersRewarded->GetNode();
    EXPECT_TRUE(dialog.ActiveSelf());
    std::string message = table->askIntersRewarded->textMessage->text;
    std::replace(message.begin(), message.end(), '\n', ' ');  // the dialog breaks long lines
    EXPECT_EQ(message, "YOUR CREDITS ARE RUNNING LOW. GET 4000 FREE CREDITS WATCHING A VIDEO");
    EXPECT_EQ(slot->GetData().hands, 0);
    EXPECT_EQ(MyAds::handsPlayedSinceInterstitial, counted);
    EXPECT_FALSE(table->slotCtrl->IsSpinning());

    ASSERT_TRUE(rig.driver.Press(*dialog.Find("frame/panel/yes")));
    // Lets the dialog close and the ad open before either is checked.
    rig.driver.StepSeconds(0.3f, kFrame);
    EXPECT_FALSE(dialog.ActiveSelf());
    ASSERT_EQ(sdk.ShowingKind(), AdKind::RewardedInterstitial);
    // The reward must be earned before the ad is closed, as a player does who watches to the end.
    // The credit is checked only after both and two more frames.
    ASSERT_TRUE(sdk.Earn());
    ASSERT_TRUE(sdk.Close());
    rig.driver.Step(2, kFrame);
    EXPECT_EQ(slot->GetCredit(), 5000u);
    EXPECT_EQ(Credit(), "5000");
    // The reward is already in the store, so it would survive a restart even if no hand followed:
    // 1000 + 4000.
    EXPECT_EQ(rig.store.GetInt("PCREDIT", 0), 5000);
}

TEST_F(Game01CtrlAdsTest, DecliningTheOfferChangesNothingAndTheNextPressPlays) {
    MyAds::RequestIntersRewarded();
    ASSERT_TRUE(sdk.CompleteLoad(AdKind::RewardedInterstitial));
    slot->GetSlotCredit()->credit = 1000;
    ASSERT_TRUE(Press(4));
    ASSERT_TRUE(rig.driver.Press(*table->askIntersRewarded->GetNode().Find("frame/panel/no")));
    rig.driver.StepSeconds(0.3f, kFrame);
    // A refusal must not lead to an ad, although one is loaded and ready.
    EXPECT_FALSE(sdk.Showing());
    EXPECT_EQ(slot->GetCredit(), 1000u);
    Spin(kLosing);  // the offer is made once per low-credit spell
    EXPECT_EQ(slot->GetData().hands, 1);
}

TEST_F(Game01CtrlAdsTest, DueInterstitialCountsDownThreeTwoOneInsteadOfAHand) {
    MyAds::RequestInterstitial();
    ASSERT_TRUE(sdk.CompleteLoad(AdKind::Interstitial));
    // Puts the counter right at the threshold instead of playing that many hands.
    MyAds::handsPlayedSinceInterstitial = MyAds::GetHandsNeedToInterstitial();
    ASSERT_TRUE(MyAds::CanShowInterstitial());
    ASSERT_TRUE(Press(4));
    EXPECT_EQ(slot->GetData().hands, 0);
    EXPECT_TRUE(table->interstitialObj->ActiveSelf());
    // Digits at 0.75 s each on the first countdown of a visit, then "0" for 0.2 s.
    std::vector<std::pair<float, std::string>> seen{{0.0f, table->AdBreaks().txtInterstitial->text}};
    float t = 0.0f;
    while (table->interstitialObj->ActiveSelf() && t < 5.0f) {
        rig.driver.Step(1, kFrame);
        // Adds up the time, so each digit is recorded with the moment it appeared, starting with
        // "3" at zero.
        t += kFrame;
        if (table->AdBreaks().txtInterstitial->text != seen.back().second)
            seen.emplace_back(t, table->AdBreaks().txtInterstitial->text);
    }
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].second, "3");
    EXPECT_EQ(seen[1].second, "2");
    EXPECT_NEAR(seen[1].first, 0.75f, 0.02f);
    EXPECT_EQ(seen[2].second, "1");
    EXPECT_NEAR(seen[2].first, 1.50f, 0.03f);
    EXPECT_EQ(seen[3].second, "0");
    EXPECT_NEAR(seen[3].first, 2.25f, 0.04f);
    // Three digits of 0.75 s, the "0" for 0.2 s and up to 0.05 s until the panel closes: about 2.5
    // s.
    EXPECT_NEAR(t, 2.25f + 0.2f + 0.05f, 0.06f);
    EXPECT_EQ(sdk.ShowingKind(), AdKind::Interstitial);
    // The time per digit falls from 0.75 to 0.7 s after the first countdown, so the next one is a
    // little faster.
    EXPECT_FLOAT_EQ(table->AdBreaks().interSec, 0.7f);
    // The press that started the countdown is spent. No hand follows by itself when the ad
    // appears.
    EXPECT_EQ(slot->GetData().hands, 0);
    EXPECT_EQ(Label(4), "PLAY");  // the countdown touched no button
}

// The offer dialog and the countdown panel shield the table from the mouse; the bar's keys must not get
// under them either (a hand under the offer, a second countdown, a bet changed behind the panel).
TEST_F(Game01CtrlAdsTest, TheBarKeysDoNothingUnderTheOfferOrTheCountdown) {
    MyAds::RequestIntersRewarded();
    ASSERT_TRUE(sdk.CompleteLoad(AdKind::RewardedInterstitial));
    slot->GetSlotCredit()->credit = 1000;
    ASSERT_TRUE(Press(4));
    ASSERT_TRUE(table->askIntersRewarded->GetNode().ActiveSelf());
    const uint16_t bet = slot->GetData().bet;
    // A step follows each key so that its effect, if there were one, would show as a started hand
    // or a changed bet.
    for (Key key : {Key::Space, Key::Digit3}) {
        rig.driver.PressKey(key);
        rig.driver.Step(1, kFrame);
    }
    EXPECT_EQ(slot->GetData().hands, 0);
    EXPECT_FALSE(table->slotCtrl->IsSpinning());
    EXPECT_EQ(slot->GetData().bet, bet);
    ASSERT_TRUE(rig.driver.Press(*table->askIntersRewarded->GetNode().Find("frame/panel/no")));
    rig.driver.StepSeconds(0.3f, kFrame);

    MyAds::RequestInterstitial();
    ASSERT_TRUE(sdk.CompleteLoad(AdKind::Interstitial));
    MyAds::handsPlayedSinceInterstitial = MyAds::GetHandsNeedToInterstitial();
    // A high credit keeps the low-credit offer away, so the next press leads to the countdown.
    slot->GetSlotCredit()->credit = 100000;
    ASSERT_TRUE(Press(4));
    ASSERT_TRUE(table->interstitialObj->ActiveSelf());
    std::vector<std::string> seen{table->AdBreaks().txtInterstitial->text};
    for (float t = 0.0f; table->interstitialObj->ActiveSelf() && t < 5.0f; t += kFrame) {
        // Presses the key in each frame in which "2" is the latest digit. A countdown started anew
        // would add another "3" to the list checked below.
        if (seen.size() == 2 && seen.back() == "2") rig.driver.PressKey(Key::Space);
        rig.driver.Step(1, kFrame);
        if (table->AdBreaks().txtInterstitial->text != seen.back())
            seen.push_back(table->AdBreaks().txtInterstitial->text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "2", "1", "0"}));
    EXPECT_EQ(slot->GetData().hands, 0);
    EXPECT_EQ(slot->GetData().bet, bet);
}

TEST_F(Game01CtrlAdsTest, EveryStartedHandCountsForTheInterstitial) {
    // The counter is static, so it is set to a known value before counting.
    MyAds::handsPlayedSinceInterstitial = 0;
    Spin(kLosing);
    EXPECT_EQ(MyAds::handsPlayedSinceInterstitial, 1);
    slot->GetSlotCredit()->credit = 0;
    ASSERT_TRUE(Press(4));  // refused: no credit, so not counted
    EXPECT_EQ(MyAds::handsPlayedSinceInterstitial, 1);
}

TEST(Game01CtrlSimulator, AnActiveSimulatorNodeSwitchesTheTableToTheSimulatorBar) {
    TableRig rig;
    GameClassicScene::Register(rig.driver.Manager());
    rig.driver.Load("GameClassic");
    // Switched on after the load but before the first step, so the table finds the node active
    // when it starts.
    rig.driver.Root().Find("table/simulator")->SetActive(true);
    rig.driver.Step();
    auto* table = rig.driver.Root().GetComponentInChildren<Game01Ctrl>();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->slot->IsSimulator());
    EXPECT_EQ(table->Simulator().txtSimulator->text, "SUMULATOR.");
    EXPECT_EQ(table->buttonsCtrl->btLabels[4]->text, "START");
    EXPECT_EQ(table->buttonsCtrl->btLabels[2]->text, "Clear");
    EXPECT_FALSE(table->buttonsCtrl->btList[3]->interactable);
    EXPECT_FALSE(table->buttonsCtrl->btList[0]->interactable);
    table->OnButtonClick(GameTableCtrl::ID_BET_MAX);  // the normal handlers are out of the way
    // A working bet max would have raised the bet to 10.
    EXPECT_EQ(table->slot->GetData().bet, 1);
}

TEST(Game01CtrlRestart, CreditAndJackpotPaidByTheEngineSurviveARestart) {
    // Stands for the disk and is declared outside the first rig's scope, so what the first run
    // stored is still there for the second.
    MemorySettingsStore disk;
    uint32_t credit = 0;
    uint32_t jackpot = 0;
    {
        TableRig first(&disk);
        GameClassicScene::Register(first.driver.Manager());
        first.driver.Load("GameClassic");
        first.driver.Step();
        auto* table = first.driver.Root().GetComponentInChildren<Game01Ctrl>();
        ScriptedRandom script(first.random);
        Rows win = kLosing;
        win[1] = {2, 2, 2, 2, 0};
        ScriptGrid(script, table->slot->GetConfig(), win);
        ASSERT_TRUE(first.driver.Press("table/buttons/button4"));
        first.driver.Step(30, kFrame);  // the game is killed mid-spin, long before the payment count
        credit = table->slot->GetCredit();
        jackpot = table->slot->GetData().jackpot[0];
        // The engine has added the prize although the reels still turn. If it were added only with
        // the payment count, ending the game here would lose it.
        ASSERT_EQ(credit, 8000u - 5u + 75u);
    }
    TableRig second(&disk);
    GameClassicScene::Register(second.driver.Manager());
    second.driver.Load("GameClassic");
    second.driver.Step();
    auto* table = second.driver.Root().GetComponentInChildren<Game01Ctrl>();
    // The new table shows the full credit at once and does not count the prize again.
    EXPECT_EQ(table->txtCredit->text, std::to_string(credit));
    EXPECT_EQ(table->slot->GetData().jackpot[0], jackpot);
    // The stored value is in hundredths of a credit, hence the division before formatting.
    EXPECT_EQ(table->txtJackpot->text, table->JackpotString(jackpot / 100));
}

TEST(JackpotString, TwoDecimalsWithTheLanguagesSeparator) {
    // The formatting needs no scene, so a bare controller will do.
    Game01Ctrl ctrl;
    const std::pair<uint32_t, const char*> cases[] = {{0, "0.00"},         {100, "1.00"},
                                                      {123456, "1234.56"}, {1205, "12.05"},
                                                      {7, "0.07"},         {4294967295u, "42949672.95"}};
    // The last two digits are the decimals and are padded with zeros: 1205 gives 12.05 and 7 gives
    // 0.07. The largest 32-bit value checks that nothing overflows.
    for (auto [value, text] : cases)
        EXPECT_EQ(ctrl.JackpotString(value), text);
    ctrl.commaChar = ",";
    EXPECT_EQ(ctrl.JackpotString(0), "0,00");
    EXPECT_EQ(ctrl.JackpotString(123456), "1234,56");
}

TEST(Game01CtrlLanguage, PortugueseHidesTheEnglishLabelsAndUsesAComma) {
    TableRig rig;
    // Set before the scene is loaded, because the labels and the separator are checked right after
    // the first step, without a later change of language.
    Language::SetOverride(1);
    GameClassicScene::Register(rig.driver.Manager());
    rig.driver.Load("GameClassic");
    rig.driver.Step();
    auto* table = rig.driver.Root().GetComponentInChildren<Game01Ctrl>();
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->labels->ActiveSelf());
    EXPECT_EQ(table->commaChar, ",");
    EXPECT_EQ(table->txtJackpot->text, "1000,00");
    EXPECT_EQ(table->buttonsCtrl->btLabels[4]->text, "JOGAR");
    EXPECT_EQ(table->buttonsCtrl->btLabels[1]->text, "APOSTA\nMÁXIMA");
}

}  // namespace

namespace {

// The classic table started in its simulator mode (the --simulator option).
class Game01CtrlSimulatorRun : public ::testing::Test {
  protected:
    void SetUp() override {
        // A static option, set before the load so that the table starts as a simulator and
        // switched off again in TearDown, or later tables in the same process would start that way
        // too.
        GameTableCtrl::simulatorOption = true;
        GameClassicScene::Register(rig.driver.Manager());
        rig.driver.Load("GameClassic");
        rig.driver.Step();
        table = rig.driver.Root().GetComponentInChildren<Game01Ctrl>();
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(table->slot->IsSimulator());
    }
    void TearDown() override { GameTableCtrl::simulatorOption = false; }
    void Bar(int32_t id) { ASSERT_TRUE(rig.driver.Press("table/buttons/button" + std::to_string(id))); }
    const std::string& Output() const { return table->Simulator().txtSimulator->text; }

    TableRig rig;
    Game01Ctrl* table = nullptr;
};

}  // namespace

TEST_F(Game01CtrlSimulatorRun, RunsToTheTargetWithAReportEveryHundredThousandHands) {
    SlotData& data = table->slot->GetData();
    // Ten hands short of the target of 2000000, so the run ends within a few frames.
    data.hands = 1999990;  // an earlier run of this application run got this far
    Bar(4);
    EXPECT_TRUE(table->Simulator().simRunning);
    EXPECT_EQ(table->buttonsCtrl->btLabels[4]->text, "STOP");
    EXPECT_TRUE(table->buttonsCtrl->btList[3]->interactable);
    rig.driver.StepSeconds(0.1f);
    EXPECT_FALSE(table->Simulator().simRunning);
    EXPECT_EQ(data.hands, 2000000);
    // The run sets the bet to 10 itself; the table had started with 1.
    EXPECT_EQ(data.lineBet[4], 10);
    EXPECT_EQ(data.bet, 10);
    const std::string header = "SIMULATOR. Wait 2000000 hands on bet 10";
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // beginning of the text.
    ASSERT_EQ(Output().rfind(header + "\n2000000 ", 0), 0u) << Output();
    EXPECT_TRUE(Output().ends_with("\nEND.")) << Output();
    // Two line breaks make three lines: the header, one report and the end. The ten hands pass
    // just one multiple of 100000, the target itself.
    EXPECT_EQ(std::count(Output().begin(), Output().end(), '\n'), 2);
    EXPECT_EQ(table->buttonsCtrl->btLabels[4]->text, "START");
    EXPECT_EQ(rig.store.Writes(), 0u);  // simulator hands store nothing

    Bar(4);  // already at the target: the header, then the end at once
    rig.driver.StepSeconds(0.05f);
    // No hand is played, so there is no report line. The new header also shows that a start
    // replaces the old output.
    EXPECT_EQ(Output(), header + "\nEND.");
    Bar(2);
    EXPECT_EQ(Output(), "");
}

TEST_F(Game01CtrlSimulatorRun, PauseAndStopKeepTheBarAlive) {
    Bar(4);
    rig.driver.StepSeconds(0.05f);
    ASSERT_TRUE(table->Simulator().simRunning);
    // The run spreads its hands over frames, so after 0.05 s it has begun but is still far from
    // the target. That leaves time to pause and stop it.
    const int64_t played = table->slot->GetData().hands;
    EXPECT_GT(played, 0);
    Bar(3);
    // The count is read only after the run has had time to act on the pause. From then on it must
    // stand still.
    rig.driver.StepSeconds(0.05f);
    EXPECT_TRUE(Output().ends_with("\nPAUSED"));
    const int64_t paused = table->slot->GetData().hands;
    rig.driver.StepSeconds(0.05f);
    EXPECT_EQ(table->slot->GetData().hands, paused);
    // The same button resumes the run, and its text is extended at once, without a step.
    Bar(3);
    EXPECT_TRUE(Output().ends_with("\nPAUSED CONTINUE"));
    Bar(4);
    // Both presses come before the next frame, while the run has not yet ended. The second must
    // not be taken as a new start.
    Bar(4);  // a second stop press before the run ends changes nothing more
    rig.driver.StepSeconds(0.05f);
    EXPECT_FALSE(table->Simulator().simRunning);
    EXPECT_TRUE(Output().ends_with("\nEND for STOP.")) << Output();
    EXPECT_EQ(table->buttonsCtrl->btLabels[4]->text, "START");
    EXPECT_FALSE(table->buttonsCtrl->btList[3]->interactable);
    // Shows that the press ended the run, not the target.
    EXPECT_LT(table->slot->GetData().hands, 2000000);
}
