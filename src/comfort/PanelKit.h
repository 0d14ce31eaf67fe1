#pragma once

#include <string>

#include "scene/Button.h"
#include "scene/Color.h"
#include "scene/Layout.h"
#include "scene/Node.h"
#include "scene/Vec2.h"
#include "theme/Palette.h"

// The pieces the comfort panels (sound settings, autoplay choice, session figures) are built from.
namespace panel_kit {

// The gold of the panels' edges.

// A flat button: a gold edge around a box painted `face` (child 0), with a caption (child 1).
inline Button& FlatButton(Node& parent, const std::string& name, Vec2 at, Vec2 size,
                          const std::string& caption, float fontSize, Color face) {
    Node& edge = layout::Solid(parent, name, at, size, palette::overlay::gold);
    layout::Solid(edge, "face", {}, {size.x - 6, size.y - 6}, face);
    layout::Label(edge, "label", {0, 2}, size, caption, fontSize);
    return edge.AddComponent<Button>();
}

// A shield over the whole screen, darkening it: takes the clicks and the bar's keys while a panel is
// open above it.
inline Node& Shield(Node& parent, const std::string& name) {
    Node& shield = layout::Solid(parent, name, {}, {1920, 1080}, palette::overlay::panelShield);
    Button& keys = shield.AddComponent<Button>();
    keys.keys = {Key::Space, Key::Enter, Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5};
    keys.onClick = [](int32_t) {};
    return shield;
}

}  // namespace panel_kit
