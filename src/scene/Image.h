#pragma once

#include "scene/Color.h"
#include "scene/Component.h"
#include "scene/Sprite.h"

// Draws a sprite stretched over its node's rectangle, tinted by `color` (alpha fades it). An image
// without a sprite draws nothing, unless `solid` asks for a plain rectangle of its colour.
class Image : public Component {
  public:
    Image() = default;
    explicit Image(Sprite s, Color c = {}) : sprite(s), color(c) {}

    Sprite sprite;
    Color color;
    bool solid = false;
    // Whether the image catches pointer presses (it then shields the buttons below it).
    bool raycastTarget = true;
};
