#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AdsSdk.h"

class Image;
class Node;
class SceneManager;
class Text;

// The ads SDK the game ships with: "house ads" that promote the game's own machines, drawn through the
// scene layer on an overlay that survives scene loads and sits above every scene. A bottom banner strip;
// full-screen interstitials with a close button after a moment; rewarded videos and rewarded
// interstitials with a visible countdown (the reward only when it runs out; closing earlier earns
// nothing); an app-open welcome when the window comes back to the front. Loads finish a short moment
// later, and every event comes from the frame loop.
class HouseAds : public AdsSdk {
  public:
    // house: every load and show works; none: every load fails; flaky: every second load and every
    // third show fail (so each failure path can be watched).
    enum class Mode { House, None, Flaky };

    static constexpr float INIT_SECONDS = 0.3f;
    static constexpr float LOAD_SECONDS = 0.6f;
    static constexpr float INTERSTITIAL_CLOSE_AFTER = 2.0f;
    static constexpr float APP_OPEN_CLOSE_AFTER = 0.5f;
    static constexpr float REWARD_SECONDS = 5.0f;
    static constexpr float BANNER_HEIGHT = 96.0f;

    // "house", "none" or "flaky"; nothing for another name.
    static std::optional<Mode> ModeFromName(std::string_view name);

    // Builds the overlay in `manager`'s survivor tree. `manager` must outlive this object.
    HouseAds(SceneManager& manager, Mode mode);
    ~HouseAds() override;
    HouseAds(const HouseAds&) = delete;
    HouseAds& operator=(const HouseAds&) = delete;

    // ---- AdsSdk ----
    void Initialize(InitComplete done) override;
    void SubscribeAppStateChanges(AppStateChanged listener) override;
    AdSize FullWidthAdaptiveBannerSize() override;
    std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId, AdSize size,
                                           AdPosition position) override;
    std::optional<AdRequest> NewRequest() override { return AdRequest{}; }
    void Load(AdKind kind, const std::string& unitId, const AdRequest& request, LoadComplete done) override;

    // ---- for the overlay and tests ----
    // Advances the timers by `dt` seconds (called by the overlay each frame).
    void Tick(float dt);
    // The player's close press: ends the ad on screen when its close button is up.
    void CloseByPlayer();
    // The overlay node (child 0 the banner strip, child 1 the full-screen ad).
    Node& Overlay() const { return *overlay_; }
    bool Showing() const { return showing_.has_value(); }
    // The close button of the ad on screen is up.
    bool CanClose() const;
    Mode GetMode() const { return mode_; }

  private:
    class Ad;
    class Banner;
    struct Timer {
        float remaining;
        std::function<void()> fire;
    };
    struct Presentation {
        AdKind kind;
        std::function<void()> onOpened;
        std::function<void()> onClosed;
        std::function<void(const AdError&)> onFailedToShow;
        FullScreenAd::EarnedReward onEarned;
        int32_t machine = 0;
        float elapsed = 0.0f;
        bool earned = false;
    };

    void After(float seconds, std::function<void()> fire);
    void BuildOverlay();
    void Present(Presentation presentation);
    void UpdateScreen();
    void UpdateBanner();
    float CloseAfter() const;
    bool Rewarded() const;

    SceneManager* manager_;
    Mode mode_;
    Node* overlay_ = nullptr;
    Node* banner_ = nullptr;
    Node* screen_ = nullptr;
    Image* art_ = nullptr;
    Text* headline_ = nullptr;
    Text* body_ = nullptr;
    Text* countdown_ = nullptr;
    Node* close_ = nullptr;
    Text* closeLabel_ = nullptr;
    std::vector<Timer> timers_;
    std::optional<Presentation> showing_;
    int32_t focusListener_ = 0;
    int32_t loads_ = 0;
    int32_t showsTried_ = 0;
    int32_t served_ = 0;
    int32_t nextMachine_ = 0;
    bool bannerLoaded_ = false;
    bool bannerHidden_ = false;
    bool bannerExists_ = false;
    std::shared_ptr<bool> alive_;
};
