#pragma once

#include <string_view>
#include <vector>

#include "bar/SoundPlayer.h"

class SoundBank;

// The sound player of the classic, Amazon and Halloween tables and of the main menu. Any clip may be
// absent (empty) and is then skipped.
class Game01Audio : public SoundPlayer {
  public:
    // Design-time assignment: every clip field from `bank` by its name after `prefix` ("g1_" gives
    // g1_sndPay, g1_sndPrizes0..); names the bank lacks stay absent.
    void AssignClips(SoundBank& bank, std::string_view prefix);

    Sound sndPay, sndSpin, sndRolStop, sndLine, sndBet, sndBetMax, sndHelp;
    Sound sndBn1Move, sndBn1Music, sndBn1Win, sndBn1Lose;
    Sound sndBn2Music, sndBn2Win, sndBn2Bonus;
    Sound sndBn3Music, sndBn3Win, sndBn4Music, sndBn5Music;
    Sound sndBn6Music, sndBn6Hit1, sndBn6Hit2;
    Sound sndBnJackpotWin, sndNoCredit, sndSenaChange, sndSenaWin, sndCashIn;
    // Prize sounds, smallest first; the tables pick one by prize size.
    std::vector<Sound> sndPrizes;
};
