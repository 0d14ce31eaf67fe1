#include "table/Game02Ctrl_n.h"

#include "machines/MachineCatalog.h"
#include "shell/DontDestroy.h"

Game02Ctrl_n::Game02Ctrl_n() {
    AdBreaks().interSec = 0.85f;
    interSecAfter = 0.75f;
    handOverTable = BonusHandOver::Table::AMAZON_ON_HALLOWEEN;
}

SlotMachine* Game02Ctrl_n::ScreenMachine(DontDestroy& persistent) {
    return persistent.slotHalloEX.get();
}

// The Halloween machine played as the Amazon table plays: its hand target and bet, every bonus pick of
// the Amazon screens, the Amazon report.
const MachineSpec* Game02Ctrl_n::SimulatorSpec() const {
    static const MachineSpec catalogEntry = [] {
        MachineSpec s = *MachineCatalog::Find("amazon");
        s.key = "halloween";
        s.gameID = "G03";
        return s;
    }();
    return &catalogEntry;
}
