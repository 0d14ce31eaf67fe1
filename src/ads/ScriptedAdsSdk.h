#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/AdsSdk.h"

// An ads SDK for tests, driven by hand: nothing happens until the test says so. Loads wait until
// CompleteLoad / FailLoad; a shown ad stays on "screen" until Open / Earn / Close / FailShow. Every
// call the game makes is recorded.
class ScriptedAdsSdk : public AdsSdk {
  public:
    struct LoadCall {
        AdKind kind;
        std::string unitId;
    };

    ScriptedAdsSdk();
    ~ScriptedAdsSdk() override;

    // ---- AdsSdk ----
    void Initialize(InitComplete done) override;
    void SubscribeAppStateChanges(AppStateChanged listener) override;
    AdSize FullWidthAdaptiveBannerSize() override { return {1920.0f, 90.0f}; }
    std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId, AdSize size,
                                           AdPosition position) override;
    std::optional<AdRequest> NewRequest() override;
    void Load(AdKind kind, const std::string& unitId, const AdRequest& request, LoadComplete done) override;

    // ---- what the test sets ----
    bool throwOnInitialize = false;
    bool throwOnAppOpenLoad = false;
    // NewRequest gives nothing while false.
    bool requestsAvailable = true;

    // ---- what the test drives ----
    // Runs the initialisation callback; false when Initialize was not called.
    bool CompleteInitialize();
    // Completes the oldest waiting load of `kind` with an ad (or an error); false when none waits.
    bool CompleteLoad(AdKind kind);
    bool FailLoad(AdKind kind, const std::string& message = "No fill");
    int32_t WaitingLoads(AdKind kind) const;
    // Sends an app state change to the subscriber (if any).
    void SendAppState(AppState state);
    // The ad on screen: events of the last Show that has not ended. Each returns false when no ad is
    // on screen (and for Earn, when it was shown without a reward callback).
    bool Open();
    bool Earn();
    bool Close();
    bool FailShow(const std::string& message = "Show failed");
    bool Showing() const { return showing_.has_value(); }
    std::optional<AdKind> ShowingKind() const;

    // ---- what the test reads ----
    int32_t initializeCalls = 0;
    int32_t subscribeCalls = 0;
    std::vector<LoadCall> loads;
    // Shows per kind, in call order.
    std::vector<AdKind> shows;
    int32_t Shows(AdKind kind) const;
    int32_t LoadsOf(AdKind kind) const;
    // Ads handed out and destroyed by the game.
    int32_t destroyedAds = 0;
    // The banner: created, loaded, on screen.
    int32_t bannersCreated = 0;
    bool bannerLoaded = false;
    bool bannerVisible = false;
    int32_t bannerShowCalls = 0;
    int32_t bannerHideCalls = 0;

  private:
    class Ad;
    class Banner;
    struct Waiting {
        AdKind kind;
        std::string unitId;
        LoadComplete done;
    };
    struct Presentation {
        AdKind kind;
        std::function<void()> onOpened;
        std::function<void()> onClosed;
        std::function<void(const AdError&)> onFailedToShow;
        FullScreenAd::EarnedReward onEarned;
    };
    void Present(Presentation presentation) { showing_ = std::move(presentation); }
    bool Finish(bool withAd, AdKind kind, const AdError* error);

    InitComplete initDone_;
    AppStateChanged appState_;
    std::deque<Waiting> waiting_;
    std::optional<Presentation> showing_;
    int32_t served_ = 0;
    std::shared_ptr<bool> alive_;
};
