/*
 * Runs the ad manager against house ads drawn on a headless scene, with the frames stepped by hand
 * and the device clock pinned. Start plugs a HouseAds object in as the manager's SDK and calls
 * Init; loads then finish only as frames pass, so tests step the driver before they show anything.
 * Ads are shown through MyAds and ended through the overlay's close button, and the results are
 * read from MyAds, the overlay nodes and the recorded rewards. MyAds, Language and DeviceClock
 * hold global state, which SetUp and TearDown put back around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ads/HouseAds.h"
#include "ads/MyAds.h"
#include "platform/DeviceClock.h"
#include "platform/Log.h"
#include "scene/Button.h"
#include "scene/SceneDriver.h"
#include "scene/Text.h"
#include "text/Language.h"

namespace {

// The house ads on a headless scene manager, with the ad manager talking to them.
class HouseAdsTest : public ::testing::Test {
  protected:
    // The one button on the table listens for Space and counts its presses, which tells a test
    // whether a key got past an ad.
    void SetUp() override {
        MyAds::ResetForTests();
        Language::SetOverride(0);
        DeviceClock::Pin(1'800'000'000);
        driver.Manager().RegisterBuilder("Table", [this](Node& root) {
            Node& play = root.AddChild("play");
            play.size = {300, 100};
            auto& button = play.AddComponent<Button>();
            button.keys = {Key::Space};
            button.onClick = [this](int32_t) { ++tablePresses; };
        });
        driver.Load("Table");
    }
    // The manager's SDK pointer refers to the fixture's own house object, so it is cleared before
    // that object is destroyed.
    void TearDown() override {
        MyAds::ResetForTests();
        MyAds::sdk = nullptr;
        Language::SetOverride(-1);
        DeviceClock::Release();
    }
    // The pointer has to be set before Init, because Init sends the first loads to it. The node
    // helpers below dereference house and work only after this call.
    void Start(HouseAds::Mode mode) {
        house = std::make_unique<HouseAds>(driver.Manager(), mode);
        MyAds::sdk = house.get();
        MyAds::Init();
    }
    Node& Screen() const { return house->Overlay().Child(1); }
    Node& Banner() const { return house->Overlay().Child(0); }
    Node& CloseButton() const { return *Screen().Find("close"); }
    std::string Countdown() const { return Screen().Find("countdown")->GetComponent<Text>()->text; }

    // Declared before house, which is built on this driver's manager: members are destroyed in
    // reverse order, so the manager outlives it.
    SceneDriver driver;
    std::unique_ptr<HouseAds> house;
    // One entry for each callback, so the size shows how often a flow reported and the values show
    // what it said.
    std::vector<bool> rewards;
    int32_t tablePresses = 0;
};

TEST_F(HouseAdsTest, LoadsFinishAShortMomentLaterOnTheFrameLoop) {
    Start(HouseAds::Mode::House);
    EXPECT_FALSE(MyAds::HasInterstitial());
    EXPECT_FALSE(Banner().ActiveSelf());
    // Stops 0.1 s short of the load time; the next 0.2 s end 0.1 s past it, which leaves room for
    // whole frames on both sides.
    driver.StepSeconds(HouseAds::LOAD_SECONDS - 0.1f);
    EXPECT_FALSE(MyAds::HasVideoRewarded());
    driver.StepSeconds(0.2f);
    EXPECT_TRUE(MyAds::HasInterstitial());
    EXPECT_TRUE(MyAds::HasVideoRewarded());
    EXPECT_TRUE(MyAds::HasInterstitialRewarded());
    EXPECT_TRUE(MyAds::HasAppOpenAd());
    EXPECT_TRUE(Banner().ActiveSelf());
    // The centre lies half a banner height above -540; a height of 100 would give -490.
    EXPECT_FLOAT_EQ(Banner().WorldPosition().y, -540.0f + HouseAds::BANNER_HEIGHT / 2);

    MyAds::HideBanner();
    EXPECT_FALSE(Banner().ActiveSelf());
    driver.Load("Table");  // the overlay survives scene loads
    MyAds::ShowBanner();
    EXPECT_TRUE(Banner().ActiveSelf());
}

TEST_F(HouseAdsTest, InterstitialClosesOnlyAfterAMomentAndHoldsTheKeys) {
    Start(HouseAds::Mode::House);
    driver.StepSeconds(1.0f);
    ASSERT_TRUE(MyAds::ShowInterstitial(true));
    driver.Step();
    EXPECT_TRUE(Screen().ActiveSelf());
    EXPECT_FALSE(CloseButton().ActiveSelf());
    driver.PressKey(Key::Space);
    driver.Step();
    EXPECT_EQ(tablePresses, 0) << "a key under a full-screen ad plays nothing";
    EXPECT_TRUE(house->Showing());

    driver.StepSeconds(HouseAds::INTERSTITIAL_CLOSE_AFTER);
    ASSERT_TRUE(CloseButton().ActiveSelf());
    ASSERT_TRUE(driver.Press(CloseButton()));
    EXPECT_FALSE(Screen().ActiveSelf());
    // This second gives the replacement, requested around the close, time to finish loading.
    driver.StepSeconds(1.0f);
    EXPECT_TRUE(MyAds::HasInterstitial()) << "the next one loaded after the close";
    driver.PressKey(Key::Space);
    driver.Step();
    // One press, not two: the key pressed under the ad was dropped, not kept for later.
    EXPECT_EQ(tablePresses, 1);
}

TEST_F(HouseAdsTest, RewardedVideoCountsDownAndAnEarlyCloseEarnsNothing) {
    Start(HouseAds::Mode::House);
    driver.StepSeconds(1.0f);
    MyAds::ShowVideoReward([this](bool r) { rewards.push_back(r); });
    driver.Step();
    EXPECT_EQ(Countdown(), "Reward in 5");
    driver.StepSeconds(1.5f);
    // The labels fit a five-second count rounded up: after about 1.5 s some 3.5 s are left, shown
    // as 4.
    EXPECT_EQ(Countdown(), "Reward in 4");
    ASSERT_TRUE(CloseButton().ActiveSelf());
    ASSERT_TRUE(driver.Press(CloseButton()));
    driver.StepSeconds(1.0f);
    // A video closed early makes no call at all, unlike the rewarded interstitial, which reports
    // false.
    EXPECT_TRUE(rewards.empty());

    ASSERT_TRUE(MyAds::HasVideoRewarded());
    MyAds::ShowVideoReward([this](bool r) { rewards.push_back(r); });
    driver.StepSeconds(HouseAds::REWARD_SECONDS + 0.1f);
    // The reward comes when the countdown ends, with the ad still up; the close afterwards must
    // not add a second entry.
    EXPECT_EQ(rewards, std::vector<bool>{true});
    EXPECT_EQ(Countdown(), "REWARD EARNED!");
    ASSERT_TRUE(driver.Press(CloseButton()));
    driver.Step();
    EXPECT_EQ(rewards, std::vector<bool>{true});
}

TEST_F(HouseAdsTest, RewardedInterstitialReportsOnceWhicheverWayItEnds) {
    Start(HouseAds::Mode::House);
    driver.StepSeconds(1.0f);
    MyAds::ShowInterstitialRewarded([this](bool r) { rewards.push_back(r); });
    driver.StepSeconds(2.0f);
    driver.Press(CloseButton());
    driver.Step();
    EXPECT_EQ(rewards, std::vector<bool>{false});
    EXPECT_FALSE(MyAds::HasInterstitialRewarded()) << "no new one after a show without reward";
}

TEST_F(HouseAdsTest, WithNoneEveryLoadFailsAndNothingIsOffered) {
    // Created before Start so that it also catches messages written during Init.
    LogCapture log;
    Start(HouseAds::Mode::None);
    driver.StepSeconds(2.0f);
    EXPECT_FALSE(MyAds::HasInterstitial());
    EXPECT_FALSE(MyAds::HasVideoRewarded());
    EXPECT_FALSE(MyAds::HasInterstitialRewarded());
    EXPECT_FALSE(MyAds::HasAppOpenAd());
    EXPECT_FALSE(Banner().ActiveSelf());
    EXPECT_TRUE(log.Contains("Rewarded ad failed to load an ad with error : No fill."));
    MyAds::ShowInterstitialRewarded([this](bool r) { rewards.push_back(r); });
    // With no ad held the false report comes inside the call itself, with no frame stepped.
    EXPECT_EQ(rewards, std::vector<bool>{false});
}

TEST_F(HouseAdsTest, FlakyFailsEverySecondLoadAndEveryThirdShow) {
    Start(HouseAds::Mode::Flaky);
    driver.StepSeconds(1.0f);
    // Init loads interstitial, rewarded video, rewarded interstitial, app-open: the second and fourth fail.
    EXPECT_TRUE(MyAds::HasInterstitial());
    EXPECT_FALSE(MyAds::HasVideoRewarded());
    EXPECT_TRUE(MyAds::HasInterstitialRewarded());
    EXPECT_FALSE(MyAds::HasAppOpenAd());

    int32_t failedShows = 0;
    for (int32_t show = 0; show < 3; ++show) {
        MyAds::ShowInterstitialRewarded([this](bool r) { rewards.push_back(r); });
        driver.Step();
        // The loop stops at the first show that leaves nothing on screen, so the count can only be
        // 0 or 1.
        if (!house->Showing()) {
            ++failedShows;
            break;
        }
        // Waiting out the countdown lets a show that works earn its reward, so a false at the end
        // of the list belongs to the failed one.
        driver.StepSeconds(HouseAds::REWARD_SECONDS + 0.1f);
        driver.Press(CloseButton());
        driver.StepSeconds(1.0f);
    }
    EXPECT_EQ(failedShows, 1);
    ASSERT_FALSE(rewards.empty());
    EXPECT_FALSE(rewards.back()) << "a failed show still ends the flow with one report";
}

TEST_F(HouseAdsTest, AppOpenAdComesWithTheWindowBackAfterTenSeconds) {
    Start(HouseAds::Mode::House);
    driver.StepSeconds(1.0f);
    // Focus changes are queued and take effect in the next Step. This first return comes too soon
    // after Init; the second, ten seconds later by the clock, opens the ad.
    driver.Manager().QueueFocus(false);
    driver.Manager().QueueFocus(true);
    driver.Step();
    EXPECT_FALSE(house->Showing());
    DeviceClock::Advance(10);
    driver.Manager().QueueFocus(false);
    driver.Manager().QueueFocus(true);
    driver.Step();
    EXPECT_TRUE(house->Showing());
    EXPECT_EQ(Screen().Find("headline")->GetComponent<Text>()->text, "WELCOME BACK!");
    driver.StepSeconds(HouseAds::APP_OPEN_CLOSE_AFTER);
    ASSERT_TRUE(driver.Press(CloseButton()));
    driver.StepSeconds(1.0f);
    EXPECT_TRUE(MyAds::HasAppOpenAd()) << "the next one is loaded after the close";
}

}  // namespace
