#pragma once

#include <vector>

#include "reels/IconCtrl.h"
#include "scene/Sprite.h"

class Image;

// A cell like IconCtrlAmaz, but it changes size only when the table supplies `iconScale` (no table
// does, so these cells blink their background at a steady size).
class IconCtrlHallo : public IconCtrl {
  public:
    void Init(const SlotCtrlConfig& conf) override;
    void SetIcon(int32_t iconId, int32_t frame, int32_t subFrame) override;
    void SetFrame(int32_t frame, int32_t subFrame) override;

    Image* back = nullptr;
    Image* icon = nullptr;
    std::vector<Sprite> icons;
    std::vector<Sprite> backBlink;
    std::vector<float> iconScale;
};
