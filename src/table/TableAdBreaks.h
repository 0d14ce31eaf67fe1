#pragma once

#include <cstdint>
#include <memory>

#include "scene/Routine.h"

class GameTableCtrl;

// The ad breaks of a table, on the table's behalf: before a hand, the low-credit offer of a rewarded
// interstitial (AskIntersRewarded) or a due interstitial behind a 3-2-1 countdown; the credits a
// watched offer earns. It reads the table's offer dialog, countdown panel and countdown timing
// (interSec, then interSecAfter) and writes the countdown text; its routines run on the table.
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

  private:
    GameTableCtrl& table_;
    // Reward callbacks can outlive the scene: they hold a weak reference to this and check it.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
