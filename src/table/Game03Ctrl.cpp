/*
 * Supplies a machine, its reel pictures and its bonus rows to the shared table sequence, and sets
 * that sequence's options in the constructor.
 */
#include "table/Game03Ctrl.h"

#include "shell/DontDestroy.h"
#include "text/Language.h"

Game03Ctrl::Game03Ctrl() {
    jackpotDisplays = 3;
    flatBet = true;
    flatBetRefreshFirst = true;
    countsPrizeText = false;
    exitSound = false;
}

SlotMachine* Game03Ctrl::Machine(DontDestroy& persistent) {
    // The same machine object that Game02Ctrl_n plays, so both screens work on one state.
    return persistent.slotHalloEX.get();
}

SlotCtrlConfig Game03Ctrl::ReelConfig(ResourcesCtrl& resources) {
    SlotCtrlConfig conf;
    const ResourceGame3& set = *resources.game03;
    conf.icons.assign(set.icons.begin(), set.icons.end());
    conf.backsBlink.assign(set.backsBlink.begin(), set.backsBlink.end());
    conf.spins.assign(set.spins.begin(), set.spins.end());
    return conf;
}

BonusHandOver Game03Ctrl::HandOver() {
    return BonusHandOver::For(BonusHandOver::Table::HALLOWEEN, *audioCtrl);
}

void Game03Ctrl::ApplyLanguage() {
    // Language id 0 keeps the separator already set.
    if (Language::GetLanguageId() != 0) commaChar = ",";
}
