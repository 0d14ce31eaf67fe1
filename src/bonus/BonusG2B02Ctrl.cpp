/*
 * Configures the shared reveal screen with frog figures, words and timings, and supplies its
 * sprites from the game's resources.
 */
#include "bonus/BonusG2B02Ctrl.h"

#include "shell/ResourcesCtrl.h"

BonusG2B02Ctrl::BonusG2B02Ctrl()
    : RevealScreen(Variant{.bonus = 2,
                           .figures = Figures::FROGS,
                           .words = {"FROG\n", "|SAPO\n", "|RANA\n"},
                           .tick = 0.05f,
                           .endSeconds = 3.5f,
                           .placement = {.pickedRise = 185.0f, .keepLabelX = true},
                           .hidesLabelsHolder = true}) {}

RevealScreen::Pictures BonusG2B02Ctrl::GetPictures() const {
    if (!resources || !resources->game02 || !resources->game02->bonus02) return {};
    const auto& frogs = resources->game02->bonus02->icons1;
    // Both picture entries use the one icons1 set; the guard above returns empty pictures when
    // resources are missing.
    return {frogs, frogs};
}
