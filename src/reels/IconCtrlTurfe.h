#pragma once

#include <vector>

#include "reels/IconCtrl.h"
#include "scene/Sprite.h"

class Image;

// A cell that plays a short picture loop per icon on its own image: picture 0 at rest, then pictures
// 1..8 as an 8-step loop (frame f >= 1 shows picture (f & 7) + 1). Each icon needs 9 pictures or more.
class IconCtrlTurfe : public IconCtrl {
  public:
    void Init(const SlotCtrlConfig& conf) override;
    void SetIcon(int32_t iconId, int32_t frame, int32_t subFrame) override;
    void SetFrame(int32_t frame, int32_t subFrame) override;

    Image* iconImage = nullptr;
    std::vector<std::vector<Sprite>> icons;
    int32_t iconId = 0;
};
