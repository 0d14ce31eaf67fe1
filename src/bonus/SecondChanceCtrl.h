#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "bonus/BonusCtrl.h"

class AskIntersRewarded;
class Node;
class Text;

// The second chance of the roulette and the dice, written once for both games: after a weak result,
// once per hand and only with a rewarded interstitial ready, the end timer opens the offer dialog
// instead of closing the screen. Accepting takes the result back (the machine is in the bonus state
// again) and shows the ad; an earned reward restarts the screen where it stands, anything else closes
// it and the table, finding the machine still in the bonus state, opens it again. So every answer of
// the dialog and every end of the ad leads back to a screen with an enabled button or to the table.
//
// An offer the engine still holds from a run that died before the player answered is made again: the
// screen, shown by the table on the next start, lets the result come to rest once more and asks the
// same question, whether or not an ad is ready by then (without one, yes plays the game again as any
// ad that could not be shown does).
//
// What the two games share is here too: the 25 ms tick, the bar (picks 0..4), the pick that asks the
// engine for the result and starts its animation, and the display texts.
class SecondChanceCtrl : public BonusCtrl {
  public:
    static constexpr float TICK = 0.025f;

    // What a game gives the second chance: its bonus id (the sound pair (id, 100) restarts its music)
    // and the offer's "EN|PT|ES" text.
    struct Offer {
        int32_t bonusId = 0;
        std::string text;
    };

    // Set at design time: the offer dialog on this screen (without one no offer is made) and the
    // holder of the display texts.
    AskIntersRewarded* askIntersRewarded = nullptr;
    Node* displayHolder = nullptr;

    // The pick (0..4, others ignored): the engine draws the result; when it did, its sound (bonus id,
    // 0) and its animation start. Either way the buttons are dimmed and the end timer armed.
    void OnClickPick(int32_t pos) final;
    void OnButtonClick(int32_t id) override { PassPickIds(id); }
    // The game's bar buttons, enabled or dimmed.
    virtual void SetButtons(bool on) = 0;

    // A second chance may be offered: a weak result, not yet taken on this hand, an ad ready (not
    // needed when asking again after a restart, see above).
    bool CanAskAgain() const;
    // The end timer expired: close, or show the offer (the screen stays, buttons disabled).
    void EndBonus1();
    // The dialog's answer (yes, or the countdown running out, counts as accepted).
    void OnAskAgain(bool yes, bool clicked);
    // The ad manager's report on the rewarded interstitial: exactly once per show.
    void OnIRResult(bool gain);
    // Closes the screen: the engine forgets an offer left unanswered, labels back to scale 1, not
    // running, HideScreen.
    void EndBonus2();
    // Per frame: a result the engine still offers again is shown first, then the shared update.
    void Update(float dt) override;

  protected:
    explicit SecondChanceCtrl(Offer offer);

  public:
    SecondChanceCtrl(const SecondChanceCtrl&) = delete;

  protected:
    // The engine's draw for a pick (Bonus04Pick / Bonus05Pick): 0 when it drew.
    virtual int32_t DrawResult() = 0;
    // The result was drawn for pick `pos`: what the game marks before the sound.
    virtual void OnResultDrawn(int32_t pos) { (void)pos; }
    // The animation that shows the drawn result.
    virtual Routine ShowResult() = 0;
    // Whether the engine's result is weak enough for a second chance.
    virtual bool IsWeakResult() const = 0;
    // Takes the result back in the engine (RepeatBonus4 / RepeatBonus5).
    virtual void RepeatBonus() = 0;

    float TickLength() const override { return TICK; }
    // Display text `child` of the display holder (null when there is none).
    Text* DisplayText(int32_t child) const;
    // Writes a display text that may be missing.
    static void SetText(Text* label, const std::string& text);

    // The end timer after the player's action: 2.5 s when a second chance may be offered, else 3.9 s.
    void StartActionEndTimer();
    void EndBonus() override { EndBonus1(); }

    // SlotData.hands when the second chance was last taken; -1 before.
    int64_t lastRepeatHand = -1;
    // -1 until the engine has drawn a result on this showing, then 0.
    int32_t animeFrame = -1;
    Text* txtCredit = nullptr;
    Text* txtBonus = nullptr;

  private:
    // The animation of the engine's result for pick `pos`, after the pick's sound when asked.
    void ShowDrawnResult(int32_t pos, bool pickSound);
    // The engine holds this game's offer from an earlier showing and this one has drawn nothing yet.
    bool OfferIsOwed() const;
    // Brings that result back to rest and arms the end timer that asks again.
    void ResumeOwedOffer();

    Offer offer_;
    // This showing asks again what a run that died before the answer had asked.
    bool askedBeforeRestart_ = false;
    // Lives as long as the screen: the ad's report may come after the scene is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
