/*
 * Configures the shared reveal screen with pumpkin figures, a 0.035-second tick and its own
 * sinking distance, and supplies the sprites.
 */
#include "bonus/BonusG3B03Ctrl.h"

#include "shell/ResourcesCtrl.h"

BonusG3B03Ctrl::BonusG3B03Ctrl()
    : RevealScreen(Variant{.bonus = 3,
                           .figures = Figures::PUMPKINS,
                           .words = {"PUMPKIN\n", "|ABÓBORA\n", "|CALABAZA\n"},
                           .tick = 0.035f,
                           .endSeconds = 3.9f,
                           .placement = {.otherSink = 190.0f}}) {}

RevealScreen::Pictures BonusG3B03Ctrl::GetPictures() const {
    // Each link is tested before the dereference below; a missing one yields empty pictures.
    if (!resources || !resources->game03 || !resources->game03->bonus03) return {};
    const Resources03Bonus03& set = *resources->game03->bonus03;
    return {set.icons, set.bobble};
}
