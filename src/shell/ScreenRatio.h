#pragma once

#include <cstdint>

#include "scene/Component.h"

// Stretches or squeezes its node horizontally, once when the screen starts, by the screen's aspect
// ratio against the work area's, within [scaleMin, scaleMax]; the vertical scale stays 1.
class ScreenRatio : public Component {
  public:
    // The horizontal scale for a screen of width x height pixels: (width / height) * workHeight /
    // workWidth in floats, lowered to scaleMax, then raised to scaleMin (scaleMin wins if they cross).
    float ComputeScale(int32_t width, int32_t height) const;
    // Sets the node's local scale to (ComputeScale(screen), 1) for the scene manager's screen size.
    void Start() override;

    int32_t workWidth = 1920;
    int32_t workHeight = 1080;
    float scaleMin = 0.64f;
    float scaleMax = 1.33f;
};
