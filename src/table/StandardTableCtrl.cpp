/*
 * Maps the shared audio clips onto the table's sequence slots and picks a prize sound by result: a
 * slotPrize of 74 gives index 0, 75 gives 1, 500 gives 2, and a bonus gives 3.
 */
#include "table/StandardTableCtrl.h"

#include "bar/Game01Audio.h"
#include "engine/SlotResult.h"

SoundPlayer& StandardTableCtrl::Audio() {
    return *audioCtrl;
}

GameTableCtrl::Clips StandardTableCtrl::SequenceClips() {
    const Game01Audio& a = *audioCtrl;
    return {a.sndSpin, a.sndRolStop, a.sndPay,    a.sndBnJackpotWin, a.sndNoCredit,
            a.sndHelp, a.sndBet,     a.sndBetMax, a.sndLine,         a.sndCashIn};
}

Sound StandardTableCtrl::PrizeClip(const SlotResult& result) {
    const auto& prizes = audioCtrl->sndPrizes;
    std::size_t which = 2;
    if (result.bonusId != 0) {
        which = 3;
    } else if (result.slotPrize < 75) {
        which = 0;
    } else if (result.slotPrize < 500) {
        which = 1;
    }
    return which < prizes.size() ? prizes[which] : Sound{};
}
