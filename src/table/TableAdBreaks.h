#pragma once

#include <cstdint>
#include <memory>

#include "scene/Routine.h"

class GameTableCtrl;
class Text;

// The ad breaks of a table, on the table's behalf: before a hand, the low-credit offer of a rewarded
// interstitial (AskIntersRewarded) or a due interstitial behind a 3-2-1 countdown; the credits a
// watched offer earns. It reads the table's offer dialog and countdown panel, times the countdown's
// digits (interSec, then the table's interSecAfter) and writes the countdown text; its routines run on
// the table.
class TableAdBreaks {
  public:
    explicit TableAdBreaks(GameTableCtrl& table) : table_(table) {}
    TableAdBreaks(const TableAdBreaks&) = delete;
    TableAdBreaks& operator=(const TableAdBreaks&) = delete;

    // On a play press that finds the table idle, before a hand: the low-credit offer, else a due
    // interstitial's countdown. True when it took the press (no hand is played, none is counted).
    bool AdBreakBeforeHand();
    // The offer dialog's answer: on yes, the rewarded interstitial is shown.
    void OnIRCredit(bool yes, bool clicked);
    // The rewarded interstitial's outcome: a watched one adds the reward credits, with their sound.
    void OnIRRewarded(bool gain);
    // The countdown panel 3, 2, 1, 0, then the interstitial; later countdowns take interSecAfter a digit.
    Routine InterstitialRoutine();

    // The countdown digit (child 3 of the table's countdown panel), bound by the table at start-up.
    Text* txtInterstitial = nullptr;
    // Seconds per digit of the next countdown: a table may set the first; after one it is interSecAfter.
    float interSec = 0.75f;

  private:
    GameTableCtrl& table_;
    // Reward callbacks can outlive the scene: they hold a weak reference to this and check it.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
