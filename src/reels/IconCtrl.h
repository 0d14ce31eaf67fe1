#pragma once

#include <cstdint>

#include "scene/Component.h"

struct SlotCtrlConfig;
class Image;
class Node;

// One cell of the reel window. The reel controller says which icon to show and which frame to be in;
// the kind of cell decides what a frame looks like. Frame 0 is the resting look, frames 1, 2, 3, ...
// the winning-cell animation, one per cell period. `subFrame` is passed along and ignored by every kind.
class IconCtrl : public Component {
  public:
    // Takes what the cell needs from the configuration; called once by SlotCtrl::Init.
    virtual void Init(const SlotCtrlConfig& conf) = 0;
    // Shows icon `iconId` in `frame`.
    virtual void SetIcon(int32_t iconId, int32_t frame, int32_t subFrame) = 0;
    // Changes the frame of the icon shown.
    virtual void SetFrame(int32_t frame, int32_t subFrame) = 0;

    // A layout aid: shrinks `trans` to a fifth and clears `back`'s picture. Nothing calls it.
    void TestIcon(Node& trans, Image& back);

  protected:
    IconCtrl() = default;
    IconCtrl(const IconCtrl& other) = default;
};
