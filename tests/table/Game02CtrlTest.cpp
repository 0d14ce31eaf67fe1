#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TableRig.h"
#include "ads/MyAds.h"
#include "ads/ScriptedAdsSdk.h"
#include "bar/ButtonsCtrl.h"
#include "bar/Game01Audio.h"
#include "bonus/BonusCtrl.h"
#include "engine/SlotMachine.h"
#include "machines/ForcedHand.h"
#include "platform/Log.h"
#include "platform/ScriptedRandom.h"
#include "reels/SlotCtrl.h"
#include "scene/AudioSource.h"
#include "scene/Button.h"
#include "scene/Image.h"
#include "scene/Text.h"
#include "support/EngineRig.h"
#include "table/Game01Ctrl.h"
#include "table/Game02Ctrl.h"
#include "table/Game02Ctrl_n.h"
#include "table/GameClassicScene.h"
#include "table/GameEXScene.h"

namespace {

constexpr float kFrame = 0.01f;

// A stand-in bonus screen: a pick calls the engine for its state, the end timer closes it 0.5 s
// later; it records how often it was cleared and sends the sound pair (bonus, 0) per pick.
class ProbeScreen : public BonusCtrl {
  public:
    int32_t clears = 0;
    int32_t bonusId = 0;

    void OnClickPick(int32_t pos) override {
        if (bonusEnd) return;
        switch (bonusId) {
            case 2:
                slot->Bonus02Pick(pos);
                break;
            case 3:
                slot->Bonus03Pick(pos);
                break;
            default:
                break;
        }
        BonusSound(bonusId, bonusId == 3 ? 2 : 0);
        StartEndTimer(0.5f);
    }
    void Clear() override {
        ++clears;
        spinning = true;
        bonusEnd = false;
        bonusEndTimer = 0;
        SetChoiceButtons({"PICK\n", "|PICK\n", "|PICK\n"}, true);
    }
    void OnButtonClick(int32_t id) override { PassPickIds(id); }
    void GetObjects() override {}
};

class Game02CtrlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameEXScene::Register(rig.driver.Manager());
        GameClassicScene::Register(rig.driver.Manager());
        rig.driver.Load("GameEX");
        rig.driver.Step();
        table = rig.driver.Root().GetComponentInChildren<Game02Ctrl>();
        ASSERT_NE(table, nullptr);
        ASSERT_NE(table->slot, nullptr);
        slot = table->slot;
    }

    bool Press(int32_t id) { return rig.driver.Press("table/buttons/button" + std::to_string(id)); }
    bool Enabled(int32_t id) const {
        return table->buttonsCtrl->btList[static_cast<std::size_t>(id)]->interactable;
    }
    uint32_t CreditShown() const { return static_cast<uint32_t>(std::stoul(table->txtCredit->text)); }
    template <class Done>
    float StepUntil(Done done, float limit = 30.0f) {
        return rig.StepUntil(done, limit, kFrame);
    }
    Sprite Ball(int32_t picture) const {
        return table->dontDestroy->resources->game02->senaBall[static_cast<std::size_t>(picture)];
    }
    // Plays a hand the engine decides as `wanted` asks (found by trying seeds).
    void PlayWhere(const std::function<bool(const SlotMachine&)>& wanted) {
        ASSERT_TRUE(ForcedHand::Prepare(*slot, wanted));
        ASSERT_TRUE(Press(4));
        ASSERT_TRUE(table->animating);
    }
    // A probe screen in `slotIndex` of the table, on a fresh child of the bonus holder.
    ProbeScreen& Probe(int32_t slotIndex, int32_t bonusId) {
        Node& node = table->bonusHolder->AddChild("probe" + std::to_string(slotIndex));
        auto& probe = node.AddComponent<ProbeScreen>();
        probe.bonusId = bonusId;
        probe.Init(
            *table->dontDestroy->resources, *slot, *table->buttonsCtrl, [this] { table->OnBonusEnd(); },
            [this](int32_t b, int32_t s) { table->OnBonusSound(b, s); });
        node.SetActive(false);
        table->bonus[static_cast<std::size_t>(slotIndex)] = &probe;
        return probe;
    }
    int64_t Count(const std::string& event) {
        const auto& events = rig.driver.Audio().Events();
        return std::count_if(events.begin(), events.end(),
                             [&](const std::string& e) { return e.find(event) != std::string::npos; });
    }

    TableRig rig;
    Game02Ctrl* table = nullptr;
    SlotMachine* slot = nullptr;
};

TEST_F(Game02CtrlTest, FlatBetButtonsSetOneBetForEveryLine) {
    const SlotConfig& config = slot->GetConfig();
    for (uint16_t expected = 2; expected <= config.betMax; ++expected) {
        ASSERT_TRUE(Press(2));
        EXPECT_EQ(slot->GetData().bet, expected);
    }
    ASSERT_TRUE(Press(2));  // above betMax the bet returns to 1
    EXPECT_EQ(slot->GetData().bet, 1);
    EXPECT_EQ(table->txtBet->text, "1");

    ASSERT_TRUE(Press(3));
    EXPECT_EQ(slot->GetData().lines, 1);  // from all lines back to one
    ASSERT_TRUE(Press(1));
    EXPECT_EQ(slot->GetData().bet, config.betMax);
    EXPECT_EQ(slot->GetData().lines, config.GetLineMax());
    EXPECT_EQ(table->txtBetTotal->text, std::to_string(slot->GetPrice()));
    EXPECT_TRUE(table->slotCtrl->lines[19]->ActiveSelf());  // every line drawn for 1.5 s
    rig.driver.Step(160, kFrame);
    EXPECT_FALSE(table->slotCtrl->lines[19]->ActiveSelf());
    // Both jackpots are open now, and the message line stays empty.
    EXPECT_FLOAT_EQ(table->txtJackpot1->color.a, 1.0f);
    EXPECT_FLOAT_EQ(table->txtJackpot2->color.a, 1.0f);
    EXPECT_EQ(table->txtMsg->text, "");
    EXPECT_EQ(table->txtJackpot2->text, "700.00");
}

TEST_F(Game02CtrlTest, TheBallShowsTheClosedPictureWhileTheLotteryIsClosed) {
    ASSERT_TRUE(Press(3));  // one line: the lottery is closed
    ASSERT_FALSE(slot->IsSenaOpen());
    EXPECT_EQ(table->senaBall->sprite, Ball(91));
    ASSERT_TRUE(Press(4));
    ASSERT_TRUE(table->slotCtrl->IsSpinning());
    rig.driver.Step(5, kFrame);
    EXPECT_EQ(table->senaBall->sprite, Ball(91));
    StepUntil([&] { return !table->animating; });
    EXPECT_EQ(table->senaBall->sprite, Ball(91));
    EXPECT_EQ(table->txtMsg->text, "");
}

TEST_F(Game02CtrlTest, ALotteryPrizeOfSixtyCountsFiftyTwoSinglesThenTwoFours) {
    SlotData& data = slot->GetData();
    data.senaValue = 6000;  // 60 credits
    data.senaMask = 0x1F;   // five of six numbers drawn already
    PlayWhere([](const SlotMachine& m) {
        const SlotResult& r = m.GetResult();
        return r.senaPrize == 60 && r.slotPrize == 0 && r.jackpotPrizeId == 0 && r.bonusId == 0;
    });
    ASSERT_EQ(slot->GetResult().senaPrize, 60u);
    StepUntil([&] { return table->jackpotWinObj->ActiveSelf(); });
    EXPECT_EQ(table->txtJackpotWinLabel->text, "SENA");
    EXPECT_EQ(table->txtJackpotWin->text, "0.60");
    const uint32_t before = data.creditNoPrize;
    // The shown credit after each count step.
    std::vector<uint32_t> steps;
    bool takeOffered = false;
    int32_t waitsBeforeTake = 0;
    StepUntil(
        [&] {
            if (!table->jackpotWinObj->ActiveSelf()) return true;
            const uint32_t shown = CreditShown();
            if (shown != (steps.empty() ? before : steps.back())) steps.push_back(shown);
            if (!takeOffered && Enabled(4)) {
                takeOffered = true;
                waitsBeforeTake = static_cast<int32_t>(steps.size());
            }
            return false;
        },
        10.0f);
    ASSERT_EQ(steps.size(), 54u);
    for (std::size_t i = 0; i < 52; ++i)
        EXPECT_EQ(steps[i], before + 1 + i) << i;
    EXPECT_EQ(steps[52], before + 56);
    EXPECT_EQ(steps[53], before + 60);
    // Take is offered after the 40th wait, in the frame that makes the 41st step.
    EXPECT_TRUE(takeOffered);
    EXPECT_EQ(waitsBeforeTake, 41);
    // A new set of numbers is on offer, none drawn yet.
    EXPECT_EQ(data.senaMask, 0);
}

TEST_F(Game02CtrlTest, ALotteryPrizeAndAJackpotCountOneAfterTheOther) {
    ASSERT_TRUE(Press(1));  // bet max opens both
    SlotData& data = slot->GetData();
    data.senaValue = 1000;  // 10 credits
    data.senaMask = 0x1F;
    data.jackpot[0] = 2000;  // a small jackpot 1 of 20 credits, so that the count stays short
    data.jackpot[1] = 2000;
    // Five treasure icons on the middle line (jackpot 1), the ball on the sixth number.
    ScriptedRandom script(rig.random);
    ScriptGrid(script, slot->GetConfig(), {{{6, 7, 8, 9, 6}, {0, 0, 0, 0, 0}, {9, 8, 7, 6, 9}}});
    script.Push({data.senaNumber[5] - 1, 99});  // the ball, then a difficulty draw that lets it count
    ASSERT_TRUE(Press(4));
    const SlotResult& result = slot->GetResult();
    ASSERT_NE(result.jackpotPrizeId, 0u);
    ASSERT_EQ(result.senaPrize, 10u);
    const uint32_t before = data.creditNoPrize;

    StepUntil([&] { return table->jackpotWinObj->ActiveSelf(); });
    EXPECT_EQ(table->txtJackpotWinLabel->text, "SENA");
    StepUntil([&] { return CreditShown() == before + 10; });
    // The jackpot count starts afresh from the credit before any prize: its first step shows 7 more.
    StepUntil([&] { return table->txtJackpotWinLabel->text == "JACKPOT"; });
    EXPECT_EQ(CreditShown(), before + 10);
    StepUntil([&] { return CreditShown() != before + 10; });
    EXPECT_EQ(CreditShown(), before + 7);
    StepUntil([&] { return !table->jackpotWinObj->ActiveSelf(); });
    // The payment then counts the (large) line prize up to the wallet's credit; take it at once.
    rig.driver.Step(2, kFrame);
    ASSERT_TRUE(Press(4));
    StepUntil([&] { return !table->animating; });
    EXPECT_EQ(CreditShown(), slot->GetCredit());
    EXPECT_EQ(table->txtJackpot1->text, table->JackpotString(slot->GetConfig().jackpotMin[0] / 100));
}

TEST_F(Game02CtrlTest, BonusTwoLeadsToBonusThreeWithNoPaymentInBetween) {
    ProbeScreen& two = Probe(1, 2);
    ProbeScreen& three = Probe(2, 3);
    PlayWhere([](const SlotMachine& m) { return m.GetData().state == SlotState::BONUS2; });
    StepUntil([&] { return two.GetNode().ActiveSelf(); });
    ASSERT_TRUE(two.GetNode().ActiveSelf());
    EXPECT_FALSE(table->buttonsCtrl->btExit->interactable);  // no leaving during a bonus game
    EXPECT_LT(table->buttonsCtrl->lbExit->color.a, 1.0f);
    EXPECT_EQ(Count("g2_sndBn2Music"), 1);

    // Pick the bonus figure: the engine moves on to bonus 3.
    const SlotData& data = slot->GetData();
    const auto bonusFigure = std::find(data.bonusValuesRand.begin(), data.bonusValuesRand.begin() + 5, -1);
    ASSERT_NE(bonusFigure, data.bonusValuesRand.begin() + 5);
    ASSERT_TRUE(Press(static_cast<int32_t>(bonusFigure - data.bonusValuesRand.begin())));
    ASSERT_EQ(data.state, SlotState::BONUS3);
    const std::string creditBefore = table->txtCredit->text;
    StepUntil([&] { return !two.GetNode().ActiveSelf(); }, 1.0f);
    // Within the same step the bonus 3 screen is open, freshly cleared; nothing was paid.
    EXPECT_TRUE(three.GetNode().ActiveSelf());
    EXPECT_EQ(three.clears, 1);
    EXPECT_EQ(table->txtCredit->text, creditBefore);
    EXPECT_EQ(table->txtPaid->text, "");
    EXPECT_EQ(rig.driver.Audio().Playing(table->audioCtrl->loopChannel->SourceId()), "g2_sndBn2Music");
    EXPECT_FALSE(table->buttonsCtrl->btExit->interactable);

    // The last pick ends the game: the music stops with its sound, the screen closes, the table pays.
    ASSERT_TRUE(Press(0));
    EXPECT_EQ(data.state, SlotState::BET);
    EXPECT_FALSE(table->audioCtrl->loopChannel->IsPlaying());
    StepUntil([&] { return !table->animating; });
    EXPECT_FALSE(three.GetNode().ActiveSelf());
    EXPECT_TRUE(table->buttonsCtrl->btExit->interactable);
    EXPECT_EQ(CreditShown(), slot->GetCredit());
    EXPECT_TRUE(Enabled(0));  // the bar answers the table again
    ASSERT_TRUE(Press(2));
    EXPECT_EQ(data.bet, 2);
}

TEST_F(Game02CtrlTest, AnExitPressWithNoScreenShownReachesTheTable) {
    MyAds::interstitialOnExitGameToChange = false;
    ASSERT_TRUE(rig.driver.Press("table/buttons/exit"));
    EXPECT_EQ(rig.OneShots().back(), "once g2_sndMenuButton 0.50");
    EXPECT_TRUE(MyAds::interstitialOnExitGameToChange);  // the table's bar asked the ad breaks
    MyAds::ResetForTests();
}

TEST_F(Game02CtrlTest, AStateWithoutAScreenIsPlayedWithTheDefaultPicksAndPaid) {
    table->bonus.fill(nullptr);
    LogCapture log;
    PlayWhere([](const SlotMachine& m) { return m.GetData().state == SlotState::BONUS1; });
    StepUntil([&] { return !table->animating; });
    EXPECT_TRUE(log.Contains("No bonus screen for state BONUS1: played with the default picks"));
    EXPECT_EQ(slot->GetData().state, SlotState::BET);
    EXPECT_EQ(CreditShown(), slot->GetCredit());
}

TEST(Game01CtrlBonus, TheClassicTableRegistersNoScreen) {
    TableRig rig;
    GameClassicScene::Register(rig.driver.Manager());
    rig.driver.Load("GameClassic");
    rig.driver.Step();
    auto* table = rig.driver.Root().GetComponentInChildren<Game01Ctrl>();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(std::all_of(table->bonus.begin(), table->bonus.end(), [](BonusCtrl* b) { return !b; }));
}

}  // namespace

namespace {

// The Halloween machine on the Amazon screen: no offer dialog, a slower first countdown, the Amazon
// simulator report for the Halloween machine.
TEST(Game02CtrlN, PlaysTheHalloweenMachineWithoutTheOfferAndWithItsOwnCountdown) {
    TableRig rig;
    ScriptedAdsSdk sdk;
    MyAds::ResetForTests();
    MyAds::sdk = &sdk;
    GameEXScene::Register(rig.driver.Manager());
    rig.driver.Load(GameEXScene::NAME_HALLOWEEN);
    rig.driver.Step();
    auto* table = rig.driver.Root().GetComponentInChildren<Game02Ctrl_n>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->slot, table->dontDestroy->slotHalloEX.get());
    EXPECT_EQ(table->askIntersRewarded, nullptr);
    EXPECT_FLOAT_EQ(table->AdBreaks().interSec, 0.85f);

    MyAds::RequestInterstitial();
    ASSERT_TRUE(sdk.CompleteLoad(AdKind::Interstitial));
    MyAds::handsPlayedSinceInterstitial = MyAds::GetHandsNeedToInterstitial();
    ASSERT_TRUE(rig.driver.Press("table/buttons/button4"));
    ASSERT_TRUE(table->interstitialObj->ActiveSelf());
    rig.driver.StepSeconds(0.80f, kFrame);
    EXPECT_EQ(table->AdBreaks().txtInterstitial->text, "3");  // 0.85 s per digit on the first countdown
    rig.driver.StepSeconds(2.2f, kFrame);
    EXPECT_FALSE(table->interstitialObj->ActiveSelf());
    EXPECT_FLOAT_EQ(table->AdBreaks().interSec, 0.75f);
    // Low credit offers nothing here: the press plays a hand.
    table->dontDestroy->slotCredit->credit = 100;
    ASSERT_TRUE(rig.driver.Press("table/buttons/button4"));
    EXPECT_TRUE(table->animating);
    EXPECT_EQ(table->slot->GetData().hands, 1);
    MyAds::ResetForTests();
    MyAds::sdk = nullptr;
}

TEST(Game02CtrlN, TheSimulatorPlaysTheHalloweenMachineAsTheAmazonTableDoes) {
    TableRig rig;
    GameEXScene::Register(rig.driver.Manager());
    rig.driver.Load(GameEXScene::NAME_HALLOWEEN);
    rig.driver.Root().Find("table/simulator")->SetActive(true);
    rig.driver.Step();
    auto* table = rig.driver.Root().GetComponentInChildren<Game02Ctrl_n>();
    ASSERT_NE(table, nullptr);
    table->OnButtonClick(4);
    rig.driver.Step(2);
    EXPECT_EQ(
        table->Simulator().txtSimulator->text.rfind("SIMULATOR. Wait 2000000 hands on bet 10 lines ", 0), 0u)
        << table->Simulator().txtSimulator->text;
    table->OnButtonClick(4);  // stop
    rig.driver.Step(3);
    EXPECT_FALSE(table->Simulator().simRunning);
}

}  // namespace
