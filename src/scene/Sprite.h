#pragma once

#include <cstdint>
#include <string_view>

#include "scene/PixelRect.h"

// A picture handed out by the sprite store: a texture id and the pixel rectangle of the picture in it.
// An empty sprite (texture < 0) draws nothing. `name` and `slice` say where it came from (for tests and
// logs); the name points into the store and stays valid while the store lives.
struct Sprite {
    int32_t texture = -1;
    PixelRect rect;
    std::string_view name;
    int32_t slice = 0;

    bool Empty() const { return texture < 0; }
    friend bool operator==(const Sprite& a, const Sprite& b) {
        return a.texture == b.texture && a.rect == b.rect;
    }
};
