#include "shell/ScreenRatio.h"

#include <cmath>

#include "scene/Node.h"
#include "scene/SceneManager.h"

float ScreenRatio::ComputeScale(int32_t width, int32_t height) const {
    float scale = static_cast<float>(width) / static_cast<float>(height) * static_cast<float>(workHeight) /
                  static_cast<float>(workWidth);
    // A 0 x 0 screen (a minimised window) has no ratio at all; keep the layout as it was made.
    if (std::isnan(scale)) scale = 1.0f;
    if (scale > scaleMax) scale = scaleMax;
    if (scale < scaleMin) scale = scaleMin;
    return scale;
}

void ScreenRatio::Start() {
    const SceneManager* manager = GetNode().Manager();
    if (!manager) return;
    GetNode().localScale = {ComputeScale(manager->ScreenWidth(), manager->ScreenHeight()), 1.0f};
}
