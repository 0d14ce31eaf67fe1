/*
 * Finds a texture and a remaining scale that keep a text inside its box. Fit gets the full size
 * from TextCache, asks for smaller ones as long as ScaleToFit reports an overflow, and returns the
 * last texture with the scale it still needs.
 */
#include "sdl/TextFitter.h"

#include <algorithm>
#include <cmath>

#include "scene/Text.h"

namespace {
// Smaller sizes tried before the rest is left to the drawing scale. Wrapping changes with the size, so
// one step is not always enough; a few are.
constexpr int32_t kTries = 4;
constexpr int32_t kSmallest = 4;
}  // namespace

// The tighter side wins: 300 x 50 in a box of 200 x 40 gives the smaller of 0.67 and 0.8.
float TextFitter::ScaleToFit(float width, float height, float boxWidth, float boxHeight) {
    float scale = 1.0f;
    if (boxWidth > 0.0f && width > boxWidth) scale = std::min(scale, boxWidth / width);
    if (boxHeight > 0.0f && height > boxHeight) scale = std::min(scale, boxHeight / height);
    return scale;
}

TextFitter::Fitted TextFitter::Fit(TextCache& cache, const Text& text, int32_t pixelSize, float boxWidth,
                                   float boxHeight) {
    const bool wrap = text.fit == TextFit::Wrap && boxWidth >= 1.0f;
    const int32_t wrapWidth = wrap ? static_cast<int32_t>(boxWidth) : 0;
    Fitted fitted;
    fitted.entry = cache.Get(text.text, pixelSize, text.bold, text.alignment, wrapWidth);
    if (!fitted.entry || text.fit == TextFit::None) return fitted;
    auto scaleOf = [&](const TextCache::Entry& e) {
        return ScaleToFit(static_cast<float>(e.width), static_cast<float>(e.height), boxWidth, boxHeight);
    };
    float scale = scaleOf(*fitted.entry);
    int32_t size = pixelSize;
    for (int32_t i = 0; i < kTries && scale < 1.0f; ++i) {
        // A size of 40 at scale 0.75 is tried again at 30.
        const int32_t smaller =
            std::max(kSmallest, static_cast<int32_t>(std::floor(static_cast<float>(size) * scale)));
        // At kSmallest the size cannot shrink further, so the remaining scale goes to the drawing.
        if (smaller >= size) break;
        const TextCache::Entry* entry = cache.Get(text.text, smaller, text.bold, text.alignment, wrapWidth);
        // The previous texture and its scale still belong together and are returned.
        if (!entry) break;
        size = smaller;
        fitted.entry = entry;
        scale = scaleOf(*entry);
    }
    fitted.scale = scale;
    return fitted;
}
