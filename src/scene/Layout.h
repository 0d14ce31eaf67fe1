#pragma once

#include <string>

#include "scene/Color.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Sprite.h"
#include "scene/Text.h"
#include "scene/Vec2.h"

// The building blocks of scene builders: a child placed at `at` (work-area units from the parent's
// centre) with a `size`, carrying a picture, a plain coloured box or a text label.
namespace layout {

inline Node& Placed(Node& parent, const std::string& name, Vec2 at, Vec2 size) {
    Node& n = parent.AddChild(name);
    n.localPosition = at;
    n.size = size;
    return n;
}

// A picture stretched over the node, tinted by `color`.
inline Node& Picture(Node& parent, const std::string& name, Vec2 at, Vec2 size, Sprite sprite,
                     Color color = {}) {
    Node& n = Placed(parent, name, at, size);
    n.AddComponent<Image>(sprite, color);
    return n;
}

// A box painted in `color` (no picture).
inline Node& Solid(Node& parent, const std::string& name, Vec2 at, Vec2 size, Color color) {
    Node& n = Placed(parent, name, at, size);
    n.AddComponent<Image>(Sprite{}, color).solid = true;
    return n;
}

// A text label (shown as given: translate it first where it is a multi-language text).
inline Text& Label(Node& parent, const std::string& name, Vec2 at, Vec2 size, const std::string& text,
                   float fontSize, Color color = {}) {
    return Placed(parent, name, at, size).AddComponent<Text>(text, fontSize, color);
}

// The two lines of a captioned display panel of `size` at `at`: the caption along the top, low enough
// that an accent over a capital (CRÉDITO) stays off the panel's rim (about a seventh of its height),
// and the value under it.
struct PanelLines {
    Vec2 captionAt;
    Vec2 captionSize;
    float captionFont;
    Vec2 valueAt;
    Vec2 valueSize;
    float valueFont;
};
inline PanelLines DisplayPanelLines(Vec2 at, Vec2 size) {
    return {{at.x, at.y + size.y * 0.22f}, {size.x - 40.0f, size.y * 0.30f}, size.y * 0.19f,
            {at.x, at.y - size.y * 0.12f}, {size.x - 40.0f, size.y * 0.6f},  size.y * 0.44f};
}

}  // namespace layout
