/*
 * Holds at most one ad of each kind, shows it when the game asks and turns the SDK's events back
 * into game state. Init starts the SDK, requests the first ads and then listens for app state
 * changes. A load callback stores the ad and, for interstitials and videos, marks the kind as
 * ready. The show methods go through Present, which tracks whether a full-screen ad is up. The
 * next ad is requested when the old one closes, or for a rewarded interstitial when its reward
 * event arrives. All state is static, so late events need no object to still be alive.
 */
#include "ads/MyAds.h"

#include <exception>
#include <utility>

#include "ads/GameVersion.h"
#include "platform/AdsSdk.h"
#include "platform/DeviceClock.h"
#include "platform/Log.h"
#include "scene/Text.h"

namespace {
// Seconds an app-open ad stays usable, counted from the end of its load: one loaded at 1000 is
// dropped from 15400 on.
constexpr int64_t APP_OPEN_LIFETIME = 4 * 3600;
// Shortest time in seconds from Init, or from the last app-open showing, to the next one.
constexpr int64_t APP_OPEN_SPACING = 10;
// With 28 hands needed, a counter cut to 15 leaves 13 more hands before the next interstitial is
// due.
constexpr int32_t COUNTER_CAP_MENU = 15;
// Cut to 14, the counter needs 14 more hands, so no interstitial falls due right after a rewarded
// one.
constexpr int32_t COUNTER_CAP_INTERS_REWARDED = 14;
}  // namespace

void MyAds::Init() {
    if (initied) return;
    // Set before the work starts, so a failing SDK start is not repeated by a later call.
    initied = true;
    AddDebug("MyAds.Init\n");
    if (sdk == nullptr) Log::Write("MyAds: no ads SDK, no ads this run");
    // A throwing SDK start is only logged: the requests below still go out, and the game runs on
    // without depending on the completion callback.
    try {
        if (sdk) sdk->Initialize([] { AddDebug("OK OK OK\n"); });
    } catch (const std::exception& e) {
        Log::Write(std::string("MyAds: the ads SDK failed to start: ") + e.what());
        AddDebug(std::string(e.what()) + "\n");
    }
    // Gives LastInterstitialTime a starting point; from 0 it would report the whole Unix time.
    lastInterstitiaTime = DeviceClock::NowUnix();
    AddDebug("MyAds.Init 2\n");
    RequestBanner();
    RequestInterstitial();
    RequestRewarded();
    RequestIntersRewarded();
    AddDebug(">5>\n");
    RequestAppOpenAd();
    AddDebug(">6>\n");
    AddDebug(">7>\n");
    // Must precede the subscription, so that a foreground event arriving during startup meets the
    // wait. With Init at 1000, a return at 1006 shows nothing and one at 1010 may show an ad.
    waitToShowAppOpen = DeviceClock::NowUnix() + APP_OPEN_SPACING;
    AddDebug(">8>\n");
    if (sdk) sdk->SubscribeAppStateChanges([](AppState state) { OnAppStateChanged(state); });
    AddDebug(">9>\n");
}

void MyAds::AddDebug(std::string_view text) {
    if (debugAds2) debugAds2->text.append(text);
}

// ---- banner ----

void MyAds::RequestBanner() {
    RequestBannerAdmob();
}

void MyAds::RequestBannerAdmob() {
    // Leaves bannerUsing at None, which makes ShowBanner and HideBanner do nothing without an SDK.
    if (!sdk) return;
    const AdSize size = sdk->FullWidthAdaptiveBannerSize();
    bannerUsing = AdNetworkUsing::Admob;
    // The old banner is taken down before its replacement is created, so two never share the
    // bottom edge.
    if (bannerView) bannerView->Destroy();
    bannerView = sdk->CreateBanner(GameVersion::admobBannerId, size, AdPosition::Bottom);
    if (bannerView) bannerView->Load(AdRequest{});
    // Counted as on screen from the request on: the banner appears by itself once it has loaded.
    bannerAdShown = true;
}

void MyAds::ShowBanner() {
    Log::Write("show banner 1");
    // True from the request on, so only a banner hidden by HideBanner gets past this line.
    if (bannerAdShown) return;
    Log::Write("show banner 2");
    if (bannerUsing == AdNetworkUsing::Admob) {
        Log::Write("show banner 3");
        if (bannerView) {
            Log::Write("show banner 4");
            bannerView->Show();
            bannerAdShown = true;
        }
    }
}

void MyAds::HideBanner() {
    Log::Write("hide banner 1");
    if (bannerUsing == AdNetworkUsing::Admob) {
        Log::Write("hide banner 2");
        if (bannerView) bannerView->Hide();
        bannerAdShown = false;
        Log::Write("Hide");
    }
}

bool MyAds::IsBannerShown() {
    return bannerAdShown;
}

// ---- interstitial ----

void MyAds::InterstitialAdd(int32_t add) {
    handsPlayedSinceInterstitial += add;
}

void MyAds::InterstitialAdd() {
    InterstitialAdd(1);
}

int32_t MyAds::GetHandsNeedToInterstitial() {
    return handsNeedToInterstitial;
}

void MyAds::OnExitToMenu() {
    // Exits alternate while ads are available: the first sets the show flag, the second only
    // re-arms, the third sets it again. With no ad loaded the exit stays armed, so the next one
    // may still use an ad.
    if (interstitialOnExitGameToChange && HasInterstitial()) {
        Log::Write("Show I");
        interstitialOnExitGameToChangeShow = true;
        interstitialOnExitGameToChange = false;
    } else {
        interstitialOnExitGameToChange = true;
    }
}

bool MyAds::HasInterstitial() {
    // Asks the ready mark, not the pointer, because a shown ad stays in `interstitial` until the
    // next request or load replaces it.
    return interstitialUsing != AdNetworkUsing::None;
}

bool MyAds::CanShowInterstitial() {
    Log::Write("handsPlayedSinceInterstitial " + std::to_string(handsPlayedSinceInterstitial));
    return HasInterstitial() && handsPlayedSinceInterstitial >= handsNeedToInterstitial;
}

// Does not check the hand count: a caller who wants the policy asks CanShowInterstitial first.
bool MyAds::ShowInterstitial(bool reset) {
    if (interstitialUsing == AdNetworkUsing::Admob) {
        lastInterstitiaTime = DeviceClock::NowUnix();
        if (reset) {
            handsPlayedSinceInterstitial = 0;
        } else if (handsPlayedSinceInterstitial > COUNTER_CAP_MENU) {
            // A counter of 28 becomes 15, while one of 9 stays 9: the cap never brings an
            // interstitial closer.
            handsPlayedSinceInterstitial = COUNTER_CAP_MENU;
        }
        interstitialUsing = AdNetworkUsing::None;
        if (interstitial) Present(*interstitial);
        return true;
    }
    RequestInterstitial();
    return false;
}

float MyAds::LastInterstitialTime() {
    // Subtracts as integers before converting. A float near today's Unix time moves in steps of
    // 128 seconds, so converting first would swallow short gaps.
    return static_cast<float>(DeviceClock::NowUnix() - lastInterstitiaTime);
}

void MyAds::RequestInterstitial() {
    RequestInterstitialAdmob();
}

void MyAds::PrepareInterstitial() {
    RequestInterstitial();
}

void MyAds::RequestInterstitialAdmob() {
    // A usable ad is kept, which makes repeated requests harmless; anything else is destroyed
    // before the new load.
    if (interstitial && interstitial->CanShow()) return;
    if (interstitial) {
        interstitial->Destroy();
        interstitial.reset();
    }
    interstitialUsing = AdNetworkUsing::None;
    if (!sdk) return;
    // A failed load leaves the mark at None, and nothing here schedules another try: that takes a
    // new call to RequestInterstitial or ShowInterstitial.
    sdk->Load(AdKind::Interstitial, GameVersion::admobInterstitialId, AdRequest{},
              [](std::unique_ptr<FullScreenAd> ad, const AdError* error) {
                  if (!ad || error) {
                      Log::Write("interstitial ad failed to load an ad with error : " +
                                 (error ? error->message : std::string("no ad")));
                      return;
                  }
                  Log::Write("Interstitial ad loaded with response : " + ad->ResponseInfo());
                  // Requests do not track loads in flight, so an earlier one may have delivered an
                  // ad meanwhile; the newest replaces it.
                  if (interstitial) interstitial->Destroy();
                  interstitial = std::move(ad);
                  interstitialUsing = AdNetworkUsing::Admob;
                  interstitial->onClosed = [] { OnAdmobInterstitialClosed(); };
                  interstitial->onOpened = [] { OnAdmobInterstitialLoaded(); };
                  interstitial->onFailedToShow = [](const AdError& e) { OnAdmobInterstitialLoadFail(e); };
              });
}

void MyAds::OnAdmobInterstitialClosed() {
    RequestInterstitial();
}

void MyAds::OnAdmobInterstitialLoaded() {
    interstitialUsing = AdNetworkUsing::Admob;
}

// Bound to onFailedToShow, so it runs for an ad that loaded but could not be shown. Failed loads
// end in the load callback instead.
void MyAds::OnAdmobInterstitialLoadFail(const AdError& error) {
    (void)error;
    interstitialUsing = AdNetworkUsing::None;
}

// ---- rewarded video ----

bool MyAds::HasVideoRewarded() {
    // A video that failed to load or show is asked for again once its back-off is over: whoever looks
    // for one (the more-credit screen, every second while it is open) sees it as soon as it has loaded.
    if (rewardedUsing == AdNetworkUsing::None && rewardedRetry.TakeDue(DeviceClock::NowUnix()))
        RequestRewarded();
    // Without an SDK no load ever fails, so no retry falls due and this stays false.
    return rewardedUsing != AdNetworkUsing::None;
}

// The result is 0 whether or not a video was shown, so callers learn that from HasVideoRewarded
// beforehand.
int32_t MyAds::ShowVideoReward(RewardCallBack onRawared) {
    onVideoRewarded = std::move(onRawared);
    if (rewardedUsing != AdNetworkUsing::Admob) return 0;
    // Cleared before showing, because RequestRewardedAdmob returns at once while the mark is set:
    // the close handler could not load the next video otherwise.
    rewardedUsing = AdNetworkUsing::None;
    if (rewardedAd) Present(*rewardedAd, [](const AdReward* reward) { OnAdmobEarnedReward(reward); });
    return 0;
}

void MyAds::RequestRewarded() {
    RequestRewardedAdmob();
}

void MyAds::RequestRewardedAdmob() {
    // Guards a loaded video that has not been shown yet. Once the mark is cleared, whatever is
    // still held is used up and may be destroyed.
    if (rewardedUsing != AdNetworkUsing::None) return;
    if (rewardedAd) {
        rewardedAd->Destroy();
        rewardedAd.reset();
    }
    rewardedUsing = AdNetworkUsing::None;
    if (!sdk) return;
    sdk->Load(AdKind::Rewarded, GameVersion::admobVideoRewardedId, AdRequest{},
              [](std::unique_ptr<FullScreenAd> ad, const AdError* error) {
                  if (!ad || error) {
                      Log::Write("Rewarded ad failed to load an ad with error : " +
                                 (error ? error->message : std::string("no ad")));
                      RetryRewardedLater();
                      return;
                  }
                  Log::Write("Rewarded ad loaded with response : " + ad->ResponseInfo());
                  // Starts the back-off over. If this video then fails to show, the wait is 5
                  // seconds again, however many loads failed before it.
                  rewardedRetry.Loaded();
                  if (rewardedAd) rewardedAd->Destroy();
                  rewardedAd = std::move(ad);
                  rewardedUsing = AdNetworkUsing::Admob;
                  rewardedAd->onFailedToShow = [](const AdError& e) { OnAdmobRewardedLoadFail(e); };
                  rewardedAd->onClosed = [] { OnAdmobRewardedClosed(); };
              });
}

void MyAds::OnAdmobRewardedLoadFail(const AdError& error) {
    (void)error;
    rewardedUsing = AdNetworkUsing::None;
    RetryRewardedLater();
}

// Only sets the time; HasVideoRewarded makes the request when polled after it. Failures in a row
// wait 5, 10, 20, 40, 80, 160 and then 300 seconds each.
void MyAds::RetryRewardedLater() {
    const int64_t wait = rewardedRetry.Failed(DeviceClock::NowUnix());
    Log::Write("Rewarded ad: next try in " + std::to_string(wait) + " s");
}

void MyAds::OnAdmobRewardedClosed() {
    RequestRewarded();
}

void MyAds::OnAdmobEarnedReward(const AdReward* reward) {
    (void)reward;
    // Does nothing when the banner already counts as shown.
    ShowBanner();
    // Taken out before the call: one showing pays once even if the SDK reports the reward twice, and
    // the callback may start another video, which stores its own.
    if (onVideoRewarded) {
        RewardCallBack callBack = std::move(onVideoRewarded);
        onVideoRewarded = nullptr;
        // The event itself earns the reward: its details are not read, and a null one pays too.
        callBack(true);
    }
}

// ---- rewarded interstitial ----

void MyAds::RequestIntersRewarded() {
    if (!sdk) return;
    sdk->Load(
        AdKind::RewardedInterstitial, GameVersion::admobIntersRewardedId, AdRequest{},
        [](std::unique_ptr<FullScreenAd> ad, const AdError* error) { adLoadCallback(std::move(ad), error); });
}

// A failure leaves an ad that is already held in place; a success replaces it.
void MyAds::adLoadCallback(std::unique_ptr<FullScreenAd> ad, const AdError* error) {
    if (!ad || error) {
        Log::Write("rewarded interstitial ad failed to load an ad with error : " +
                   (error ? error->message : std::string("no ad")));
        return;
    }
    Log::Write("Rewarded interstitial ad loaded with response : " + ad->ResponseInfo());
    interstitialRewarded = std::move(ad);
}

bool MyAds::HasInterstitialRewarded() {
    // There is no ready mark for this kind, so the ad itself is asked.
    return interstitialRewarded && interstitialRewarded->CanShow();
}

void MyAds::ShowInterstitialRewarded(RewardCallBack callBack) {
    if (!interstitialRewarded) {
        // Answers at once, so the caller's flow goes on even when there is nothing to show.
        if (callBack) callBack(false);
        return;
    }
    if (handsPlayedSinceInterstitial > COUNTER_CAP_INTERS_REWARDED)
        handsPlayedSinceInterstitial = COUNTER_CAP_INTERS_REWARDED;
    onIntersRewarded = std::move(callBack);
    // Closing and failing share one handler, which answers false only if the reward has not
    // already taken the callback. Both are set before Present, because Present wraps the handlers
    // it finds.
    interstitialRewarded->onClosed = [] { OnIntersRewardedEnded(); };
    interstitialRewarded->onFailedToShow = [](const AdError&) { OnIntersRewardedEnded(); };
    // Dropped as soon as it is shown; its events still arrive (the SDK keeps the presentation).
    std::unique_ptr<FullScreenAd> shown = std::move(interstitialRewarded);
    Present(*shown, [](const AdReward* reward) { userEarnedRewardCallback(reward); });
}

void MyAds::userEarnedRewardCallback(const AdReward* reward) {
    RequestIntersRewarded();
    // Taken out before the call, so that a caller who starts the next offer from its callback keeps it.
    if (onIntersRewarded) {
        RewardCallBack callBack = std::exchange(onIntersRewarded, nullptr);
        // A null reward counts as not earned, unlike for the rewarded video.
        callBack(reward != nullptr);
    }
}

void MyAds::OnIntersRewardedEnded() {
    // Empty after an earned reward, so the close that follows it does not call back a second time.
    if (onIntersRewarded) {
        RewardCallBack callBack = std::exchange(onIntersRewarded, nullptr);
        callBack(false);
    }
}

// ---- app-open ad ----

int32_t MyAds::RequestAppOpenAd() {
    AddDebug("a1\n");
    // An expired ad still counts as held here until HasAppOpenAd drops it.
    if (appOpenAd) return 1;
    Log::Write("Loading the app open ad.");
    if (!sdk) return 2;
    const std::optional<AdRequest> request = sdk->NewRequest();
    if (!request) return 2;
    AddDebug("a2\n");
    try {
        sdk->Load(AdKind::AppOpen, GameVersion::admobAppOpenAdId, *request,
                  [](std::unique_ptr<FullScreenAd> ad, const AdError* error) {
                      if (!ad || error) {
                          const std::string message = error ? error->message : std::string("no ad");
                          AddDebug("Failed to load the ad. (reason: " + message + ")\n");
                          Log::Write("Failed to load the ad. (reason: " + message + ")");
                          return;
                      }
                      AddDebug("OK to load the ad\n");
                      appOpenAd = std::move(ad);
                      // The lifetime runs from the finished load, so time spent loading does not
                      // shorten it.
                      appOpenAdExpires = DeviceClock::NowUnix() + APP_OPEN_LIFETIME;
                  });
    } catch (const std::exception& e) {
        Log::Write(std::string("MyAds: the app open ad could not be requested: ") + e.what());
        AddDebug(std::string(e.what()) + "\n");
    }
    AddDebug("a3\n");
    return 0;
}

bool MyAds::HasAppOpenAd() {
    if (!appOpenAd) return false;
    if (DeviceClock::NowUnix() < appOpenAdExpires) return true;
    appOpenAd->Destroy();
    appOpenAd.reset();
    return false;
}

int32_t MyAds::ShowAppOpenAd() {
    // Also drops an expired ad, so the pointer is valid and fresh below.
    if (!HasAppOpenAd()) return -1;
    appOpenAd->onClosed = [] { OnDismissFullScreenContent(); };
    appOpenAd->onFailedToShow = [](const AdError& e) { OnFailPresentFullScreenContent(e); };
    appOpenAd->onOpened = [] { OnPresentFullScreenContent(); };
    Present(*appOpenAd);
    return 0;
}

void MyAds::OnDismissFullScreenContent() {
    Log::Write("Closed app open ad");
    // Dropped before the request, since RequestAppOpenAd returns 1 and loads nothing while an ad
    // is held.
    appOpenAd.reset();
    RequestAppOpenAd();
}

void MyAds::OnFailPresentFullScreenContent(const AdError& error) {
    Log::Write("Failed to present the ad (reason: " + error.message + ")");
    // Same order as after a close: the failed ad has to go before another can be requested.
    appOpenAd.reset();
    RequestAppOpenAd();
}

void MyAds::OnPresentFullScreenContent() {
    Log::Write("Displayed app open ad");
}

void MyAds::OnAppStateChanged(AppState state) {
    Log::Write("State Changed");
    ++stateChangeCount;
    AddDebug("C" + std::to_string(stateChangeCount) + "\n");
    const int64_t now = DeviceClock::NowUnix();
    // Every change is counted and traced above, but only a return to the foreground can show an
    // ad.
    if (state != AppState::Foreground) return;
    Log::Write("App Fore");
    AddDebug("App Fore\n");
    if (now < waitToShowAppOpen) {
        AddDebug("B2\n");
        Log::Write("Voltou No Time");
        return;
    }
    Log::Write("T OK");
    AddDebug("T OK\n");
    if (HasAppOpenAd()) {
        Log::Write("Show OpenAd");
        AddDebug("Show OpenAd\n");
        ShowAppOpenAd();
        // Moves only when an ad was ready, so a return without one does not delay the next chance.
        // Shown at 1200, the next may come from 1210.
        waitToShowAppOpen = now + APP_OPEN_SPACING;
    } else {
        AddDebug("B1\n");
        Log::Write("Voltou No Has");
    }
}

bool MyAds::FullScreenAdOnScreen() {
    return adOnScreen;
}

void MyAds::Present(FullScreenAd& ad, FullScreenAd::EarnedReward onEarned) {
    // The flag drops before the ad's own handler runs, so a handler that presents another ad keeps
    // the flag that showing sets.
    ad.onClosed = [then = std::move(ad.onClosed)] {
        adOnScreen = false;
        if (then) then();
    };
    ad.onFailedToShow = [then = std::move(ad.onFailedToShow)](const AdError& error) {
        adOnScreen = false;
        if (then) then(error);
    };
    // Raised before Show, so a failure reported from inside that call can still lower it; raising
    // it afterwards would leave it stuck.
    adOnScreen = true;
    ad.Show(std::move(onEarned));
}

// Repeats the initial values from the class declaration, such as 10 hands played and 28 needed.
// Change both together, and give each new static field a line here, or one test's state leaks into
// the next.
void MyAds::ResetForTests() {
    handsPlayedSinceInterstitial = 10;
    debugAds2 = nullptr;
    interstitialOnExitGameToChange = true;
    interstitialOnExitGameToChangeShow = false;
    stateChangeCount = 0;
    handsNeedToInterstitial = 28;
    bannerView.reset();
    interstitial.reset();
    rewardedAd.reset();
    interstitialRewarded.reset();
    appOpenAd.reset();
    lastInterstitiaTime = 0;
    appOpenAdExpires = 0;
    initied = false;
    bannerUsing = AdNetworkUsing::None;
    interstitialUsing = AdNetworkUsing::None;
    rewardedUsing = AdNetworkUsing::None;
    onIntersRewarded = nullptr;
    onVideoRewarded = nullptr;
    waitToShowAppOpen = 0;
    bannerAdShown = false;
    adOnScreen = false;
    rewardedRetry = LoadBackoff{};
}
