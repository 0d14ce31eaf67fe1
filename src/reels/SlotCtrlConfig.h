#pragma once

#include <cstdint>
#include <vector>

#include "scene/Sprite.h"

// What a reel window needs from its table: the icon pictures, the spin strips and how winning lines
// blink. Built by the table at start-up from its machine's sprite set; every field starts empty or 0.
struct SlotCtrlConfig {
    // One picture per icon id (the background-blinking cells).
    std::vector<Sprite> icons;
    // Per icon id a still picture followed by its animation frames (the frame-animated cell).
    std::vector<std::vector<Sprite>> icons2D;
    // Declared for the tables' sake; nothing reads it.
    std::vector<int32_t> icons2DSize;
    // The pictures of a turning reel, in order.
    std::vector<Sprite> spins;
    // The slowing strip shown just before a reel stops and during a fast stop; empty when the table
    // has none, otherwise at least as long as `spins`.
    std::vector<Sprite> spinsSlow;
    // Two cell backgrounds for prize blinking (entries 0 and 1); may be empty.
    std::vector<Sprite> backsBlink;
    // Two cell scales for prize blinking; may be empty.
    std::vector<float> iconScale;
    // 0: winning lines blink together with their bet markers; otherwise the lines blink alone and the
    // markers' number labels change colour.
    int32_t lineAnimeMode = 0;
};
