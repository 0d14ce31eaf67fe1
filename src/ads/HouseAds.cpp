/*
 * Plays the part of an ad SDK inside the game, with promotions of its own machines as the ads.
 * Load hands out an Ad through a timer; its Show passes a Presentation to Present, which fills the
 * overlay screen, and CloseByPlayer ends it. Tick drives everything that takes time: the timers
 * behind most callbacks, the reward and the close button. Ad and banner handles may outlive the
 * HouseAds object, so they hold a weak reference to alive_ and test it before they use their raw
 * pointer.
 */
#include "ads/HouseAds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "ads/HouseAdsView.h"
#include "platform/Log.h"
#include "scene/Button.h"
#include "scene/Image.h"
#include "scene/Layout.h"
#include "scene/Node.h"
#include "scene/SceneManager.h"
#include "scene/SpriteStore.h"
#include "scene/Text.h"
#include "text/TextLang.h"
#include "theme/Palette.h"

namespace {
using layout::Solid;

struct Promotion {
    // Both texts hold their English, Portuguese and Spanish forms split by bars; Tr picks one when
    // the ad is shown, not when it is loaded.
    const char* title;
    const char* tagline;
};
// The four machines, as the house ads sell them (tile sprite menuTile1..4 in the same order).
constexpr std::array<Promotion, 4> kPromotions = {{
    {"CLASSIC FRUITS|FRUTAS CLÁSSICAS|FRUTAS CLÁSICAS",
     "Cherries, bells and lucky sevens.|Cerejas, sinos e setes da sorte.|Cerezas, campanas y sietes de la "
     "suerte."},
    {"AMAZON|AMAZÔNIA|AMAZONIA",
     "Play the SENA lottery on every hand!|Jogue a SENA em cada mão!|¡Juega la SENA en cada mano!"},
    {"HALLOWEEN",
     "Pick the pumpkins, spin the roulette.|Escolha as abóboras, gire a roleta.|Elige las calabazas, gira la "
     "ruleta."},
    {"TURF|TURFE|HIPÓDROMO",
     "Back your horse and race for the jackpot.|Aposte no seu cavalo e corra pelo jackpot.|Apuesta a tu "
     "caballo y corre por el jackpot."},
}};

// An empty label, filled when the ad is shown.
Text& Label(Node& parent, const std::string& name, Vec2 at, Vec2 size, float fontSize, Color color = {}) {
    return layout::Label(parent, name, at, size, "", fontSize, color);
}

std::string Tr(const char* text) {
    return TextLang::TranslateText(text);
}
}  // namespace

// A loaded house ad. It only flags itself; the show goes to the SDK, which keeps the presentation.
class HouseAds::Ad : public FullScreenAd {
  public:
    Ad(HouseAds& house, AdKind kind, std::string info)
        : house_(&house), alive_(house.alive_), kind_(kind), info_(std::move(info)) {}
    AdKind Kind() const override { return kind_; }
    bool CanShow() const override { return !shown_ && !destroyed_; }
    void Show(EarnedReward onEarned) override {
        // Read before shown_ is set, or the first show would count as a repeat. The ad is spent
        // from here on, even if Present then refuses it.
        const bool could = CanShow();
        shown_ = true;
        if (alive_.expired()) return;
        // The callbacks are copied as they stand now, so the presentation no longer depends on
        // this handle, and changing them on the handle later has no effect on it.
        Presentation presentation{kind_, onOpened, onClosed, onFailedToShow, std::move(onEarned)};
        if (!could) {
            // Copied out of the handle, which may be gone when the timer fires. The zero delay
            // makes the failure arrive from Tick, after Show has returned.
            auto failed = onFailedToShow;
            house_->After(0.0f, [failed] {
                if (failed) failed(AdError{"The ad was already shown."});
            });
            return;
        }
        house_->Present(std::move(presentation));
    }
    // Only blocks a later Show; an ad already on screen stays there, since HouseAds holds its
    // presentation.
    void Destroy() override { destroyed_ = true; }
    std::string ResponseInfo() const override { return info_; }

  private:
    HouseAds* house_;
    std::weak_ptr<bool> alive_;
    AdKind kind_;
    std::string info_;
    bool shown_ = false;
    bool destroyed_ = false;
};

// The banner handle: the one bottom strip of the overlay.
class HouseAds::Banner : public BannerAd {
  public:
    explicit Banner(HouseAds& house) : house_(&house), alive_(house.alive_) {}
    void Load(const AdRequest&) override {
        if (alive_.expired()) return;
        // The timer captures the HouseAds pointer rather than the banner, so the handle may be
        // deleted while the load is pending. The timer list belongs to HouseAds, so the callback
        // cannot fire after it is gone.
        HouseAds* house = house_;
        house->After(LOAD_SECONDS, [house] {
            if (house->mode_ == Mode::None) {
                Log::Write("House ads: the banner failed to load: No fill.");
                return;
            }
            house->bannerLoaded_ = true;
            house->UpdateBanner();
        });
    }
    void Show() override { SetHidden(false); }
    void Hide() override { SetHidden(true); }
    // Takes the strip down for good; a load that finishes later sets its flag, but without
    // bannerExists_ the strip stays hidden.
    void Destroy() override {
        if (alive_.expired()) return;
        house_->bannerExists_ = false;
        house_->UpdateBanner();
    }

  private:
    void SetHidden(bool hidden) {
        if (alive_.expired()) return;
        // Remembered even before the load is done: a banner hidden while loading does not pop up
        // when it arrives.
        house_->bannerHidden_ = hidden;
        house_->UpdateBanner();
    }
    HouseAds* house_;
    std::weak_ptr<bool> alive_;
};

std::optional<HouseAds::Mode> HouseAds::ModeFromName(std::string_view name) {
    if (name == "house") return Mode::House;
    if (name == "none") return Mode::None;
    if (name == "flaky") return Mode::Flaky;
    return std::nullopt;
}

HouseAds::HouseAds(SceneManager& manager, Mode mode)
    : manager_(&manager), mode_(mode), alive_(std::make_shared<bool>(true)) {
    BuildOverlay();
}

HouseAds::~HouseAds() {
    // Expires the weak references first, so that handles still held elsewhere turn into no-ops.
    alive_.reset();
    if (focusListener_ != 0) manager_->RemoveFocusListener(focusListener_);
    // The overlay hangs under the persistent root and is not removed here, so the view that was
    // given this object is switched off and the nodes are hidden. The scene manager must still
    // exist at this point.
    if (auto* view = overlay_->GetComponent<HouseAdsView>()) view->enabled = false;
    overlay_->SetActive(false);
}

void HouseAds::BuildOverlay() {
    SpriteStore& sprites = manager_->Sprites();
    overlay_ = &manager_->PersistentRoot().AddChild("houseAds");
    overlay_->SetSurviveLoads();
    // Added before the buttons are built, because they bind to this view.
    overlay_->AddComponent<HouseAdsView>(*this);
    auto& view = *overlay_->GetComponent<HouseAdsView>();

    // Child 0: the banner strip along the bottom edge.
    banner_ = &Solid(*overlay_, "banner", {0, -540.0f + BANNER_HEIGHT / 2}, {1920, BANNER_HEIGHT},
                     palette::ads::strip);
    Solid(*banner_, "edge", {0, BANNER_HEIGHT / 2 - 2}, {1920, 4}, palette::ads::gold);
    for (int32_t m = 0; m < 4; ++m) {
        Node& tile = banner_->AddChild("tile" + std::to_string(m));
        // Centres at -890, -826, -762 and -698: tiles 60 wide with a gap of 4.
        tile.localPosition = {-890.0f + 64.0f * static_cast<float>(m), -2};
        tile.size = {60, 80};
        tile.AddComponent<Image>(sprites.One("menuTile" + std::to_string(m + 1)));
    }
    // Between the machine tiles (right edge -668) and the badge (left edge 868), with room on both sides;
    // a translation too long for it is scaled down rather than run into them.
    Label(*banner_, "text", {100, 0}, {1460, BANNER_HEIGHT - 16}, 34.0f, palette::ads::soft).fit =
        TextFit::Shrink;
    Node& badge = Solid(*banner_, "badge", {900, 24}, {64, 32}, palette::ads::badge);
    Label(badge, "label", {}, {64, 32}, 22.0f, palette::ads::badgeText).text = "AD";
    banner_->SetActive(false);

    // Child 1: the full-screen ad.
    screen_ = &Solid(*overlay_, "screen", {}, {1920, 1080}, palette::ads::shield);
    Node& keys = screen_->AddChild("keys");
    auto& keyButton = keys.AddComponent<Button>();
    keyButton.Bind(view, &HouseAdsView::OnClose);
    // While an ad is up the keys belong to it, so that nothing underneath plays a hand.
    keyButton.keys = {Key::Space,  Key::Enter,  Key::Escape, Key::Digit1,
                      Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5};
    Node& artNode = screen_->AddChild("art");
    artNode.localPosition = {-470, -10};
    artNode.size = {525, 700};
    art_ = &artNode.AddComponent<Image>();
    headline_ = &Label(*screen_, "headline", {330, 230}, {1100, 130}, 92.0f, palette::ads::gold);
    body_ = &Label(*screen_, "body", {330, 60}, {1100, 160}, 46.0f, palette::ads::soft);
    countdown_ = &Label(*screen_, "countdown", {330, -150}, {1100, 90}, 60.0f);
    Node& adBadge = Solid(*screen_, "badge", {-860, 500}, {150, 50}, palette::ads::badge);
    Label(adBadge, "label", {}, {150, 50}, 30.0f, palette::ads::badgeText).text = "AD";
    close_ = &Solid(*screen_, "close", {700, 450}, {380, 110}, palette::ads::close);
    closeLabel_ = &Label(*close_, "label", {}, {380, 110}, 48.0f);
    close_->AddComponent<Button>().Bind(view, &HouseAdsView::OnClose);
    screen_->SetActive(false);
}

void HouseAds::Initialize(InitComplete done) {
    Log::Write("House ads: starting (" +
               std::string(mode_ == Mode::House  ? "house"
                           : mode_ == Mode::None ? "none"
                                                 : "flaky") +
               ")");
    After(INIT_SECONDS, std::move(done));
}

void HouseAds::SubscribeAppStateChanges(AppStateChanged listener) {
    // One listener at a time: a new subscription replaces the last. An id of 0 means none is
    // registered.
    if (focusListener_ != 0) manager_->RemoveFocusListener(focusListener_);
    focusListener_ = manager_->AddFocusListener([listener = std::move(listener)](bool foreground) {
        if (listener) listener(foreground ? AppState::Foreground : AppState::Background);
    });
}

AdSize HouseAds::FullWidthAdaptiveBannerSize() {
    return {SceneManager::WORK_WIDTH, BANNER_HEIGHT};
}

std::unique_ptr<BannerAd> HouseAds::CreateBanner(const std::string& unitId, AdSize, AdPosition) {
    Log::Write("House ads: banner " + unitId);
    // There is one strip, so its state lives here and not in the handle: a new banner resets the
    // flags for every handle. The strip stays hidden until a Load succeeds.
    bannerExists_ = true;
    bannerLoaded_ = false;
    bannerHidden_ = false;
    UpdateBanner();
    return std::make_unique<Banner>(*this);
}

void HouseAds::Load(AdKind kind, const std::string& unitId, const AdRequest&, LoadComplete done) {
    ++loads_;
    // Settled at the call, not when the timer fires. In Flaky mode loads 2, 4, 6 and so on fail,
    // counted across all full-screen kinds together; banner loads are not counted.
    const bool fail = mode_ == Mode::None || (mode_ == Mode::Flaky && loads_ % 2 == 0);
    const std::string info = "house:" + unitId + "#" + std::to_string(loads_);
    After(LOAD_SECONDS, [this, kind, info, fail, done = std::move(done)] {
        if (fail) {
            const AdError error{"No fill."};
            // The error is a local, so the pointer is valid only during the call.
            done(nullptr, &error);
        } else {
            done(std::make_unique<Ad>(*this, kind, info), nullptr);
        }
    });
}

void HouseAds::After(float seconds, std::function<void()> fire) {
    // Nothing runs from here. Even a delay of 0 waits for Tick, and one added by a callback that
    // Tick is running waits for the next Tick.
    timers_.push_back({seconds, std::move(fire)});
}

void HouseAds::Tick(float dt) {
    // Due timers are taken out first: what they run may add new ones.
    std::vector<std::function<void()>> due;
    // Running a callback inside this loop could grow timers_ and invalidate the iterator.
    for (auto it = timers_.begin(); it != timers_.end();) {
        it->remaining -= dt;
        if (it->remaining <= 0.0f) {
            due.push_back(std::move(it->fire));
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
    // Timers due in the same Tick run in the order they were added, not by how long each is
    // overdue.
    for (auto& fire : due)
        if (fire) fire();

    if (!showing_) return;
    showing_->elapsed += dt;
    if (Rewarded() && !showing_->earned && showing_->elapsed >= REWARD_SECONDS) {
        // Set before the callback so that the reward is paid once per presentation.
        showing_->earned = true;
        Log::Write("House ads: reward earned");
        const AdReward reward{"credits", 1};
        // Called through a copy: the callback may end the presentation, which would destroy the
        // stored function while it runs. For the same reason showing_ is tested again below.
        if (auto earned = showing_->onEarned) earned(&reward);
    }
    if (showing_) UpdateScreen();
}

void HouseAds::Present(Presentation presentation) {
    // Refused attempts count too. In Flaky mode attempts 3, 6, 9 and so on fail.
    ++showsTried_;
    const char* failure = nullptr;
    if (showing_) {
        failure = "Another ad is on screen.";
    } else if (mode_ == Mode::Flaky && showsTried_ % 3 == 0) {
        failure = "The house ad could not be shown.";
    }
    if (failure) {
        Log::Write(std::string("House ads: show failed: ") + failure);
        After(0.0f, [failed = presentation.onFailedToShow, message = std::string(failure)] {
            if (failed) failed(AdError{message});
        });
        return;
    }
    // The machines take turns as 0, 1, 2, 3, 0, and a refused show does not use up a turn. The
    // index picks the promotion, and index + 1 the tile sprite.
    presentation.machine = nextMachine_;
    nextMachine_ = (nextMachine_ + 1) % 4;
    showing_ = std::move(presentation);
    const Promotion& promo = kPromotions[static_cast<std::size_t>(showing_->machine)];
    art_->sprite = manager_->Sprites().One("menuTile" + std::to_string(showing_->machine + 1));
    if (showing_->kind == AdKind::AppOpen) {
        headline_->text = Tr("WELCOME BACK!|BEM-VINDO DE VOLTA!|¡BIENVENIDO DE NUEVO!");
        body_->text = Tr(promo.title) + "\n" + Tr(promo.tagline);
    } else {
        headline_->text = Tr(promo.title);
        body_->text = Tr(promo.tagline);
    }
    screen_->SetActive(true);
    // Done at once, so that the countdown and close button of the previous ad are not seen until
    // the next Tick.
    UpdateScreen();
    After(0.0f, [opened = showing_->onOpened] {
        if (opened) opened();
    });
}

float HouseAds::CloseAfter() const {
    if (!showing_) return 0.0f;
    switch (showing_->kind) {
        case AdKind::Interstitial:
            return INTERSTITIAL_CLOSE_AFTER;
        case AdKind::AppOpen:
            return APP_OPEN_CLOSE_AFTER;
        case AdKind::Rewarded:
        case AdKind::RewardedInterstitial:
            // Rewarded ads can be left after a second even if the reward is not yet earned;
            // leaving then gives it up.
            return 1.0f;
    }
    return 0.0f;
}

bool HouseAds::Rewarded() const {
    return showing_ && (showing_->kind == AdKind::Rewarded || showing_->kind == AdKind::RewardedInterstitial);
}

bool HouseAds::CanClose() const {
    return showing_ && showing_->elapsed >= CloseAfter();
}

// Needs an ad on screen: showing_ is read below without a test.
void HouseAds::UpdateScreen() {
    if (Rewarded()) {
        if (showing_->earned) {
            countdown_->color = palette::ads::gold;
            countdown_->text = Tr("REWARD EARNED!|PRÊMIO GANHO!|¡PREMIO GANADO!");
        } else {
            // Rounded up, so 2.3 s left reads 3 and 0.2 s reads 1. It does not reach 0, because
            // Tick marks the reward as earned before it redraws.
            const auto left = static_cast<int32_t>(std::ceil(REWARD_SECONDS - showing_->elapsed));
            // Clears the gold that an earlier earned reward left on the label.
            countdown_->color = {};
            // The number goes into all three language forms, because the choice between them is
            // made on the whole string.
            countdown_->text =
                TextLang::TranslateText("Reward in " + std::to_string(left) + "|Prêmio em " +
                                        std::to_string(left) + "|Premio en " + std::to_string(left));
        }
    } else {
        countdown_->text.clear();
    }
    close_->SetActive(CanClose());
    if (showing_->kind == AdKind::AppOpen) {
        closeLabel_->text = Tr("CONTINUE|CONTINUAR|CONTINUAR");
    } else if (Rewarded() && !showing_->earned) {
        closeLabel_->text = Tr("SKIP|PULAR|SALTAR");
    } else {
        closeLabel_->text = Tr("CLOSE  X|FECHAR  X|CERRAR  X");
    }
}

void HouseAds::UpdateBanner() {
    // The strip shows only when all three conditions hold, so the calls that change them may come
    // in any order.
    const bool visible = bannerExists_ && bannerLoaded_ && !bannerHidden_;
    if (visible) {
        if (auto* text = banner_->Find("text")) {
            // Translated again at each update that leaves the strip visible, so a language change
            // appears with the next one.
            text->GetComponent<Text>()->text =
                Tr("REELHOUSE  ·  Four machines, one wallet  ·  Free credits every 12 hours!"
                   "|REELHOUSE  ·  Quatro máquinas, uma carteira  ·  Créditos grátis a cada 12 horas!"
                   "|REELHOUSE  ·  Cuatro máquinas, una cartera  ·  ¡Créditos gratis cada 12 horas!");
        }
    }
    banner_->SetActive(visible);
}

void HouseAds::CloseByPlayer() {
    if (!CanClose()) return;
    // Worked out before showing_ is reset, since Rewarded reads it.
    const bool early = Rewarded() && !showing_->earned;
    // The presentation is moved out and cleared before onClosed runs, so the callback can show
    // another ad at once; otherwise Present would refuse it as a second ad on screen. Unlike the
    // opened and failed callbacks, onClosed is called directly and not through a timer.
    Presentation ended = std::move(*showing_);
    showing_.reset();
    screen_->SetActive(false);
    Log::Write(early ? "House ads: closed before the reward" : "House ads: closed");
    if (ended.onClosed) ended.onClosed();
}
