/*
 * Drives the rewarded-interstitial offer through a scripted ad SDK and a stepped scene, so no real
 * ad or clock is involved. The fixture builds one dialog, a wallet in memory and a machine whose
 * price sets the shortage limit. The first tests ask CheckCredit whether an offer is due at a
 * given credit; the later ones show the dialog, step its countdown in waits of 0.1 seconds and
 * compare the caption and the recorded answers. Each answer is stored as a pair: accepted, then
 * clicked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ads/AskIntersRewarded.h"
#include "ads/MyAds.h"
#include "ads/ScriptedAdsSdk.h"
#include "machines/SlotGame01.h"
#include "platform/MemorySettingsStore.h"
#include "platform/Random.h"
#include "scene/SceneDriver.h"
#include "scene/Text.h"
#include "text/Language.h"

namespace {

class AskIntersRewardedTest : public ::testing::Test {
  protected:
    // MyAds and Language hold static state, so both are set here and put back in TearDown. The
    // language is fixed to English because the captions are compared word for word.
    void SetUp() override {
        MyAds::ResetForTests();
        MyAds::sdk = &sdk;
        Language::SetOverride(0);
        wallet.Init();
        machine.Init(wallet, "G01");
        price = machine.GetPrice();
        // The bounds keep the two rules apart: price - 1 is a shortage above zero, while 1500
        // still pays for a hand and so can only trigger the low-credit rule.
        ASSERT_GT(price, 1u);
        ASSERT_LT(price, 1500u);
        driver.Manager().RegisterBuilder("Ask",
                                         [this](Node& root) { ask = &AskIntersRewarded::Build(root); });
        driver.Load("Ask");
        driver.Step();
    }
    // The SDK is a member of the fixture, so the static pointer must be cleared before the fixture
    // is destroyed.
    void TearDown() override {
        MyAds::ResetForTests();
        MyAds::sdk = nullptr;
        Language::SetOverride(-1);
    }
    // An ad counts as loaded only after both steps: the request, then its completion by the
    // script.
    void LoadRewardedInterstitial() {
        MyAds::RequestIntersRewarded();
        ASSERT_TRUE(sdk.CompleteLoad(AdKind::RewardedInterstitial));
    }
    bool Check(uint32_t credit) {
        wallet.credit = credit;
        return ask->CheckCredit(machine);
    }
    void ShowOffer() {
        ask->Show("offer", [this](bool accepted, bool clicked) { outcomes.emplace_back(accepted, clicked); });
    }
    // One 0.1-second wait of the countdown per frame.
    void Wait(int32_t waits) { driver.Step(waits, 0.1f); }
    std::string Caption() const { return ask->buttonTimer->text; }
    bool Open() const { return ask->GetNode().ActiveSelf(); }

    // Members are built in this order: the wallet needs the store and the machine needs the random
    // source, so each stands after what it uses.
    ScriptedAdsSdk sdk;
    MemorySettingsStore store;
    SlotCredit wallet{store};
    Random random{7};
    SlotGame01 machine{random};
    uint32_t price = 0;
    SceneDriver driver;
    AskIntersRewarded* ask = nullptr;
    std::vector<std::pair<bool, bool>> outcomes;
};

// The low spell begins at 1500 and ends above 10000. Asking alone does not use up the offer,
// showing it does; after that 1500 is refused until a check at 10001 arms the rule again.
TEST_F(AskIntersRewardedTest, LowCreditOfferIsMadeOncePerLowSpell) {
    LoadRewardedInterstitial();
    EXPECT_FALSE(Check(1501));
    EXPECT_TRUE(Check(1500));
    EXPECT_TRUE(Check(1500)) << "only an offer shown counts as asked";
    ShowOffer();
    EXPECT_FALSE(Check(1500));
    // Credit equal to the price still pays for the hand, so the shortage rule stays out of it.
    EXPECT_FALSE(Check(price));
    EXPECT_FALSE(Check(10000)) << "10000 does not re-arm";
    EXPECT_FALSE(Check(1500));
    EXPECT_FALSE(Check(10001));
    EXPECT_TRUE(Check(1500));
}

TEST_F(AskIntersRewardedTest, WithoutCreditForTheHandEverySecondPressGetsTheOffer) {
    LoadRewardedInterstitial();
    // With the low-credit offer used up, the offers below can come only from the shortage rule.
    ShowOffer();  // already asked in this low spell: the shortage rule does not care
    const uint32_t shortBy1 = price - 1;
    EXPECT_TRUE(Check(shortBy1));
    EXPECT_FALSE(Check(shortBy1));
    EXPECT_TRUE(Check(shortBy1));
    EXPECT_FALSE(Check(shortBy1));
    EXPECT_FALSE(Check(5000));
    EXPECT_TRUE(Check(shortBy1)) << "a press with enough credit starts the next shortage afresh";
    // Zero credit is an ordinary shortage: this is the second press in a row, so it gets no offer.
    EXPECT_FALSE(Check(0));
}

TEST_F(AskIntersRewardedTest, NoOfferAndNoChangeWithoutARewardedInterstitial) {
    EXPECT_FALSE(Check(price - 1));
    EXPECT_FALSE(Check(price - 1));
    EXPECT_FALSE(Check(20000));
    EXPECT_FALSE(Check(1000));
    LoadRewardedInterstitial();
    EXPECT_TRUE(Check(price - 1)) << "the shortage flag was not flipped while no ad was loaded";
    // The low-credit offer was not used up either by the check at 1000 made before the ad was
    // loaded.
    EXPECT_TRUE(Check(1000));
}

// A digit lasts ten waits: 3 still shows at wait 9, 2 comes at wait 10 and 0 at wait 30. The zero
// is cut short, as wait 34 accepts the offer.
TEST_F(AskIntersRewardedTest, CountdownWithoutAnAnswerAcceptsAfterThirtyFourWaits) {
    EXPECT_FALSE(Open());
    ShowOffer();
    EXPECT_TRUE(Open());
    EXPECT_EQ(ask->textMessage->text, "offer");
    std::vector<std::string> captions = {Caption()};
    for (int32_t wait = 1; wait <= 33; ++wait) {
        Wait(1);
        // Only changes are kept, so the list shows the order of the captions and that none is
        // skipped or comes back.
        if (Caption() != captions.back()) captions.push_back(Caption());
        if (wait == 9) {
            EXPECT_EQ(Caption(), "VIDEO STARTS IN 3");
        }
        if (wait == 10) {
            EXPECT_EQ(Caption(), "VIDEO STARTS IN 2");
        }
        if (wait == 30) {
            EXPECT_EQ(Caption(), "VIDEO STARTS IN 0");
        }
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"VIDEO STARTS IN 3", "VIDEO STARTS IN 2",
                                                  "VIDEO STARTS IN 1", "VIDEO STARTS IN 0"}));
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(Open());
    // The 34th wait accepts without a click, hence the pair true, false.
    Wait(1);
    EXPECT_EQ(outcomes, (std::vector<std::pair<bool, bool>>{{true, false}}));
    EXPECT_FALSE(Open());
    // Twenty more waits show that the finished countdown does not report a second time.
    Wait(20);
    EXPECT_EQ(outcomes.size(), 1u);
}

// The cases press NO in the middle of the countdown, YES before any wait, and YES at wait 31, when
// the caption is already at 0 but the automatic acceptance is three waits away.
TEST_F(AskIntersRewardedTest, AnAnswerIsNoticedAtTheEndOfTheRunningWait) {
    struct Case {
        const char* button;
        int32_t waitsBefore;
        std::pair<bool, bool> outcome;
    };
    for (const Case& c :
         {Case{"no", 12, {false, false}}, Case{"yes", 0, {true, true}}, Case{"yes", 31, {true, true}}}) {
        // One dialog serves all the cases, so the outcomes of the previous case must go before it
        // is shown again.
        outcomes.clear();
        ShowOffer();
        Wait(c.waitsBefore);
        ASSERT_TRUE(driver.Press(*ask->GetNode().Find(std::string("frame/panel/") + c.button))) << c.button;
        const std::string shown = Caption();
        EXPECT_TRUE(outcomes.empty()) << "no answer before the running wait ends";
        Wait(1);
        EXPECT_EQ(outcomes, (std::vector<std::pair<bool, bool>>{c.outcome}))
            << c.button << " " << c.waitsBefore;
        EXPECT_EQ(Caption(), shown) << "the caption never moves on after an answer";
        EXPECT_FALSE(Open());
    }
}

TEST_F(AskIntersRewardedTest, CaptionInTheDeviceLanguage) {
    // The dialog was built while the language was English; Spanish captions therefore show that
    // the text is not fixed when the dialog is built.
    Language::SetOverride(2);
    ShowOffer();
    std::vector<std::string> captions = {Caption()};
    // 33 waits stop one short of the automatic acceptance, so the dialog is still counting when
    // the captions are compared.
    for (int32_t wait = 0; wait < 33; ++wait) {
        Wait(1);
        if (Caption() != captions.back()) captions.push_back(Caption());
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"VIDEO COMIENZA EN 3", "VIDEO COMIENZA EN 2",
                                                  "VIDEO COMIENZA EN 1", "VIDEO COMIENZA EN 0"}));
}

// The second Show runs inside the first one's callback. Closing the dialog after the callback
// would hide the new offer, so the test checks that it is open, with its own message and a fresh
// countdown.
TEST_F(AskIntersRewardedTest, ACallbackThatOpensTheNextOfferKeepsTheDialogOpen) {
    ask->Show("first", [this](bool accepted, bool) {
        outcomes.emplace_back(accepted, false);
        ask->Show("second", [this](bool a, bool c) { outcomes.emplace_back(a, c); });
    });
    driver.Press(*ask->GetNode().Find("frame/panel/no"));
    Wait(1);
    EXPECT_TRUE(Open());
    EXPECT_EQ(ask->textMessage->text, "second");
    EXPECT_EQ(Caption(), "VIDEO STARTS IN 3");
    // The second offer gets its full 34 waits, counted from its own Show and not from the first
    // one.
    Wait(34);
    EXPECT_EQ(outcomes, (std::vector<std::pair<bool, bool>>{{false, false}, {true, false}}));
    EXPECT_FALSE(Open());
}

}  // namespace

namespace {

TEST_F(AskIntersRewardedTest, ALongMessageIsBrokenIntoLinesThatFitThePanel) {
    const std::string message =
        "VOCÊ ESTÁ COM POUCOS CRÉDITOS. GANHE 4000 CRÉDITOS GRÁTIS ASSISTINDO A UM VÍDEO";
    // The callback can be empty because no wait follows, so no answer is ever delivered.
    ask->Show(message, {});
    const std::string shown = ask->textMessage->text;
    std::string joined = shown;
    std::replace(joined.begin(), joined.end(), '\n', ' ');
    EXPECT_EQ(joined, message) << "only blanks become line breaks";
    EXPECT_GE(std::count(shown.begin(), shown.end(), '\n'), 1);
    std::size_t start = 0;
    while (start < shown.size()) {
        std::size_t end = shown.find('\n', start);
        if (end == std::string::npos) end = shown.size();
        // The length is counted in bytes, and an accented letter takes two in UTF-8, so a line
        // with accents holds fewer than 40 characters.
        EXPECT_LE(end - start, 40u) << shown.substr(start, end - start);
        // Steps over the line break; after the last line this passes the end of the text and the
        // loop stops.
        start = end + 1;
    }
}

}  // namespace
