/*
 * Shows one picture from a list per icon, chosen by the stored icon id and the frame. SetIcon
 * stores the id so that later SetFrame calls can find the same list.
 */
#include "reels/IconCtrlTurfe.h"

#include "reels/SlotCtrlConfig.h"
#include "scene/Image.h"
#include "scene/Node.h"

void IconCtrlTurfe::Init(const SlotCtrlConfig& conf) {
    icons = conf.icons2D;
    iconImage = GetComponent<Image>();
}

void IconCtrlTurfe::SetIcon(int32_t id, int32_t frame, int32_t subFrame) {
    iconId = id;
    SetFrame(frame, subFrame);
}

void IconCtrlTurfe::SetFrame(int32_t frame, int32_t /*subFrame*/) {
    if (!iconImage) return;
    if (iconId < 0 || static_cast<std::size_t>(iconId) >= icons.size()) {
        iconImage->sprite = Sprite{};
        return;
    }
    const std::vector<Sprite>& pictures = icons[static_cast<std::size_t>(iconId)];
    // Frame 1 gives picture 2, frame 7 gives 8 and frame 8 wraps to 1.
    const std::size_t picture = frame < 1 ? 0 : static_cast<std::size_t>(frame & 7) + 1;
    iconImage->sprite = picture < pictures.size() ? pictures[picture] : Sprite{};
}
