#pragma once

#include <cstdint>

// A rectangle in pixels of a picture file, origin at its top-left corner.
struct PixelRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t w = 0;
    int32_t h = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};
