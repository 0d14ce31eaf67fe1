#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "scene/Behaviour.h"
#include "scene/Sound.h"

class AudioSource;
class Button;
class DontDestroy;
class Node;
class SceneManager;
class Text;

// The main menu ("MainMenu"), where the game opens and every table returns: the player's credit and
// the four machines on one screen; the 12-hour free gift and the reward video on the more-credit screen.
// It starts the ad manager, shows the banner here and hides it when a machine is chosen, and shows the
// interstitial the tables asked for on the way back.
class MenuCtrl : public Behaviour {
  public:
    static constexpr const char* SCENE = "MainMenu";
    // The scenes of the menu's machine choices 0..3.
    static constexpr std::array<const char*, 4> GAME_SCENES = {"GameClassic", "GameEX", "GameSinuca",
                                                               "GameTurfe"};
    static constexpr float AD_START_DELAY = 0.1f;
    static constexpr float FREE_BOX_REFRESH = 1.0f;
    // Seconds the address of a page that no browser could open stays on the menu.
    static constexpr float ADDRESS_MESSAGE_SECONDS = 12.0f;

    // Registers the "MainMenu" scene with `manager` (which must outlive the registration).
    static void Register(SceneManager& manager);
    // Builds the menu's nodes under `root` (the scene builder).
    static void Build(Node& root, SceneManager& manager);

    // Seconds as "MMmSSs", with "Hh" in front from one hour on: 59 -> 00m59s, 3600 -> 1h00m00s.
    static std::string secsToTimeStr(int64_t time);
    // `text` with a line break after every full stop that a capital follows at once ("hours.See").
    static std::string SentencesOnLines(std::string text);

    MenuCtrl();
    MenuCtrl(const MenuCtrl&) = delete;
    ~MenuCtrl() override;

    void Start() override;
    // Ticks the free-credit countdown about once a second while the more-credit screen is open.
    void Update(float dt) override;

    // Shows the main-menu screen (with the button sound when `sound`).
    void OnMainMenuClick(bool sound);
    void OnMoreCreditClick();
    // Takes the free gift when it is due and the credit is below the limit; otherwise nothing at all.
    void OnFreeCreditClick();
    // Starts a reward video when one is loaded and the credit is below the limit.
    void OnWatchVideoClick();
    // Opens machine `id` (0..3); other ids do nothing.
    void OnGameClick(int32_t id);
    // Opens the maker's store page in the browser.
    void OnMoreGamesClick();
    // Opens the game's social page in the browser.
    void OnFacebookClick();
    // When no browser can show a page, the menu shows its address for a while (or until clicked) so the
    // player can open it by hand.
    void ShowAddress(const std::string& address);
    void OnAddressMessageClick();

    // Esc on the main menu: asks "Quit?"; yes (1, Enter) ends the game, no (0, Esc) goes back.
    void OnQuitAsk();
    void OnQuitAnswer(int32_t yes);

    // Set by the builder.
    Node* scrMainMenu = nullptr;
    Node* scrMoreCredit = nullptr;
    const Node* dontDestroyTemplate = nullptr;
    Text* txtCreditMM = nullptr;
    Text* txtCreditMC = nullptr;
    Text* txtFreeCredit = nullptr;
    Text* txtVideoCredit = nullptr;
    Text* lblFreeCredit = nullptr;
    Text* lblVideoCredit = nullptr;
    Text* lblFreeMessage = nullptr;
    Button* btFreeCredit = nullptr;
    Button* btVideoCredit = nullptr;
    Node* videoBox = nullptr;
    // The menu's one-shot sound channel and its clips.
    AudioSource* audioCtrl = nullptr;
    Sound sndMenuButton;
    Sound sndPay;
    Text* lblDebug = nullptr;
    Text* txtDebugAd = nullptr;
    // The address message (child 0 its text) and the quit question, both on top of the main menu.
    Node* addressMessage = nullptr;
    Text* txtAddressMessage = nullptr;
    Node* quitDialog = nullptr;
    // Per machine tile: the "game in progress" ribbon, shown while that machine is in a bonus game.
    std::array<Node*, 4> tileInProgress{};

    // Set on start.
    DontDestroy* dontDestroy = nullptr;

  private:
    void UpdateMoreCreditScreen();
    void ShowGamesInProgress();
    static std::string OnlyBelowMessage();
    void UpdateFreeBox();
    void UpdateVideoBox();
    void OnVideoRewardEnd(bool rewared);
    Routine InitAd();
    Routine ShowInterBack();
    void PlayButton(float volume);
    void PlayPay();
    uint32_t Credit() const;

    // Opens `address`, or shows it when no browser can be started (at once, or when xdg-open fails later).
    void OpenPage(const std::string& address);
    void UpdateAddressMessage(float dt);

    float updateTimer = 0.0f;
    float addressMessageTime = 0.0f;
    std::string lastAddress_;
    // Lets a reward that arrives after the menu is gone find out that it is gone.
    std::shared_ptr<bool> alive_;
};
