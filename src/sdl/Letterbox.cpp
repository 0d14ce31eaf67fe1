/*
 * Fits the work area into the output at one uniform scale, centred with equal bars, and converts
 * points both ways.
 */
#include "sdl/Letterbox.h"

#include <algorithm>

#include "scene/SceneManager.h"

Letterbox::Letterbox(int32_t outputWidth, int32_t outputHeight) {
    // At least one pixel per side keeps scale_ above zero, since ToWork divides by it.
    const auto w = static_cast<float>(std::max(1, outputWidth));
    const auto h = static_cast<float>(std::max(1, outputHeight));
    // The tighter side decides: 1920 x 1200 gives scale 1 and offsetY_ 60.
    scale_ = std::min(w / SceneManager::WORK_WIDTH, h / SceneManager::WORK_HEIGHT);
    offsetX_ = (w - SceneManager::WORK_WIDTH * scale_) * 0.5f;
    offsetY_ = (h - SceneManager::WORK_HEIGHT * scale_) * 0.5f;
}

Vec2 Letterbox::ToPixels(Vec2 work) const {
    return {offsetX_ + (work.x + SceneManager::WORK_WIDTH * 0.5f) * scale_,
            offsetY_ + (SceneManager::WORK_HEIGHT * 0.5f - work.y) * scale_};
}

Vec2 Letterbox::ToWork(float px, float py) const {
    return {(px - offsetX_) / scale_ - SceneManager::WORK_WIDTH * 0.5f,
            SceneManager::WORK_HEIGHT * 0.5f - (py - offsetY_) / scale_};
}
