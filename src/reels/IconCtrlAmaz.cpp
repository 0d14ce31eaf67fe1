/*
 * Turns a frame number into a background tint, a background picture and a cell scale. Init has to
 * run first, since it copies the sprite lists and looks up the two images. SetIcon picks the icon
 * picture and hands the frame on to SetFrame, which also works alone to animate the same icon.
 */
#include "reels/IconCtrlAmaz.h"

#include "reels/SlotCtrlConfig.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "theme/Palette.h"

void IconCtrlAmaz::Init(const SlotCtrlConfig& conf) {
    icons = conf.icons;
    backBlink = conf.backsBlink;
    back = GetComponent<Image>();
    icon = GetNode().ChildCount() > 0 ? GetNode().Child(0).GetComponent<Image>() : nullptr;
}

void IconCtrlAmaz::SetIcon(int32_t iconId, int32_t frame, int32_t subFrame) {
    if (icon) {
        // An id outside the list, negative ones included, empties the icon.
        const bool known = iconId >= 0 && static_cast<std::size_t>(iconId) < icons.size();
        icon->sprite = known ? icons[static_cast<std::size_t>(iconId)] : Sprite{};
    }
    SetFrame(frame, subFrame);
}

void IconCtrlAmaz::SetFrame(int32_t frame, int32_t /*subFrame*/) {
    Node& cell = GetNode();
    if (frame == 0) {
        if (back) back->color = palette::tint::hidden;
        cell.localScale = {0.95f, 0.95f};
        return;
    }
    const bool odd = frame % 2 != 0;
    // Without blink backgrounds (the jungle set has none) a winning cell only pulses.
    if (back && !backBlink.empty() && !backBlink[0].Empty()) {
        const std::size_t which = odd ? 0 : 1;
        back->color = palette::tint::plain;
        back->sprite = which < backBlink.size() ? backBlink[which] : Sprite{};
    }
    cell.localScale = odd ? Vec2{1.026f, 1.026f} : Vec2{0.95f, 0.95f};
}
