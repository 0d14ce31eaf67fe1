/*
 * Configures the shared reveal screen with cauldron figures, words and sinking distances, and
 * supplies its sprites from the game's resources.
 */
#include "bonus/BonusG3B02Ctrl.h"

#include "shell/ResourcesCtrl.h"

BonusG3B02Ctrl::BonusG3B02Ctrl()
    : RevealScreen(Variant{.bonus = 2,
                           .figures = Figures::CAULDRONS,
                           .words = {"CAULDRON\n", "|CALDEIRÃO\n", "|CALDERA\n"},
                           .tick = 0.05f,
                           .endSeconds = 3.5f,
                           .placement = {.otherSink = 154.0f, .otherSinkMark = 60.0f}}) {}

RevealScreen::Pictures BonusG3B02Ctrl::GetPictures() const {
    if (!resources || !resources->game03 || !resources->game03->bonus02) return {};
    const Resources03Bonus02& set = *resources->game03->bonus02;
    // Figures and bobble are separate sprite sets here; the guard above must pass before set is
    // dereferenced.
    return {set.icons, set.bobble};
}
