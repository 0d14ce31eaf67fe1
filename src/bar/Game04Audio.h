#pragma once

#include <string_view>
#include <vector>

#include "bar/SoundPlayer.h"

class SoundBank;

// The Turf table's sound player: the same two channels as Game01Audio with the Turf clip list.
class Game04Audio : public SoundPlayer {
  public:
    // Design-time assignment from `bank` by name after `prefix` ("g4_"); list fields by index.
    void AssignClips(SoundBank& bank, std::string_view prefix);

    Sound sndPay, sndSpin, sndLine, sndBet, sndBetMax, sndHelp, sndBnJackpotWin, sndNoCredit, sndCashIn;
    // The first clip sounds when a reel stops (and in the race bonus).
    std::vector<Sound> sndRolStop;
    Sound sndBn1Race, sndBn1Shot, sndBn1Win, sndBn1Lose, sndBn1Picture;
    Sound sndBn2Music, sndBn2Open, sndBn2WinBig;
    // Declared for the scenes; not played.
    Sound sndGoBonus, sndGoBonus2, sndBn1Restart, sndBn2WinSmall;
    std::vector<Sound> sndPrizes;
};
