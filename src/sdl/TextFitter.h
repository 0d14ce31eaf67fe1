#pragma once

#include <cstdint>

#include "sdl/TextCache.h"

class Text;

// Chooses the texture a text is drawn with so that it keeps inside its box as its `fit` asks: the
// texture at the text's own size, or re-rendered smaller (so the letters stay sharp), or broken into
// lines at the box's width first. Whatever rounding leaves over is a scale the drawing applies.
class TextFitter {
  public:
    struct Fitted {
        const TextCache::Entry* entry = nullptr;  // nullptr: nothing to draw
        float scale = 1.0f;                       // <= 1: draw the texture this much smaller
    };

    // `pixelSize` is the text's line height on screen; `boxWidth` and `boxHeight` its box in the same
    // texture pixels (0: no limit on that side).
    static Fitted Fit(TextCache& cache, const Text& text, int32_t pixelSize, float boxWidth, float boxHeight);
    // How much smaller a `width` x `height` texture must be drawn to fit the box (1 when it fits).
    static float ScaleToFit(float width, float height, float boxWidth, float boxHeight);
};
