#pragma once

#include "scene/Color.h"
#include "scene/Sprite.h"
#include "scene/Transform2D.h"
#include "scene/Vec2.h"

class Text;

// One thing to paint, in painting order (later items cover earlier ones): an image or a text at its
// node's world placement. `size` is the node's unscaled size; `transform.scale` applies on top.
struct DrawItem {
    enum class Kind { Sprite, Solid, Text };
    Kind kind = Kind::Sprite;
    Transform2D transform;
    Vec2 size;
    Color color;
    Sprite sprite;
    const Text* text = nullptr;
};
