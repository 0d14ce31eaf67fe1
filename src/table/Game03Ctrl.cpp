#include "table/Game03Ctrl.h"

#include "bar/Game01Audio.h"
#include "shell/DontDestroy.h"
#include "shell/Language.h"

Game03Ctrl::Game03Ctrl() {
    jackpotTexts = 3;
    betButtons = {true, true};
    paidKeepsPrize = true;
}

SlotMachine* Game03Ctrl::Machine(DontDestroy& persistent) {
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

SoundPlayer& Game03Ctrl::Audio() {
    return *audioCtrl;
}

GameTableCtrl::Clips Game03Ctrl::SequenceClips() {
    return ClipsOf(*audioCtrl);
}

Sound Game03Ctrl::PrizeClip(const SlotResult& result) {
    return PrizeBySize(*audioCtrl, result);
}

BonusHandOver Game03Ctrl::HandOver() {
    return BonusHandOver::For(BonusHandOver::Table::HALLOWEEN, *audioCtrl);
}

void Game03Ctrl::ApplyLanguage() {
    if (Language::GetLanguageId() != 0) commaChar = ",";
}
