#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "bonus/BonusCtrl.h"

class AskIntersRewarded;

// The second chance of the roulette and the dice, written once for both games: after a weak result,
// once per hand and only with a rewarded interstitial ready, the end timer opens the offer dialog
// instead of closing the screen. Accepting takes the result back (the machine is in the bonus state
// again) and shows the ad; an earned reward restarts the screen where it stands, anything else closes
// it and the table, finding the machine still in the bonus state, opens it again. So every answer of
// the dialog and every end of the ad leads back to a screen with an enabled button or to the table.
class SecondChanceCtrl : public BonusCtrl {
  public:
    // What a game gives the second chance: its bonus id (the sound pair (id, 100) restarts its music)
    // and the offer's "EN|PT|ES" text.
    struct Offer {
        int32_t bonusId = 0;
        std::string text;
    };

    // The offer dialog on this screen (set at design time); without one no offer is made.
    AskIntersRewarded* askIntersRewarded = nullptr;

    // A second chance may be offered: a weak result, not yet taken on this hand, an ad ready.
    bool CanAskAgain() const;
    // The end timer expired: close, or show the offer (the screen stays, buttons disabled).
    void EndBonus1();
    // The dialog's answer (yes, or the countdown running out, counts as accepted).
    void OnAskAgain(bool yes, bool clicked);
    // The ad manager's report on the rewarded interstitial: exactly once per show.
    void OnIRResult(bool gain);
    // Closes the screen: labels back to scale 1, not running, HideScreen.
    void EndBonus2();

  protected:
    explicit SecondChanceCtrl(Offer offer);

  public:
    SecondChanceCtrl(const SecondChanceCtrl&) = delete;

  protected:
    // Whether the engine's result is weak enough for a second chance.
    virtual bool IsWeakResult() const = 0;
    // Takes the result back in the engine (RepeatBonus4 / RepeatBonus5).
    virtual void RepeatBonus() = 0;

    // The end timer after the player's action: 2.5 s when a second chance may be offered, else 3.9 s.
    void StartActionEndTimer();
    void EndBonus() override { EndBonus1(); }

    // SlotData.hands when the second chance was last taken; -1 before.
    int64_t lastRepeatHand = -1;

  private:
    Offer offer_;
    // Lives as long as the screen: the ad's report may come after the scene is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
