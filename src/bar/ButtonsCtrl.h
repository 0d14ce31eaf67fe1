#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "scene/Color.h"
#include "scene/Component.h"
#include "theme/Palette.h"

class Button;
class Text;

// Where bar presses go: the button id (0..4 left to right, EXIT_ID for the exit to the main menu).
using ButtonCallBack = std::function<void(int32_t)>;

// The bottom bar of a machine screen: five buttons and the exit to the main menu. It knows nothing of
// the game: presses go by id to whichever callback is installed (the table, or a bonus screen while
// one is open).
//
// Layout read by Init on its own node: child 0 is the exit button (its child 0 the label), children
// 1..5 the bar buttons with ids 0..4 (each with its label as child 0). ButtonBarScene builds it and binds
// each bar button to OnButtonClick with its id and the exit button to OnMainMenuClick.
class ButtonsCtrl : public Component {
  public:
    static constexpr int32_t EXIT_ID = 9999;
    static constexpr float DIMMED_ALPHA = 0.4f;
    // The tint of a dimmed button's picture.
    static constexpr Color DIMMED_FACE = palette::bar::dimmedFace;

    // Binds buttons and labels; called by the table at start-up.
    void Init();
    // Forwards a bar press to the callback, if any.
    void OnButtonClick(int32_t id);
    // The exit button: the exit check, the callback with EXIT_ID, then the main menu.
    void OnMainMenuClick();
    void SetCallBack(ButtonCallBack callback) { onButtonClick = std::move(callback); }
    // Asked first on every exit, whichever callback is installed: the table gives it the ad breaks' say
    // on leaving (whether the main menu shows an interstitial on coming back). None: nothing is asked.
    void SetExitCheck(std::function<void()> check) { exitCheck = std::move(check); }
    const ButtonCallBack& GetCallback() const { return onButtonClick; }
    // Label text, then the enabled state (ids outside 0..4 are ignored, as by the two below).
    void SetButtonState(int32_t id, const std::string& label, bool on);
    // Enabled (interactable, white label) or dimmed (not interactable, label at DIMMED_ALPHA).
    void SetButtonState(int32_t id, bool on);
    // The same for the exit button.
    void SetExitState(bool on);
    // Scales button `id`'s label (long words in some languages).
    void SetTextScale(int32_t id, float scaleX, float scaleY);

    // A menu button the bar has no use for: never bound, always null.
    Button* btMenu = nullptr;
    // Bound by Init from the layout: the bar buttons and their labels by id, the exit button and its
    // label (null when the layout lacks them).
    std::array<Button*, 5> btList{};
    std::array<Text*, 5> btLabels{};
    Button* btExit = nullptr;
    Text* lbExit = nullptr;
    // What SetCallBack and SetExitCheck installed.
    ButtonCallBack onButtonClick;
    std::function<void()> exitCheck;
};
