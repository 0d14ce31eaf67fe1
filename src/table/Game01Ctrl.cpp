#include "table/Game01Ctrl.h"

#include "shell/DontDestroy.h"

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
