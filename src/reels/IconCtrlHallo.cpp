/*
 * Shows an icon over a blinking background and scales the cell from a two-entry list. Init copies
 * the lists and finds the images, SetIcon sets the picture and passes the frame on, and SetFrame
 * alone decides tint, background and size.
 */
#include "reels/IconCtrlHallo.h"

#include "reels/SlotCtrlConfig.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "theme/Palette.h"

void IconCtrlHallo::Init(const SlotCtrlConfig& conf) {
    icons = conf.icons;
    backBlink = conf.backsBlink;
    iconScale = conf.iconScale;
    back = GetComponent<Image>();
    icon = GetNode().ChildCount() > 0 ? GetNode().Child(0).GetComponent<Image>() : nullptr;
}

void IconCtrlHallo::SetIcon(int32_t iconId, int32_t frame, int32_t subFrame) {
    if (icon) {
        const bool known = iconId >= 0 && static_cast<std::size_t>(iconId) < icons.size();
        icon->sprite = known ? icons[static_cast<std::size_t>(iconId)] : Sprite{};
    }
    SetFrame(frame, subFrame);
}

void IconCtrlHallo::SetFrame(int32_t frame, int32_t /*subFrame*/) {
    Node& cell = GetNode();
    const bool odd = frame % 2 != 0;
    if (frame == 0) {
        if (back) back->color = palette::tint::hidden;
    } else if (back && !backBlink.empty() && !backBlink[0].Empty()) {
        const std::size_t which = odd ? 0 : 1;
        back->color = palette::tint::plain;
        back->sprite = which < backBlink.size() ? backBlink[which] : Sprite{};
    }
    // With fewer than two entries the cell keeps the scale it already has. With entries 1.1 and
    // 0.9, frame 1 gives 1.1, frame 2 gives 0.9 and frame 0 gives 1.
    if (iconScale.size() >= 2) {
        const float s = frame == 0 ? 1.0f : (odd ? iconScale[0] : iconScale[1]);
        cell.localScale = {s, s};
    }
}
