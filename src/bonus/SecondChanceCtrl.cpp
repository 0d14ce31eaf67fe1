#include "bonus/SecondChanceCtrl.h"

#include <utility>

#include "ads/AskIntersRewarded.h"
#include "ads/MyAds.h"
#include "engine/SlotMachine.h"
#include "scene/Node.h"
#include "scene/Text.h"
#include "text/TextLang.h"

namespace {
constexpr float END_WITH_OFFER = 2.5f;
constexpr float END_WITHOUT_OFFER = 3.9f;
// The ad's restart request: the table starts the bonus music again.
constexpr int32_t SOUND_REPEAT = 100;
}  // namespace

SecondChanceCtrl::SecondChanceCtrl(Offer offer) : offer_(std::move(offer)) {}

void SecondChanceCtrl::OnClickPick(int32_t pos) {
    if (static_cast<uint32_t>(pos) > 4u || !slot) return;
    if (OfferIsOwed()) {
        // A press before the first frame of the showing: the owed question comes first.
        ResumeOwedOffer();
        return;
    }
    if (DrawResult() == 0) {
        ShowDrawnResult(pos, true);
        // Kept with the game from now on: a run that dies before the answer asks again.
        if (CanAskAgain()) slot->OfferSecondChance();
    }
    SetButtons(false);
    StartActionEndTimer();
}

void SecondChanceCtrl::ShowDrawnResult(int32_t pos, bool pickSound) {
    animeFrame = 0;
    OnResultDrawn(pos);
    if (pickSound) BonusSound(offer_.bonusId, 0);
    StartRoutine(ShowResult());
}

bool SecondChanceCtrl::OfferIsOwed() const {
    return slot && animeFrame < 0 && slot->SecondChanceOffered() == static_cast<uint32_t>(offer_.bonusId);
}

void SecondChanceCtrl::ResumeOwedOffer() {
    askedBeforeRestart_ = true;
    ShowDrawnResult(0, false);
    SetButtons(false);
    StartActionEndTimer();
}

void SecondChanceCtrl::Update(float dt) {
    if (IsRunning() && OfferIsOwed()) ResumeOwedOffer();
    BonusCtrl::Update(dt);
}

Text* SecondChanceCtrl::DisplayText(int32_t child) const {
    if (!displayHolder || child >= displayHolder->ChildCount()) return nullptr;
    return displayHolder->Child(child).GetComponent<Text>();
}

void SecondChanceCtrl::SetText(Text* label, const std::string& text) {
    if (label) label->text = text;
}

bool SecondChanceCtrl::CanAskAgain() const {
    if (!data || lastRepeatHand == data->hands || !IsWeakResult()) return false;
    return askedBeforeRestart_ || MyAds::HasInterstitialRewarded();
}

void SecondChanceCtrl::StartActionEndTimer() {
    StartEndTimer(CanAskAgain() ? END_WITH_OFFER : END_WITHOUT_OFFER);
}

void SecondChanceCtrl::EndBonus1() {
    if (!CanAskAgain() || !askIntersRewarded) {
        EndBonus2();
        return;
    }
    askIntersRewarded->Show(TextLang::TranslateText(offer_.text),
                            [this](bool yes, bool clicked) { OnAskAgain(yes, clicked); });
}

void SecondChanceCtrl::OnAskAgain(bool yes, bool clicked) {
    (void)clicked;
    askedBeforeRestart_ = false;
    if (!yes) {
        EndBonus2();
        return;
    }
    RepeatBonus();
    lastRepeatHand = data->hands;
    // The report may come after this screen's scene is gone (the ad overlay outlives scenes).
    std::weak_ptr<bool> alive = alive_;
    MyAds::ShowInterstitialRewarded([this, alive](bool gain) {
        if (!alive.expired()) OnIRResult(gain);
    });
}

void SecondChanceCtrl::OnIRResult(bool gain) {
    // Only the screen that made the offer, still waiting for its ad, acts on the report.
    if (!IsShown()) return;
    if (!gain) {
        // The machine is in the bonus state again: the table opens this screen afresh.
        EndBonus2();
        return;
    }
    BonusSound(offer_.bonusId, SOUND_REPEAT);
    Restart();
}

void SecondChanceCtrl::EndBonus2() {
    askedBeforeRestart_ = false;
    if (slot) slot->DropSecondChance();
    BonusCtrl::EndBonus();
}
