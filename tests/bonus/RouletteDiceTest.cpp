#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BonusRig.h"
#include "ads/AskIntersRewarded.h"
#include "ads/MyAds.h"
#include "ads/ScriptedAdsSdk.h"
#include "bonus/DiceScreen.h"
#include "bonus/RouletteScreen.h"
#include "platform/ScriptedRandom.h"
#include "scene/Image.h"
#include "scene/Text.h"
#include "shell/ResourcesCtrl.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The ad manager on a scripted SDK, for one test.
struct ScriptedAds {
    ScriptedAds() {
        MyAds::ResetForTests();
        MyAds::sdk = &sdk;
    }
    ~ScriptedAds() {
        MyAds::ResetForTests();
        MyAds::sdk = nullptr;
    }
    // A rewarded interstitial loaded and held.
    void Ready() {
        MyAds::RequestIntersRewarded();
        ASSERT_TRUE(sdk.CompleteLoad(AdKind::RewardedInterstitial));
        ASSERT_TRUE(MyAds::HasInterstitialRewarded());
    }
    ScriptedAdsSdk sdk;
};

// A roulette or dice screen on its machine, with a stand-in table that opens the screen again while
// the machine is still in a bonus state (as the tables' OnBonusEnd does) and otherwise "pays".
class ScreenRig : public BonusRig {
  public:
    template <class M>
    ScreenRig(BonusScreenId id, std::unique_ptr<M> DontDestroy::*field)
        : BonusRig(id, field, REELHOUSE_ASSET_DIR) {
        onEnd = [this] {
            if (machine->GetData().state != SlotState::BET) Show();
        };
    }
    SecondChanceCtrl& Screen() const { return *static_cast<SecondChanceCtrl*>(screen); }
    AskIntersRewarded& Dialog() const { return *Screen().askIntersRewarded; }
    bool Offering() const { return Dialog().GetNode().ActiveInHierarchy(); }
    std::string Display(int32_t child) const {
        Node* holder = nullptr;
        if (auto* r = dynamic_cast<RouletteScreen*>(screen)) holder = r->displayHolder;
        if (auto* d = dynamic_cast<DiceScreen*>(screen)) holder = d->displayHolder;
        return holder->Child(child).GetComponent<Text>()->text;
    }
    bool AnyBarEnabled() const {
        for (int32_t id = 0; id < 5; ++id)
            if (BarEnabled(id)) return true;
        return false;
    }
    void Seconds(float s) { driver.StepSeconds(s, kFrame); }
    // Enters the bonus at bet `bet` with a bonus multiplier of 1 and shows the screen.
    void Start(uint32_t bonusId, int32_t bet = 1) {
        while (machine->GetData().bet < bet)
            machine->BetUp();
        ASSERT_EQ(machine->GetData().bet, bet);
        ASSERT_TRUE(Enter(bonusId));
        machine->GetResult().bonusMultiplier = 1;
        Show();
        Seconds(0.2f);
    }
    std::vector<std::pair<int32_t, int32_t>> SoundsOf(int32_t bonus) const {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (auto s : sounds)
            if (s.first == bonus) out.push_back(s);
        return out;
    }
};

float WheelAngle(const ScreenRig& rig) {
    return static_cast<RouletteScreen&>(rig.Screen()).rouletteImage->localRotation;
}

TEST(Roulette, AmazonNumberFivePaysSeventyTimesAndClosesWithoutAnOffer) {
    ScriptedAds ads;
    ads.Ready();
    ScreenRig rig(BonusScreenId::G2B04, &DontDestroy::slotAmazon);
    rig.Start(4);
    auto& roulette = static_cast<RouletteScreen&>(rig.Screen());
    EXPECT_EQ(roulette.Multiply->text, "x70");
    EXPECT_EQ(rig.Display(2), std::to_string(rig.machine->GetResult().GetSlotPrize()));
    EXPECT_EQ(rig.BarLabel(4), "STOP");
    const float turning = WheelAngle(rig);
    rig.Seconds(0.1f);
    EXPECT_NE(WheelAngle(rig), turning);

    ScriptedRandom script(rig.random);
    script.Push({0, 4});  // range 24, number 5
    const uint32_t before = rig.machine->GetCredit();
    ASSERT_TRUE(rig.PressBar(4));
    EXPECT_EQ(rig.machine->GetData().bonusValues[0], 5);
    EXPECT_EQ(rig.machine->GetCredit(), before + 350);
    EXPECT_FALSE(rig.BarEnabled(4));
    EXPECT_EQ(rig.Display(1), "");  // still slowing down
    rig.Seconds(2.0f);
    EXPECT_EQ(rig.Display(1), "350");
    EXPECT_FLOAT_EQ(WheelAngle(rig), static_cast<float>(15 * 5 - 16));
    EXPECT_EQ(rig.SoundsOf(4), (std::vector<std::pair<int32_t, int32_t>>{{4, 0}, {4, 2}}));
    rig.Seconds(1.8f);  // 3.8 s after STOP
    EXPECT_TRUE(rig.Shown());
    rig.Seconds(0.15f);
    EXPECT_FALSE(rig.Shown());
    EXPECT_FALSE(rig.Offering());
    EXPECT_EQ(rig.ends, 1);
    EXPECT_EQ(rig.machine->GetData().state, SlotState::BET);
}

TEST(Roulette, EveryNumberComesToRestAtItsAngle) {
    ScriptedAds ads;
    // Amazon 15 v - 16; Halloween 15 v - 25, or 15 v - 21 for 11..13 (target 15 * 12 + 4 + 335 = 519).
    for (int32_t v : {1, 5, 12, 24}) {
        ScreenRig rig(BonusScreenId::G2B04, &DontDestroy::slotAmazon);
        rig.Start(4);
        ScriptedRandom script(rig.random);
        script.Push({0, v - 1});
        ASSERT_TRUE(rig.PressBar(4));
        rig.Seconds(2.0f);
        EXPECT_FLOAT_EQ(WheelAngle(rig), static_cast<float>((15 * v - 16 + 360) % 360)) << "Amazon " << v;
    }
    for (auto [v, rest] : {std::pair{12, 159}, std::pair{11, 144}, std::pair{13, 174}, std::pair{10, 125},
                           std::pair{1, 350}, std::pair{24, 335}}) {
        ScreenRig rig(BonusScreenId::G3B04, &DontDestroy::slotHalloEX);
        rig.Start(4);
        ScriptedRandom script(rig.random);
        script.Push({0, v - 1, 99});  // range 24, the number, no difficulty
        ASSERT_TRUE(rig.PressBar(4));
        EXPECT_EQ(rig.machine->GetData().bonusValues[0], v);
        rig.Seconds(2.0f);
        EXPECT_FLOAT_EQ(WheelAngle(rig), static_cast<float>(rest)) << "Halloween " << v;
        EXPECT_EQ(rig.Display(0), std::to_string(rig.machine->GetResult().bonusPrize));
    }
}

TEST(Roulette, ALowNumberWithAnAdReadyIsOfferedOnceAndTheSecondSpinPaysAtLeastSix) {
    ScriptedAds ads;
    ads.Ready();
    ScreenRig rig(BonusScreenId::G2B04, &DontDestroy::slotAmazon);
    rig.Start(4);
    const uint32_t before = rig.machine->GetCredit();
    ScriptedRandom script(rig.random);
    script.Push({0, 2});  // number 3
    ASSERT_TRUE(rig.PressBar(4));
    EXPECT_EQ(rig.machine->GetCredit(), before + 210);
    rig.Seconds(2.4f);
    EXPECT_FALSE(rig.Offering());
    rig.Seconds(0.15f);  // 2.5 s after STOP
    ASSERT_TRUE(rig.Offering());
    EXPECT_TRUE(rig.Shown());
    EXPECT_FALSE(rig.AnyBarEnabled());
    EXPECT_EQ(rig.Dialog().textMessage->text.find("OH! YOU GOT A LOW NUMBER."), 0u);

    ASSERT_TRUE(rig.driver.Press("table/bonusHolder/screen/askIntersRewarded/frame/panel/yes"));
    rig.Seconds(0.15f);
    EXPECT_EQ(rig.machine->GetData().state, SlotState::BONUS4);
    EXPECT_EQ(rig.machine->GetCredit(), before);  // the 210 taken back
    ASSERT_EQ(ads.sdk.ShowingKind(), AdKind::RewardedInterstitial);
    ASSERT_TRUE(ads.sdk.Earn());
    ASSERT_TRUE(ads.sdk.Close());
    // Restarted where it stands: same showing, music asked for again, STOP enabled.
    EXPECT_EQ(rig.ends, 0);
    EXPECT_TRUE(rig.Shown());
    EXPECT_TRUE(rig.BarEnabled(4));
    EXPECT_EQ(rig.sounds.back(), (std::pair<int32_t, int32_t>{4, 100}));
    EXPECT_EQ(rig.Display(1), "");

    // A fresh ad is held again, yet the hand has had its second chance.
    ASSERT_TRUE(ads.sdk.CompleteLoad(AdKind::RewardedInterstitial));
    script.Push({0, 2, 0});  // 3 again, which the repeat turns into 6
    ASSERT_TRUE(rig.PressBar(4));
    EXPECT_GE(rig.machine->GetData().bonusValues[0], 6);
    rig.Seconds(3.8f);
    EXPECT_TRUE(rig.Shown());
    EXPECT_EQ(rig.Display(1), std::to_string(rig.machine->GetResult().bonusPrize));
    rig.Seconds(0.15f);
    EXPECT_FALSE(rig.Shown());
    EXPECT_FALSE(rig.Offering());
    EXPECT_EQ(rig.machine->GetData().state, SlotState::BET);
    EXPECT_EQ(rig.machine->GetCredit(),
              before + 70u * static_cast<uint32_t>(rig.machine->GetData().bonusValues[0]));
}

TEST(Roulette, ALowNumberWithoutAnAdClosesAfterTheLongTimer) {
    ScriptedAds ads;
    ScreenRig rig(BonusScreenId::G2B04, &DontDestroy::slotAmazon);
    rig.Start(4);
    ScriptedRandom script(rig.random);
    script.Push({0, 2});
    ASSERT_TRUE(rig.PressBar(4));
    rig.Seconds(3.8f);
    EXPECT_TRUE(rig.Shown());
    EXPECT_FALSE(rig.Offering());
    rig.Seconds(0.15f);
    EXPECT_FALSE(rig.Shown());
    EXPECT_FALSE(rig.Offering());
    EXPECT_EQ(rig.ends, 1);
}

// Every way the offer and the ad can end, on both games: the player always gets back to a screen
// with an enabled button, or to the table with the bonus paid.
TEST(SecondChance, EveryAnswerComesBackToTheTable) {
    enum class Path {
        Earned,
        ClosedEarly,
        FailedToShow,
        NoneReadyOnAccept,
        AdGoneBeforeOffer,
        Countdown,
        No
    };
    struct Game {
        BonusScreenId id;
        uint32_t bonus;
        std::vector<int32_t> weak;  // draws of a weak result
        int32_t pick;
    };
    const Game games[] = {{BonusScreenId::G2B04, 4, {0, 0}, 4}, {BonusScreenId::G2B05, 5, {0}, 2}};
    for (const Game& game : games) {
        for (Path path : {Path::Earned, Path::ClosedEarly, Path::FailedToShow, Path::NoneReadyOnAccept,
                          Path::AdGoneBeforeOffer, Path::Countdown, Path::No}) {
            SCOPED_TRACE(testing::Message() << "bonus " << game.bonus << " path " << static_cast<int>(path));
            ScriptedAds ads;
            ads.Ready();
            ScreenRig rig(game.id, &DontDestroy::slotAmazon);
            rig.Start(game.bonus);
            const uint32_t before = rig.machine->GetCredit();
            ScriptedRandom script(rig.random);
            for (int32_t draw : game.weak)
                script.Push(draw);
            ASSERT_TRUE(rig.PressBar(game.pick));
            if (path == Path::AdGoneBeforeOffer) {
                // Someone else showed the held ad in the meantime: no offer when the timer runs out.
                MyAds::ShowInterstitialRewarded([](bool) {});
                ASSERT_TRUE(ads.sdk.Close());
            }
            rig.Seconds(2.6f);
            if (path == Path::AdGoneBeforeOffer) {
                // The short timer was armed at the pick; when it runs out there is nothing to offer.
                EXPECT_FALSE(rig.Offering());
                EXPECT_EQ(rig.ends, 1);
            } else {
                ASSERT_TRUE(rig.Offering());
                EXPECT_FALSE(rig.AnyBarEnabled());
                const std::string base = "table/bonusHolder/screen/askIntersRewarded/frame/panel/";
                if (path == Path::No) {
                    ASSERT_TRUE(rig.driver.Press(base + "no"));
                }
                if (path != Path::No && path != Path::Countdown) {
                    ASSERT_TRUE(rig.driver.Press(base + "yes"));
                }
                if (path == Path::NoneReadyOnAccept) {
                    MyAds::ShowInterstitialRewarded([](bool) {});
                    ASSERT_TRUE(ads.sdk.Close());
                }
                rig.Seconds(path == Path::Countdown ? 3.5f : 0.15f);
                EXPECT_FALSE(rig.Offering());
                if (path == Path::Earned) {
                    ASSERT_TRUE(ads.sdk.Earn());
                    ASSERT_TRUE(ads.sdk.Close());
                } else if (path == Path::ClosedEarly || path == Path::Countdown) {
                    ASSERT_TRUE(ads.sdk.Close());
                } else if (path == Path::FailedToShow) {
                    ASSERT_TRUE(ads.sdk.FailShow());
                }
            }
            rig.Seconds(0.1f);
            EXPECT_FALSE(rig.Offering());
            if (path == Path::No || path == Path::AdGoneBeforeOffer) {
                // Declined: closed and paid, the bar is the table's again.
                EXPECT_FALSE(rig.Shown());
                EXPECT_EQ(rig.machine->GetData().state, SlotState::BET);
                EXPECT_EQ(rig.ends, 1);
                continue;
            }
            // Accepted: the result was taken back and the screen waits for the second action, either
            // restarted in place (earned) or closed and opened again by the table.
            EXPECT_TRUE(rig.Shown());
            EXPECT_TRUE(rig.BarEnabled(game.pick));
            EXPECT_EQ(rig.machine->GetData().state, BonusState(game.bonus));
            EXPECT_EQ(rig.machine->GetCredit(), before);
            EXPECT_EQ(rig.ends, path == Path::Earned ? 0 : 1);
            // The second action ends the hand without a further offer.
            ASSERT_TRUE(rig.PressBar(game.pick));
            rig.Seconds(4.0f);
            EXPECT_FALSE(rig.Shown());
            EXPECT_FALSE(rig.Offering());
            EXPECT_EQ(rig.machine->GetData().state, SlotState::BET);
        }
    }
}

TEST(Dice, AmazonDieMultipliesTheLinePrize) {
    ScriptedAds ads;
    ScreenRig rig(BonusScreenId::G2B05, &DontDestroy::slotAmazon);
    rig.Start(5, 2);
    // A hand whose lines paid 25 units at bet 2: 50 credits.
    SlotResult& result = rig.machine->GetResult();
    result.lineBet = nullptr;
    result.slotPrize = 25;
    ASSERT_EQ(result.GetSlotPrize(), 50u);
    rig.screen->Clear();
    auto& dice = static_cast<DiceScreen&>(rig.Screen());
    EXPECT_EQ(dice.labelMultiply->text, "CHOOSE A DICE AND MULTIPLY YOUR PRIZE");
    EXPECT_EQ(rig.Display(1), "50");
    EXPECT_EQ(rig.Display(0), std::to_string(rig.machine->GetData().creditNoPrize));
    EXPECT_EQ(rig.BarLabel(2), "DICE\n3");

    ScriptedRandom script(rig.random);
    script.Push(2);  // a 3
    ASSERT_TRUE(rig.PressBar(3));
    EXPECT_EQ(rig.SoundsOf(5), (std::vector<std::pair<int32_t, int32_t>>{{5, 0}}));
    rig.Seconds(0.8f);  // 20 waits of 0.025 s, two 60 Hz frames each
    EXPECT_EQ(rig.Display(1), "150");
    EXPECT_EQ(rig.SoundsOf(5).back(), (std::pair<int32_t, int32_t>{5, 2}));
    // The chosen die dropped 19 units a step for 20 steps and shows face 3; the others still tumble.
    Node& die = dice.slotHolder->Child(3).Child(0);
    const float top = dice.slotHolder->Child(0).Child(0).localPosition.y;
    EXPECT_FLOAT_EQ(die.localPosition.y, top - 19.0f * 19.0f);
    const Sprite landed = die.GetComponent<Image>()->sprite;
    Image& other = *dice.slotHolder->Child(0).Child(0).GetComponent<Image>();
    const Sprite tumbling = other.sprite;
    rig.Seconds(0.1f);
    EXPECT_EQ(die.GetComponent<Image>()->sprite, landed);
    EXPECT_NE(other.sprite, tumbling);
}

TEST(Dice, HalloweenDiePaysItsOwnPrizeTimesTheStake) {
    ScriptedAds ads;
    ScreenRig rig(BonusScreenId::G3B05, &DontDestroy::slotHalloEX);
    rig.Start(5, 2);
    EXPECT_EQ(rig.Display(0), "");
    ScriptedRandom script(rig.random);
    script.Push({3, 99});  // a 4, no difficulty
    ASSERT_TRUE(rig.PressBar(0));
    rig.Seconds(0.8f);
    EXPECT_EQ(rig.Display(0), "400");
}

TEST(Dice, AOneWithAnAdIsOfferedAndTheRepeatedRollShowsTwoOrMore) {
    ScriptedAds ads;
    ads.Ready();
    ScreenRig rig(BonusScreenId::G2B05, &DontDestroy::slotAmazon);
    rig.Start(5);
    const uint32_t before = rig.machine->GetCredit();
    ScriptedRandom script(rig.random);
    script.Push(0);  // a 1: nothing more
    ASSERT_TRUE(rig.PressBar(1));
    EXPECT_EQ(rig.machine->GetCredit(), before);
    rig.Seconds(2.6f);
    ASSERT_TRUE(rig.Offering());
    EXPECT_EQ(rig.Dialog().textMessage->text.find("OH! YOU GOT 1 ON YOUR DICE."), 0u);
    rig.Dialog().OnYesClick();
    rig.Seconds(0.15f);
    ASSERT_TRUE(ads.sdk.Earn());
    EXPECT_EQ(rig.sounds.back(), (std::pair<int32_t, int32_t>{5, 100}));
    script.Push({0, 1});  // a 1 again, which the repeat turns into 3
    ASSERT_TRUE(rig.PressBar(4));
    EXPECT_GE(rig.machine->GetData().bonusValues[0], 2);
    rig.Seconds(4.0f);
    EXPECT_FALSE(rig.Shown());
    EXPECT_FALSE(rig.Offering());
}

TEST(Dice, TheOfferSpeaksThePlayersLanguage) {
    ScriptedAds ads;
    ads.Ready();
    ScreenRig rig(BonusScreenId::G3B05, &DontDestroy::slotHalloEX);
    Language::SetOverride(1);
    rig.Start(5);
    EXPECT_EQ(rig.BarLabel(0), "DADO\n1");
    ScriptedRandom script(rig.random);
    script.Push({0, 99});
    ASSERT_TRUE(rig.PressBar(0));
    rig.Seconds(2.6f);
    ASSERT_TRUE(rig.Offering());
    EXPECT_EQ(rig.Dialog().textMessage->text.find("OH! VOCÊ TIROU 1 EM SEUS DADOS."), 0u);
}

}  // namespace
