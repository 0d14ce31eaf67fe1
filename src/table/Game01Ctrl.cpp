/*
 * Fits the shared table sequence to a machine with five separately marked lines. It supplies the
 * persistent machine, the reel pictures and the hand-over rows, and redraws the line marks after
 * each refresh of the bet display.
 */
#include "table/Game01Ctrl.h"

#include "engine/SlotMachine.h"
#include "reels/ReelWindow.h"
#include "scene/Node.h"
#include "scene/Text.h"
#include "shell/DontDestroy.h"

void Game01Ctrl::UpdateBetDisplay() {
    GameTableCtrl::UpdateBetDisplay();
    ShowLinesInPlay();
}

void Game01Ctrl::ShowLinesInPlay() {
    if (!slot) return;
    const uint16_t lines = slot->GetData().lines;
    for (int32_t i = 0; i < 5; ++i) {
        const bool played = i < lines;
        Color color = ReelWindow::LineColor(i);
        // With lines = 3, indices 3 and 4 are dimmed to 60% brightness and 0.45 alpha.
        if (!played) color = {color.r * 0.6f, color.g * 0.6f, color.b * 0.6f, 0.45f};
        for (int32_t side = 0; side < 2; ++side)
            if (Text* text = txtBetLine[static_cast<std::size_t>(2 * i + side)]) text->color = color;
        if (betIconHold && i < betIconHold->ChildCount()) {
            Node& line = betIconHold->Child(i);
            // Set both ways on each call, so a mark disappears again when its line comes back into
            // play.
            if (line.ChildCount() > 2) line.Child(2).SetActive(!played);
        }
    }
}

SlotMachine* Game01Ctrl::Machine(DontDestroy& persistent) {
    return persistent.slotGame01.get();
}

SlotCtrlConfig Game01Ctrl::ReelConfig(ResourcesCtrl& resources) {
    SlotCtrlConfig conf;
    const ResourceGame1& set = *resources.game01;
    conf.icons.assign(set.icons.begin(), set.icons.end());
    conf.backsBlink.assign(set.backsBlink.begin(), set.backsBlink.end());
    conf.spins.assign(set.spins.begin(), set.spins.end());
    conf.spinsSlow.assign(set.spins2.begin(), set.spins2.end());
    return conf;
}

BonusHandOver Game01Ctrl::HandOver() {
    return BonusHandOver::For(BonusHandOver::Table::CLASSIC, *audioCtrl);
}
