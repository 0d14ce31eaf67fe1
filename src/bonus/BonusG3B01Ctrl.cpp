#include "bonus/BonusG3B01Ctrl.h"

#include "shell/ResourcesCtrl.h"

// The value font stays as the scene designed it.
BonusG3B01Ctrl::BonusG3B01Ctrl() : BoxPickScreen(Look{Opening::ONCE, 0.0f, 0.0f}) {}

BoxPickScreen::Pictures BonusG3B01Ctrl::GetPictures() const {
    if (!resources || !resources->game03 || !resources->game03->bonus01) return {};
    const Resources03Bonus01& set = *resources->game03->bonus01;
    return {set.icons, set.win, set.lose};
}
