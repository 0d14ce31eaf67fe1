#include "bonus/BonusG2B01Ctrl.h"

#include <algorithm>

#include "shell/ResourcesCtrl.h"

BonusG2B01Ctrl::BonusG2B01Ctrl() : BoxPickScreen(Look{Opening::CYCLE, 72.0f, 50.0f}) {}

// One sheet: pictures 0..3 the closed chest, 4..7 an open chest with gold, 8 the end chest.
BoxPickScreen::Pictures BonusG2B01Ctrl::GetPictures() const {
    if (!resources || !resources->game02 || !resources->game02->bonus01) return {};
    const std::span<const Sprite> icons(resources->game02->bonus01->icons);
    const auto part = [&icons](std::size_t from, std::size_t count) {
        from = std::min(from, icons.size());
        return icons.subspan(from, std::min(count, icons.size() - from));
    };
    return {part(0, 4), part(4, 4), part(8, 1)};
}
