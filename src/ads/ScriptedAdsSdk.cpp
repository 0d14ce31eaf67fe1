/*
 * Stands in for an ads SDK whose callbacks fire on command: Initialize, SubscribeAppStateChanges
 * and Load store what they are given, and the Complete, Fail and Send methods run it later. A
 * completed load hands out an Ad, whose Show passes its callbacks to Present; Open, Earn, Close
 * and FailShow then act on that one presentation. Ads and banners write back into the SDK's public
 * counters and flags while it lives.
 */
#include "ads/ScriptedAdsSdk.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

// Holds the SDK by plain pointer; alive_ tells whether that pointer may still be used, since the
// ad's owner may keep it longer than the SDK.
class ScriptedAdsSdk::Ad : public FullScreenAd {
  public:
    Ad(ScriptedAdsSdk& sdk, AdKind kind, std::string info)
        : sdk_(&sdk), alive_(sdk.alive_), kind_(kind), info_(std::move(info)) {}
    AdKind Kind() const override { return kind_; }
    bool CanShow() const override { return !shown_ && !destroyed_; }
    void Show(EarnedReward onEarned) override {
        // Set before the alive_ test, so the ad counts as used even when its SDK is gone.
        shown_ = true;
        if (alive_.expired()) return;
        sdk_->shows.push_back(kind_);
        // The event callbacks are copied here, so they must be set before Show.
        sdk_->Present({kind_, onOpened, onClosed, onFailedToShow, std::move(onEarned)});
    }
    void Destroy() override {
        if (destroyed_) return;
        destroyed_ = true;
        if (!alive_.expired()) ++sdk_->destroyedAds;
    }
    std::string ResponseInfo() const override { return info_; }

  private:
    ScriptedAdsSdk* sdk_;
    std::weak_ptr<bool> alive_;
    AdKind kind_;
    std::string info_;
    bool shown_ = false;
    bool destroyed_ = false;
};

// hidden_ makes a Hide before Load hold: Load then sets bannerLoaded but leaves bannerVisible
// false until Show. A Show before Load is counted, and the load puts the banner on screen.
class ScriptedAdsSdk::Banner : public BannerAd {
  public:
    explicit Banner(ScriptedAdsSdk& sdk) : sdk_(&sdk), alive_(sdk.alive_) {}
    void Load(const AdRequest&) override {
        if (alive_.expired()) return;
        sdk_->bannerLoaded = true;
        sdk_->bannerVisible = !hidden_;
    }
    void Show() override {
        hidden_ = false;
        if (alive_.expired()) return;
        ++sdk_->bannerShowCalls;
        sdk_->bannerVisible = sdk_->bannerLoaded;
    }
    void Hide() override {
        hidden_ = true;
        if (alive_.expired()) return;
        ++sdk_->bannerHideCalls;
        sdk_->bannerVisible = false;
    }
    void Destroy() override { Hide(); }

  private:
    ScriptedAdsSdk* sdk_;
    std::weak_ptr<bool> alive_;
    bool hidden_ = false;
};

ScriptedAdsSdk::ScriptedAdsSdk() : alive_(std::make_shared<bool>(true)) {}
ScriptedAdsSdk::~ScriptedAdsSdk() = default;

void ScriptedAdsSdk::Initialize(InitComplete done) {
    ++initializeCalls;
    if (throwOnInitialize) throw std::runtime_error("scripted initialisation failure");
    initDone_ = std::move(done);
}

void ScriptedAdsSdk::SubscribeAppStateChanges(AppStateChanged listener) {
    ++subscribeCalls;
    appState_ = std::move(listener);
}

std::unique_ptr<BannerAd> ScriptedAdsSdk::CreateBanner(const std::string&, AdSize, AdPosition) {
    ++bannersCreated;
    return std::make_unique<Banner>(*this);
}

std::optional<AdRequest> ScriptedAdsSdk::NewRequest() {
    if (!requestsAvailable) return std::nullopt;
    return AdRequest{};
}

void ScriptedAdsSdk::Load(AdKind kind, const std::string& unitId, const AdRequest&, LoadComplete done) {
    // Thrown before anything is recorded, so the call appears in neither loads nor waiting_;
    // Initialize counts its call first.
    if (kind == AdKind::AppOpen && throwOnAppOpenLoad) throw std::runtime_error("scripted load failure");
    loads.push_back({kind, unitId});
    waiting_.push_back({kind, unitId, std::move(done)});
}

bool ScriptedAdsSdk::CompleteInitialize() {
    if (!initDone_) return false;
    // Emptied before the call, so the callback runs once per Initialize and may itself call
    // Initialize again.
    auto done = std::exchange(initDone_, nullptr);
    done();
    return true;
}

bool ScriptedAdsSdk::Finish(bool withAd, AdKind kind, const AdError* error) {
    auto it =
        std::find_if(waiting_.begin(), waiting_.end(), [kind](const Waiting& w) { return w.kind == kind; });
    if (it == waiting_.end()) return false;
    // Taken out of the queue before done runs: done may call Load, and adding to the deque would
    // invalidate `it`.
    Waiting load = std::move(*it);
    waiting_.erase(it);
    if (withAd) {
        // served_ numbers the ads of all kinds together and skips failed loads: a first ad for
        // unit "a" reports "scripted:a#1".
        load.done(
            std::make_unique<Ad>(*this, kind, "scripted:" + load.unitId + "#" + std::to_string(++served_)),
            nullptr);
    } else {
        load.done(nullptr, error);
    }
    return true;
}

bool ScriptedAdsSdk::CompleteLoad(AdKind kind) {
    return Finish(true, kind, nullptr);
}

bool ScriptedAdsSdk::FailLoad(AdKind kind, const std::string& message) {
    const AdError error{message};
    // The error lives in this call, so its pointer is valid only while the load callback runs.
    return Finish(false, kind, &error);
}

int32_t ScriptedAdsSdk::WaitingLoads(AdKind kind) const {
    return static_cast<int32_t>(
        std::count_if(waiting_.begin(), waiting_.end(), [kind](const Waiting& w) { return w.kind == kind; }));
}

void ScriptedAdsSdk::SendAppState(AppState state) {
    if (appState_) appState_(state);
}

std::optional<AdKind> ScriptedAdsSdk::ShowingKind() const {
    if (!showing_) return std::nullopt;
    return showing_->kind;
}

bool ScriptedAdsSdk::Open() {
    if (!showing_) return false;
    if (showing_->onOpened) showing_->onOpened();
    return true;
}

bool ScriptedAdsSdk::Earn() {
    if (!showing_ || !showing_->onEarned) return false;
    const AdReward reward{"credits", 1};
    // Copied because the callback may close the ad, which would otherwise take the function away
    // while it runs.
    auto earned = showing_->onEarned;
    earned(&reward);
    return true;
}

bool ScriptedAdsSdk::Close() {
    if (!showing_) return false;
    Presentation ended = std::move(*showing_);
    // Moving the value out leaves the optional filled, hence the reset. It comes before the
    // callback because onClosed may show the next ad, which a later reset would wipe out.
    showing_.reset();
    if (ended.onClosed) ended.onClosed();
    return true;
}

bool ScriptedAdsSdk::FailShow(const std::string& message) {
    if (!showing_) return false;
    Presentation ended = std::move(*showing_);
    showing_.reset();
    if (ended.onFailedToShow) ended.onFailedToShow(AdError{message});
    return true;
}

int32_t ScriptedAdsSdk::Shows(AdKind kind) const {
    return static_cast<int32_t>(std::count(shows.begin(), shows.end(), kind));
}

int32_t ScriptedAdsSdk::LoadsOf(AdKind kind) const {
    return static_cast<int32_t>(
        std::count_if(loads.begin(), loads.end(), [kind](const LoadCall& l) { return l.kind == kind; }));
}
