/*
 * Builds the bar's node tree and binds its buttons to a new ButtonsCtrl. The order of the AddChild
 * calls matters, because ButtonsCtrl::Init finds buttons and labels by child index. Build does not
 * call Init itself, so the controller's button and label pointers are still null when it is
 * returned.
 */
#include "bar/ButtonBarScene.h"

#include <cstdint>

#include "bar/ButtonsCtrl.h"
#include "scene/Button.h"
#include "scene/Image.h"
#include "scene/Key.h"
#include "scene/Layout.h"
#include "scene/Node.h"
#include "scene/SceneManager.h"
#include "scene/SpriteStore.h"
#include "scene/Text.h"

ButtonsCtrl& ButtonBarScene::Build(SceneManager& manager, Node& parent, const std::string& artPrefix,
                                   float y) {
    auto art = [&manager, &artPrefix](const std::string& suffix) {
        return manager.Sprites().One(artPrefix + suffix);
    };
    Node& bar = parent.AddChild("buttons");
    bar.localPosition = {0.0f, y};
    bar.size = {1920.0f, 140.0f};
    auto& ctrl = bar.AddComponent<ButtonsCtrl>();

    // Must be added before the bar buttons: Init takes child 0 as the exit and child k + 1 as
    // button k.
    Node& exit = bar.AddChild("exit");
    exit.localPosition = {-850.0f, 0.0f};
    exit.size = {140.0f, 110.0f};
    exit.AddComponent<Image>(art("Exit"));
    layout::Label(exit, "label", {0.0f, -70.0f}, {160.0f, 30.0f}, "", 20.0f);
    auto& exitButton = exit.AddComponent<Button>();
    exitButton.Bind(ctrl, &ButtonsCtrl::OnMainMenuClick);
    exitButton.keys = {Key::Escape};

    const Key keys[5] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5};
    for (int32_t id = 0; id < 5; ++id) {
        const bool main = id == 4;
        Node& button = bar.AddChild("button" + std::to_string(id));
        // Ids 0..3 stand 290 apart at x = -560, -270, 20 and 310; the main button is placed by
        // itself at 650.
        button.localPosition = {main ? 650.0f : -560.0f + 290.0f * static_cast<float>(id), 0.0f};
        button.size = main ? Vec2{300.0f, 130.0f} : Vec2{260.0f, 120.0f};
        button.AddComponent<Image>(art(main ? "ButtonMain" : "Button"));
        Text& label = layout::Label(button, "label", {}, button.size, "", main ? 46.0f : 34.0f);
        label.bold = true;
        auto& press = button.AddComponent<Button>();
        press.Bind(ctrl, &ButtonsCtrl::OnButtonClick, id);
        press.keys = {keys[id]};
        // Replaces the single key set just above, so Digit5 has to be listed again.
        if (main) press.keys = {Key::Digit5, Key::Space, Key::Enter};
    }
    return ctrl;
}
