#pragma once

#include <cstdint>

#include "scene/Vec2.h"

// Fits the 1920 x 1080 work area into a window of any size: uniform scale, centred, with bars on the
// sides or top and bottom. Nodes stretched past the work area (screen fitting) draw into the bars.
class Letterbox {
  public:
    Letterbox(int32_t outputWidth, int32_t outputHeight);

    // Window pixel of a work-area point (x right, y up, 0,0 the centre).
    Vec2 ToPixels(Vec2 work) const;
    // Work-area point of a window pixel.
    Vec2 ToWork(float px, float py) const;
    // Pixels per work-area unit.
    float Scale() const { return scale_; }

  private:
    float scale_;
    float offsetX_;
    float offsetY_;
};
