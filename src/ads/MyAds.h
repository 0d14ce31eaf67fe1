#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "ads/AdNetworkUsing.h"
#include "ads/LoadBackoff.h"
#include "ads/RewardCallBack.h"
#include "platform/AdError.h"
#include "platform/AdReward.h"
#include "platform/AppState.h"
#include "platform/BannerAd.h"
#include "platform/FullScreenAd.h"

class AdsSdk;
class Text;

// The one place that talks to the ads SDK and keeps the game's advertising rules: which ads are loaded
// and when, the hand counter that makes an interstitial due, the rewarded flows and the app-open ad on
// coming back to the game. Everything is static and lives for the run; all of it runs on the main thread.
//
// What a game table does with it: on a play press while idle, first the low-credit offer
// (AskIntersRewarded::CheckCredit / Show, then ShowInterstitialRewarded on acceptance); otherwise, when
// CanShowInterstitial(), a 3-2-1 countdown and ShowInterstitial(true) instead of the hand; after a hand
// that started, InterstitialAdd(1). On the exit button, OnExitToMenu(). A reward callback that points into a
// scene must not outlive it (the menu guards its own with a weak token).
class MyAds {
  public:
    MyAds() = delete;

    // The SDK the ad manager talks to, set by the app (house ads) or a test (a scripted SDK) before the
    // first Init. Not owned. Without one every request is skipped and nothing is ever loaded.
    static inline AdsSdk* sdk = nullptr;

    // Hands played since the last interstitial; an interstitial is due at handsNeedToInterstitial.
    static inline int32_t handsPlayedSinceInterstitial = 10;
    // Trace label (the main menu's diagnostic label); null when none. Whoever sets it clears it before
    // the label goes.
    static inline Text* debugAds2 = nullptr;
    // The next return to the menu may show an interstitial.
    static inline bool interstitialOnExitGameToChange = true;
    // The menu shows an interstitial when it starts.
    static inline bool interstitialOnExitGameToChangeShow = false;
    // Number of app state changes received.
    static inline int32_t stateChangeCount = 0;

    // Starts the SDK and the first loads; only the first call of the run does anything.
    static void Init();
    // Appends `text` to the trace label, when there is one.
    static void AddDebug(std::string_view text);

    // The banner: requested once by Init (and counted as shown from then on), hidden when a machine is
    // chosen and shown again by the menu.
    static void RequestBanner();
    static void ShowBanner();
    static void HideBanner();
    static bool IsBannerShown();

    // Counts `add` hands for the interstitial policy (the tables call it with 1 after each started hand).
    static void InterstitialAdd(int32_t add);
    static void InterstitialAdd();
    static int32_t GetHandsNeedToInterstitial();
    // The ad breaks' say on leaving a table for the main menu (the bar asks it first on every exit):
    // when interstitialOnExitGameToChange and HasInterstitial(), logs "Show I", sets
    // interstitialOnExitGameToChangeShow and clears the change flag; otherwise sets the change flag. So
    // at most every second exit leads to an interstitial in the menu.
    static void OnExitToMenu();
    // An interstitial is loaded and not yet shown.
    static bool HasInterstitial();
    // An interstitial is loaded and enough hands have been played (logs the counter).
    static bool CanShowInterstitial();
    // Shows the loaded interstitial and resets the counter (`reset`) or caps it at 15; true when shown.
    // With none loaded it requests one and returns false, changing nothing else.
    static bool ShowInterstitial(bool reset);
    // Seconds since the last interstitial was shown (or Init ran).
    static float LastInterstitialTime();
    static void RequestInterstitial();
    static void PrepareInterstitial();

    // A rewarded video is loaded. After a failed load or show it asks for the next one once the
    // back-off is over (LoadBackoff), so a run is never left without videos for good.
    static bool HasVideoRewarded();
    // Shows the loaded rewarded video; `onRawared` gets true when the reward is earned and is never
    // called otherwise. Always 0.
    static int32_t ShowVideoReward(RewardCallBack onRawared);
    static void RequestRewarded();

    static void RequestIntersRewarded();
    // A rewarded interstitial is held and can be shown.
    static bool HasInterstitialRewarded();
    // Shows the held rewarded interstitial; `callBack` is called exactly once: true when the player
    // earned the reward, false when the ad was closed early, failed to show or none was held.
    static void ShowInterstitialRewarded(RewardCallBack callBack);

    // An app-open ad is held and not expired (an expired one is dropped here).
    static bool HasAppOpenAd();
    // 0 when the app-open ad was shown, -1 when none is usable.
    static int32_t ShowAppOpenAd();
    // 0 requested, 1 one is already held, 2 no request could be made.
    static int32_t RequestAppOpenAd();

    // A full-screen ad of any kind has been shown and has not closed or failed yet: the player's keys
    // and clicks in the meantime are meant for the ad.
    static bool FullScreenAdOnScreen();

    // The SDK's app state events.
    static void OnAppStateChanged(AppState state);

    // Reserved for a second network: nothing calls them and they do nothing.
    static void RequestBannerSecondary() {}
    static void RequestInterstitialSecondary() {}
    static void RequestRewardedSecondary() {}
    static void OnSecondaryBannerIgnoreEvent() {}

    // Back to the state of a fresh run (drops every held ad; `sdk` is left as it is). For tests.
    static void ResetForTests();

  private:
    static void RequestBannerAdmob();
    static void RequestInterstitialAdmob();
    static void RequestRewardedAdmob();

    static void OnAdmobBannerLoaded() {}
    static void OnAdmobInterstitialClosed();
    static void OnAdmobInterstitialLoaded();
    static void OnAdmobInterstitialLoadFail(const AdError& error);
    static void OnAdmobRewardedLoadFail(const AdError& error);
    static void OnAdmobRewardedClosed();
    static void RetryRewardedLater();
    static void OnAdmobEarnedReward(const AdReward* reward);
    static void adLoadCallback(std::unique_ptr<FullScreenAd> ad, const AdError* error);
    static void userEarnedRewardCallback(const AdReward* reward);
    static void OnIntersRewardedEnded();
    static void OnDismissFullScreenContent();
    static void OnFailPresentFullScreenContent(const AdError& error);
    static void OnPresentFullScreenContent();
    // Shows `ad`, keeping FullScreenAdOnScreen up to date around the handlers already set on it.
    static void Present(FullScreenAd& ad, FullScreenAd::EarnedReward onEarned = {});

    static inline int32_t handsNeedToInterstitial = 28;
    static inline std::unique_ptr<BannerAd> bannerView;
    static inline std::unique_ptr<FullScreenAd> interstitial;
    static inline std::unique_ptr<FullScreenAd> rewardedAd;
    static inline std::unique_ptr<FullScreenAd> interstitialRewarded;
    static inline std::unique_ptr<FullScreenAd> appOpenAd;
    // Unix seconds (device clock).
    static inline int64_t lastInterstitiaTime = 0;
    static inline int64_t appOpenAdExpires = 0;
    static inline bool initied = false;
    static inline AdNetworkUsing bannerUsing = AdNetworkUsing::None;
    static inline AdNetworkUsing interstitialUsing = AdNetworkUsing::None;
    static inline AdNetworkUsing rewardedUsing = AdNetworkUsing::None;
    static inline RewardCallBack onIntersRewarded;
    static inline RewardCallBack onVideoRewarded;
    static inline int64_t waitToShowAppOpen = 0;
    static inline bool bannerAdShown = false;
    static inline bool adOnScreen = false;
    static inline LoadBackoff rewardedRetry;
};
