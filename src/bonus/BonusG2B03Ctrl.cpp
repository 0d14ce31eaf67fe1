/*
 * Configures the shared reveal screen for the second frog round, with its own end delay and frog
 * sprites.
 */
#include "bonus/BonusG2B03Ctrl.h"

#include "shell/ResourcesCtrl.h"

BonusG2B03Ctrl::BonusG2B03Ctrl()
    : RevealScreen(Variant{.bonus = 3,
                           .figures = Figures::FROGS,
                           .words = {"FROG\n", "|SAPO\n", "|RANA\n"},
                           .tick = 0.05f,
                           .endSeconds = 3.9f,
                           .placement = {.pickedRise = 185.0f, .keepLabelX = true}}) {}

RevealScreen::Pictures BonusG2B03Ctrl::GetPictures() const {
    // These frogs are icons2 of the bonus02 set, so that is the set to test before dereferencing.
    if (!resources || !resources->game02 || !resources->game02->bonus02) return {};
    const auto& frogs = resources->game02->bonus02->icons2;
    return {frogs, frogs};
}
