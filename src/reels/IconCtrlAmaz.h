#pragma once

#include <vector>

#include "reels/IconCtrl.h"
#include "scene/Sprite.h"

class Image;

// A cell whose own image is a background that blinks behind the icon (child 0's image). A winning
// cell pulses between scale 1.026 and 0.95 and, where blink backgrounds exist, swaps between
// background 0 (odd frames) and background 1 (even frames). At rest the background is invisible.
class IconCtrlAmaz : public IconCtrl {
  public:
    void Init(const SlotCtrlConfig& conf) override;
    void SetIcon(int32_t iconId, int32_t frame, int32_t subFrame) override;
    void SetFrame(int32_t frame, int32_t subFrame) override;

    // Set in the scene; not used.
    bool center = false;
    Image* back = nullptr;
    Image* icon = nullptr;
    std::vector<Sprite> icons;
    std::vector<Sprite> backBlink;
};
