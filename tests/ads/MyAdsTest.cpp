/*
 * Tests the ad manager against a scripted SDK that records every request and finishes it only when
 * told to, so each test decides the order of loads, failures, rewards and closes. A test usually
 * starts with Init or InitLoaded, shows an ad through MyAds, ends it with Earn, Close or FailShow,
 * and then checks the hand counter, the reward reports and the new loads. Waits are measured on
 * the pinned DeviceClock. MyAds is static state: ResetForTests starts it afresh, also between the
 * cases of one test, while the SDK pointer stays set and the scripted SDK keeps its records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/GameVersion.h"
#include "ads/LoadBackoff.h"
#include "ads/MyAds.h"
#include "ads/ScriptedAdsSdk.h"
#include "platform/DeviceClock.h"
#include "platform/Log.h"
#include "scene/Node.h"
#include "scene/Text.h"

namespace {

// The second at which the clock is pinned for every test, so back-off tests can name exact later
// moments from it.
constexpr int64_t kStart = 1'800'000'000;

class MyAdsTest : public ::testing::Test {
  protected:
    // The trace text receives the manager's debug lines, one step per line, which lets tests check
    // the path taken as well as the result.
    void SetUp() override {
        MyAds::ResetForTests();
        MyAds::sdk = &sdk;
        DeviceClock::Pin(kStart);
        trace = &traceNode->AddComponent<Text>();
        MyAds::debugAds2 = trace;
    }
    // The SDK and the trace text belong to the fixture, so the static manager must let go of them
    // before they are destroyed.
    void TearDown() override {
        MyAds::ResetForTests();
        MyAds::sdk = nullptr;
        DeviceClock::Release();
    }
    // Init with every first load served.
    void InitLoaded() {
        MyAds::Init();
        sdk.CompleteInitialize();
        // A failed ASSERT here leaves only this helper; the calling test goes on.
        for (AdKind kind :
             {AdKind::Interstitial, AdKind::Rewarded, AdKind::RewardedInterstitial, AdKind::AppOpen})
            ASSERT_TRUE(sdk.CompleteLoad(kind));
    }
    // A rewarded interstitial shown through the ad manager, with every callback recorded.
    void ShowIntersRewarded() {
        MyAds::ShowInterstitialRewarded([this](bool r) { rewards.push_back(r); });
    }

    // Its list of loads survives ResetForTests, so a test that counts loads for each case has to
    // clear it.
    ScriptedAdsSdk sdk;
    // Owns the Text that trace points to.
    std::unique_ptr<Node> traceNode = Node::Create("trace");
    Text* trace = nullptr;
    std::vector<bool> rewards;
};

TEST_F(MyAdsTest, InitStartsEverythingOnceAndTracesItsSteps) {
    MyAds::Init();
    // The lines a1 to a3 are the ones RequestAppOpenAd writes, so that request is made between
    // steps 5 and 6. The whole text is there before the SDK has reported that it is initialised:
    // the loads do not wait for it.
    EXPECT_EQ(trace->text, "MyAds.Init\nMyAds.Init 2\n>5>\na1\na2\na3\n>6>\n>7>\n>8>\n>9>\n");
    sdk.CompleteInitialize();
    ASSERT_TRUE(sdk.CompleteLoad(AdKind::AppOpen));
    EXPECT_TRUE(trace->text.ends_with(">9>\nOK OK OK\nOK to load the ad\n"));

    ASSERT_EQ(sdk.loads.size(), 4u);
    const std::vector<std::pair<AdKind, std::string>> expected = {
        {AdKind::Interstitial, GameVersion::admobInterstitialId},
        {AdKind::Rewarded, GameVersion::admobVideoRewardedId},
        {AdKind::RewardedInterstitial, GameVersion::admobIntersRewardedId},
        {AdKind::AppOpen, GameVersion::admobAppOpenAdId}};
    // The order is checked too, since each load is compared with the entry at its own place.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(sdk.loads[i].kind, expected[i].first) << i;
        EXPECT_EQ(sdk.loads[i].unitId, expected[i].second) << i;
    }
    EXPECT_EQ(sdk.bannersCreated, 1);
    EXPECT_EQ(sdk.subscribeCalls, 1);

    // Every later start of the menu calls Init again: nothing happens.
    MyAds::Init();
    EXPECT_EQ(sdk.initializeCalls, 1);
    EXPECT_EQ(sdk.loads.size(), 4u);
    EXPECT_EQ(sdk.bannersCreated, 1);
}

TEST_F(MyAdsTest, AnSdkThatThrowsOnStartIsLoggedAndTheLoadsStillGoOut) {
    LogCapture log;
    sdk.throwOnInitialize = true;
    MyAds::Init();
    // The exception's message stands between the two Init lines: it is caught inside Init, which
    // then carries on with its remaining steps.
    EXPECT_NE(trace->text.find("MyAds.Init\nscripted initialisation failure\nMyAds.Init 2\n"),
              std::string::npos);
    EXPECT_EQ(sdk.loads.size(), 4u);
}

TEST_F(MyAdsTest, TheFirstInterstitialIsDueAfterEighteenHands) {
    InitLoaded();
    for (int32_t hand = 1; hand <= 18; ++hand) {
        // Asked before each hand is added, so the last refusal is at 17 hands and the eighteenth
        // makes the ad due.
        EXPECT_FALSE(MyAds::CanShowInterstitial()) << "before hand " << hand;
        MyAds::InterstitialAdd(1);
    }
    EXPECT_TRUE(MyAds::CanShowInterstitial());
    EXPECT_TRUE(MyAds::ShowInterstitial(true));
    EXPECT_EQ(MyAds::handsPlayedSinceInterstitial, 0);
    // Shown: none loaded until the closed one is replaced.
    EXPECT_FALSE(MyAds::CanShowInterstitial());
    ASSERT_TRUE(sdk.Close());
    EXPECT_EQ(sdk.LoadsOf(AdKind::Interstitial), 2);
    ASSERT_TRUE(sdk.CompleteLoad(AdKind::Interstitial));
    // Counting from the 0 left by the reset, 27 hands are not enough and the 28th is, ten more
    // than the first time.
    MyAds::InterstitialAdd(27);
    EXPECT_FALSE(MyAds::CanShowInterstitial());
    MyAds::InterstitialAdd();
    EXPECT_TRUE(MyAds::CanShowInterstitial());
}

TEST_F(MyAdsTest, ShowingAnInterstitialResetsOrCapsTheCounter) {
    struct Case {
        int32_t counter;
        bool reset;
        int32_t after;
    };
    // With reset the counter goes to 0; without it the counter is cut to at most 15. So 40 and 16
    // both become 15, while 12 and 15 stay as they are.
    for (const Case& c : {Case{40, false, 15}, Case{40, true, 0}, Case{12, false, 12}, Case{16, false, 15},
                          Case{15, false, 15}}) {
        MyAds::ResetForTests();
        // The reset drops the trace target, so it is set again.
        MyAds::debugAds2 = trace;
        InitLoaded();
        DeviceClock::Advance(100);
        // Despite its name this is the number of seconds gone by, not a moment: 100 after the
        // advance, and 0 again once an ad is shown.
        EXPECT_FLOAT_EQ(MyAds::LastInterstitialTime(), 100.0f);
        MyAds::handsPlayedSinceInterstitial = c.counter;
        EXPECT_TRUE(MyAds::ShowInterstitial(c.reset));
        EXPECT_EQ(MyAds::handsPlayedSinceInterstitial, c.after) << c.counter << " " << c.reset;
        EXPECT_FLOAT_EQ(MyAds::LastInterstitialTime(), 0.0f);
        EXPECT_EQ(sdk.ShowingKind(), AdKind::Interstitial);
        sdk.Close();
    }
}

TEST_F(MyAdsTest, ShowingAnInterstitialWhenNoneIsLoadedOnlyAsksForOne) {
    MyAds::Init();
    DeviceClock::Advance(50);
    MyAds::handsPlayedSinceInterstitial = 40;
    EXPECT_FALSE(MyAds::ShowInterstitial(true));
    // A show that finds no ad must not use up the hands played or restart the time, or the player
    // would wait again for an ad that was never seen.
    EXPECT_EQ(MyAds::handsPlayedSinceInterstitial, 40);
    EXPECT_FLOAT_EQ(MyAds::LastInterstitialTime(), 50.0f);
    // Two are waiting: the load from Init, which was never completed, and the one this show asked
    // for.
    EXPECT_EQ(sdk.WaitingLoads(AdKind::Interstitial), 2);
    EXPECT_TRUE(sdk.shows.empty());

    // A failed load is not retried and leaves nothing due.
    LogCapture log;
    ASSERT_TRUE(sdk.FailLoad(AdKind::Interstitial, "No fill"));
    EXPECT_TRUE(log.Contains("interstitial ad failed to load an ad with error : No fill"));
    EXPECT_EQ(sdk.LoadsOf(AdKind::Interstitial), 2);
    // The counter still stands at 40, so it is the lack of a loaded ad that holds this back.
    EXPECT_FALSE(MyAds::CanShowInterstitial());
}

TEST_F(MyAdsTest, AnInterstitialThatFailsToShowIsNoLongerCountedAsLoaded) {
    InitLoaded();
    EXPECT_TRUE(MyAds::ShowInterstitial(false));
    ASSERT_TRUE(sdk.FailShow());
    EXPECT_FALSE(MyAds::HasInterstitial());
    // Still only the load from Init: a failed show asks for no replacement, whereas a close does.
    EXPECT_EQ(sdk.LoadsOf(AdKind::Interstitial), 1);
}

TEST_F(MyAdsTest, RewardedInterstitialReportsExactlyOnce) {
    enum class End { Earned, ClosedEarly, FailedToShow };
    struct Case {
        End end;
        bool reward;
        int32_t loadsAfter;
    };
    // Only an earned reward leads to a second load; after an early close or a failed show the
    // single load from InitLoaded remains.
    for (const Case& c :
         {Case{End::Earned, true, 2}, Case{End::ClosedEarly, false, 1}, Case{End::FailedToShow, false, 1}}) {
        MyAds::ResetForTests();
        // Without this the loads of earlier cases would be added to the count checked below.
        sdk.loads.clear();
        rewards.clear();
        InitLoaded();
        ASSERT_TRUE(MyAds::HasInterstitialRewarded());
        ShowIntersRewarded();
        EXPECT_FALSE(MyAds::HasInterstitialRewarded()) << "forgotten once shown";
        if (c.end == End::Earned) {
            // The reward and the close both arrive for one show, and the list must still hold a
            // single entry afterwards.
            ASSERT_TRUE(sdk.Earn());
            ASSERT_TRUE(sdk.Close());
        } else if (c.end == End::ClosedEarly) {
            ASSERT_TRUE(sdk.Close());
        } else {
            ASSERT_TRUE(sdk.FailShow());
        }
        EXPECT_EQ(rewards, std::vector<bool>{c.reward}) << static_cast<int>(c.end);
        EXPECT_EQ(sdk.LoadsOf(AdKind::RewardedInterstitial), c.loadsAfter) << static_cast<int>(c.end);
    }
}

TEST_F(MyAdsTest, RewardedInterstitialCapsTheCounterAtFourteen) {
    // The counter is cut to at most 14, one below the cap for plain interstitials: 20 and 15
    // become 14, while 14 and 5 stay.
    for (const auto& [before, after] :
         {std::pair{20, 14}, std::pair{15, 14}, std::pair{14, 14}, std::pair{5, 5}}) {
        MyAds::ResetForTests();
        InitLoaded();
        MyAds::handsPlayedSinceInterstitial = before;
        ShowIntersRewarded();
        EXPECT_EQ(MyAds::handsPlayedSinceInterstitial, after) << before;
        sdk.Close();
    }
    // With none held: one false report at once, the counter untouched.
    rewards.clear();
    // The last ad in the loop was closed without a reward, which asks for no new one, so none is
    // held here.
    MyAds::handsPlayedSinceInterstitial = 20;
    ShowIntersRewarded();
    EXPECT_EQ(rewards, std::vector<bool>{false});
    EXPECT_EQ(MyAds::handsPlayedSinceInterstitial, 20);
}

TEST_F(MyAdsTest, ACallbackThatAsksForTheNextOfferKeepsIt) {
    InitLoaded();
    // The callback runs inside Earn, when the replacement has already been requested. It completes
    // that load and shows the new ad with a callback of its own. If the manager cleared its stored
    // callback after the call instead of before it, the new one would be lost and the second close
    // would report nothing.
    MyAds::ShowInterstitialRewarded([this](bool r) {
        rewards.push_back(r);
        ASSERT_TRUE(sdk.CompleteLoad(AdKind::RewardedInterstitial));
        ShowIntersRewarded();
    });
    ASSERT_TRUE(sdk.Earn());
    EXPECT_EQ(rewards, std::vector<bool>{true});
    ASSERT_EQ(sdk.Shows(AdKind::RewardedInterstitial), 2);
    ASSERT_TRUE(sdk.Close());  // the second ad, closed early
    EXPECT_EQ(rewards, (std::vector<bool>{true, false}));
}

TEST_F(MyAdsTest, RewardVideoPaysOnlyWhenEarned) {
    InitLoaded();
    EXPECT_TRUE(MyAds::HasVideoRewarded());
    EXPECT_EQ(MyAds::ShowVideoReward([this](bool r) { rewards.push_back(r); }), 0);
    EXPECT_FALSE(MyAds::HasVideoRewarded());
    ASSERT_TRUE(sdk.Close());  // closed before the reward: no call at all
    EXPECT_TRUE(rewards.empty());
    EXPECT_EQ(sdk.LoadsOf(AdKind::Rewarded), 2);

    // The result is 0 whether or not an ad was shown, so the number of shows is what tells the two
    // apart. This callback is never called, not even when a later video pays.
    EXPECT_EQ(MyAds::ShowVideoReward([this](bool r) { rewards.push_back(r); }), 0);  // none loaded yet
    EXPECT_EQ(sdk.Shows(AdKind::Rewarded), 1);
    ASSERT_TRUE(sdk.CompleteLoad(AdKind::Rewarded));
    // Hidden on purpose, so that the check after the reward can see the banner return.
    MyAds::HideBanner();
    EXPECT_EQ(MyAds::ShowVideoReward([this](bool r) { rewards.push_back(r); }), 0);
    ASSERT_TRUE(sdk.Earn());
    EXPECT_EQ(rewards, std::vector<bool>{true});
    EXPECT_TRUE(MyAds::IsBannerShown()) << "the reward brings the banner back";
    ASSERT_TRUE(sdk.Earn());  // an SDK reporting the same reward again: it pays once
    ASSERT_TRUE(sdk.Close());
    EXPECT_EQ(rewards, std::vector<bool>{true});
}

// A video that fails to show is asked for again after the first back-off wait, not at once.
TEST_F(MyAdsTest, AVideoThatFailsToShowIsAskedForAgainLater) {
    InitLoaded();
    MyAds::ShowVideoReward([this](bool r) { rewards.push_back(r); });
    ASSERT_TRUE(sdk.FailShow());
    EXPECT_FALSE(MyAds::HasVideoRewarded());
    EXPECT_EQ(sdk.LoadsOf(AdKind::Rewarded), 1);
    EXPECT_TRUE(rewards.empty());
    DeviceClock::Pin(kStart + LoadBackoff::FIRST_WAIT);
    // The retry is sent from inside this question: it finds the wait over and asks for a load, but
    // still answers false because nothing has arrived yet.
    EXPECT_FALSE(MyAds::HasVideoRewarded());
    EXPECT_EQ(sdk.LoadsOf(AdKind::Rewarded), 2);
    ASSERT_TRUE(sdk.CompleteLoad(AdKind::Rewarded));
    EXPECT_TRUE(MyAds::HasVideoRewarded());
}

// Failed loads are tried again, each wait twice the one before up to five minutes; a load that
// succeeds starts the waits over. Nothing is asked for before a wait is over, nor twice for one failure.
TEST_F(MyAdsTest, AFailedVideoLoadIsTriedAgainWithABackOff) {
    MyAds::Init();
    int64_t now = kStart;
    // Fails the waiting load at `now`, then looks one second before the wait ends and again
    // exactly at its end. `now` moves along with each call: the first failure is at kStart and its
    // wait ends at kStart + 5, the second wait runs from there to kStart + 15.
    const auto failThenWait = [&](int64_t wait) {
        SCOPED_TRACE(wait);
        const int32_t loads = sdk.LoadsOf(AdKind::Rewarded);
        ASSERT_TRUE(sdk.FailLoad(AdKind::Rewarded));
        DeviceClock::Pin(now + wait - 1);
        EXPECT_FALSE(MyAds::HasVideoRewarded());
        EXPECT_EQ(sdk.LoadsOf(AdKind::Rewarded), loads) << "asked again too early";
        now += wait;
        DeviceClock::Pin(now);
        EXPECT_FALSE(MyAds::HasVideoRewarded());
        // Asked twice so that a second question at the same moment would show up as an extra load.
        EXPECT_FALSE(MyAds::HasVideoRewarded());
        EXPECT_EQ(sdk.LoadsOf(AdKind::Rewarded), loads + 1) << "one new load per failure";
    };
    // Doubling 160 would give 320, which is cut to 300; the second 300 shows that the wait stays
    // there.
    for (const int64_t wait : {5, 10, 20, 40, 80, 160, 300, 300})
        failThenWait(wait);
    ASSERT_TRUE(sdk.CompleteLoad(AdKind::Rewarded));
    EXPECT_TRUE(MyAds::HasVideoRewarded());
    MyAds::ShowVideoReward([this](bool r) { rewards.push_back(r); });
    ASSERT_TRUE(sdk.Close());  // the next one is asked for at once, as ever
    // The clock has not moved since the last wait ended, so `now` still matches it. Without a
    // fresh start the wait here would be 300 again.
    failThenWait(LoadBackoff::FIRST_WAIT);
}

TEST_F(MyAdsTest, BannerIsRequestedOnceThenHiddenAndShown) {
    LogCapture log;
    InitLoaded();
    EXPECT_TRUE(sdk.bannerVisible);
    EXPECT_TRUE(MyAds::IsBannerShown());
    MyAds::ShowBanner();  // counted as shown since the request: nothing to do
    EXPECT_EQ(sdk.bannerShowCalls, 0);
    EXPECT_FALSE(log.Contains("show banner 2"));
    MyAds::HideBanner();
    EXPECT_FALSE(sdk.bannerVisible);
    EXPECT_FALSE(MyAds::IsBannerShown());
    // The hidden banner is made visible again, not created anew, so the count of created banners
    // stays at 1.
    MyAds::ShowBanner();
    EXPECT_TRUE(sdk.bannerVisible);
    EXPECT_TRUE(log.Contains("show banner 4"));
    EXPECT_EQ(sdk.bannersCreated, 1);
}

TEST_F(MyAdsTest, AppOpenWaitsTenSecondsAfterInitAndBetweenShows) {
    InitLoaded();
    DeviceClock::Advance(5);
    trace->text.clear();
    sdk.SendAppState(AppState::Background);
    sdk.SendAppState(AppState::Foreground);
    // The number after C counts state changes, and going to the background counts as one. B2 marks
    // a return that comes too soon: 5 of the 10 seconds have passed.
    EXPECT_EQ(trace->text, "C1\nC2\nApp Fore\nB2\n");
    EXPECT_FALSE(sdk.Showing());

    DeviceClock::Advance(5);
    trace->text.clear();
    sdk.SendAppState(AppState::Foreground);
    // Exactly ten seconds after Init is enough, so the limit itself counts as over.
    EXPECT_EQ(trace->text, "C3\nApp Fore\nT OK\nShow OpenAd\n");
    EXPECT_EQ(sdk.ShowingKind(), AdKind::AppOpen);
    ASSERT_TRUE(sdk.Close());
    EXPECT_EQ(sdk.LoadsOf(AdKind::AppOpen), 2);
    ASSERT_TRUE(sdk.CompleteLoad(AdKind::AppOpen));

    DeviceClock::Advance(9);
    trace->text.clear();
    sdk.SendAppState(AppState::Foreground);
    // The ten seconds now run from the last show: 9 are refused and the tenth lets the ad through.
    EXPECT_EQ(trace->text, "C4\nApp Fore\nB2\n");
    DeviceClock::Advance(1);
    sdk.SendAppState(AppState::Foreground);
    EXPECT_EQ(sdk.Shows(AdKind::AppOpen), 2);
    // One change to the background and four to the foreground.
    EXPECT_EQ(MyAds::stateChangeCount, 5);
}

TEST_F(MyAdsTest, AnAppOpenAdExpiresAfterFourHoursAndIsNotReplaced) {
    InitLoaded();
    // One second short of 14400 the ad still counts; at 14400 it is too old.
    DeviceClock::Advance(4 * 3600 - 1);
    EXPECT_TRUE(MyAds::HasAppOpenAd());
    DeviceClock::Advance(1);
    trace->text.clear();
    sdk.SendAppState(AppState::Foreground);
    // The time check passes, as T OK shows, but the expired ad is not usable, so the path ends at
    // B1. The old ad is destroyed and no load follows, which is why the direct show below returns
    // -1.
    EXPECT_EQ(trace->text, "C1\nApp Fore\nT OK\nB1\n");
    EXPECT_EQ(sdk.destroyedAds, 1);
    EXPECT_EQ(sdk.LoadsOf(AdKind::AppOpen), 1);
    EXPECT_EQ(MyAds::ShowAppOpenAd(), -1);
}

TEST_F(MyAdsTest, AppOpenRequestResults) {
    sdk.requestsAvailable = false;
    // The three results: 2 when the SDK does not allow requests, 0 when a request is made, and 1
    // when an ad is already held.
    EXPECT_EQ(MyAds::RequestAppOpenAd(), 2);
    sdk.requestsAvailable = true;
    EXPECT_EQ(MyAds::RequestAppOpenAd(), 0);
    ASSERT_TRUE(sdk.CompleteLoad(AdKind::AppOpen));
    EXPECT_EQ(MyAds::RequestAppOpenAd(), 1);

    // A load call that throws is caught, traced, and the request still counts as made.
    MyAds::ResetForTests();
    MyAds::debugAds2 = trace;
    trace->text.clear();
    sdk.throwOnAppOpenLoad = true;
    EXPECT_EQ(MyAds::RequestAppOpenAd(), 0);
    // The message of the exception comes between a2 and a3, so the steps after the load call still
    // run.
    EXPECT_EQ(trace->text, "a1\na2\nscripted load failure\na3\n");

    // A failed show forgets the ad and asks for another.
    sdk.throwOnAppOpenLoad = false;
    MyAds::RequestAppOpenAd();
    ASSERT_TRUE(sdk.CompleteLoad(AdKind::AppOpen));
    LogCapture log;
    EXPECT_EQ(MyAds::ShowAppOpenAd(), 0);
    ASSERT_TRUE(sdk.FailShow("busy"));
    EXPECT_TRUE(log.Contains("Failed to present the ad (reason: busy)"));
    // The load that was shown is no longer waiting, so the one counted here is the replacement
    // asked for after the failed show.
    EXPECT_EQ(sdk.WaitingLoads(AdKind::AppOpen), 1);
}

TEST_F(MyAdsTest, AFailedAppOpenLoadIsTracedAndNotRetried) {
    MyAds::Init();
    trace->text.clear();
    ASSERT_TRUE(sdk.FailLoad(AdKind::AppOpen, "No fill"));
    EXPECT_EQ(trace->text, "Failed to load the ad. (reason: No fill)\n");
    // Twenty seconds is past the ten-second limit, so only the missing ad can stop the show.
    // Unlike a rewarded video, a failed app-open load is not asked for again.
    DeviceClock::Advance(20);
    sdk.SendAppState(AppState::Foreground);
    EXPECT_NE(trace->text.find("B1\n"), std::string::npos);
    EXPECT_EQ(sdk.LoadsOf(AdKind::AppOpen), 1);
}

// At most every second exit leads to an interstitial in the menu.
TEST_F(MyAdsTest, ExitToTheMenuArmsItsInterstitialOnEverySecondExitWithOneLoaded) {
    LogCapture log;
    // The two flags take turns. With an ad loaded, an exit that finds the change flag set arms the
    // menu's interstitial and clears the flag; an exit that finds it clear only sets it again.
    MyAds::OnExitToMenu();  // nothing loaded: the change flag stays set
    EXPECT_TRUE(MyAds::interstitialOnExitGameToChange);
    EXPECT_FALSE(MyAds::interstitialOnExitGameToChangeShow);
    MyAds::RequestInterstitial();
    ASSERT_TRUE(sdk.CompleteLoad(AdKind::Interstitial));
    MyAds::OnExitToMenu();
    EXPECT_TRUE(MyAds::interstitialOnExitGameToChangeShow);
    EXPECT_FALSE(MyAds::interstitialOnExitGameToChange);
    EXPECT_EQ(log.Count("Show I"), 1u);
    // The test plays the menu's part by clearing the flag. The ad itself is never shown here, so
    // it stays loaded and the flags alone decide the next two exits.
    MyAds::interstitialOnExitGameToChangeShow = false;  // the menu showed it
    MyAds::OnExitToMenu();
    EXPECT_TRUE(MyAds::interstitialOnExitGameToChange);
    EXPECT_FALSE(MyAds::interstitialOnExitGameToChangeShow);
    MyAds::OnExitToMenu();
    EXPECT_TRUE(MyAds::interstitialOnExitGameToChangeShow);
    EXPECT_EQ(log.Count("Show I"), 2u);
}

}  // namespace
