/*
 * Gives the bonus screens their shared life cycle. Init stores the collaborators, ShowScreen
 * borrows the button bar and restarts the game, Update drives the animation tick and the end
 * timer, and EndBonus leads to HideScreen, which gives the bar back and reports the end. Init must
 * come first, since ShowScreen does nothing without a bar.
 */
#include "bonus/BonusCtrl.h"

#include "engine/SlotMachine.h"
#include "scene/Node.h"
#include "text/TextLang.h"

void BonusCtrl::Init(ResourcesCtrl& res, SlotMachine& machine, ButtonsCtrl& bc, EndCallBack endCb,
                     BonusSoundCallBack sndCallback) {
    // Plain pointers are kept, so the resources, the machine and the bar must outlive their use
    // here.
    resources = &res;
    slot = &machine;
    data = &machine.GetData();
    endCallBack = std::move(endCb);
    buttonsCtrl = &bc;
    onBonusSoundCallback = std::move(sndCallback);
    GetObjects();
}

bool BonusCtrl::IsShown() const {
    return GetNode().ActiveSelf();
}

void BonusCtrl::ShowScreen() {
    // Showing twice would save this screen's own callback as the original, and HideScreen could
    // then not give the bar back to the table.
    if (IsShown() || !buttonsCtrl) return;
    originalCallBack = buttonsCtrl->GetCallback();
    buttonsCtrl->SetCallBack([this](int32_t id) { OnButtonClick(id); });
    buttonsCtrl->SetExitState(false);
    Restart();
    GetNode().SetActive(true);
}

void BonusCtrl::Restart() {
    spinning = true;
    bonusEnd = false;
    bonusEndTimer = 0.0f;
    Clear();
}

void BonusCtrl::HideScreen() {
    if (buttonsCtrl) {
        // The bar is restored and the node switched off before the end handler runs, so that a
        // ShowScreen from the handler passes its guard and saves the right callback.
        buttonsCtrl->SetCallBack(originalCallBack);
        buttonsCtrl->SetExitState(true);
    }
    GetNode().SetActive(false);
    // The handler may show this screen again; take a copy so that it survives whatever it does.
    if (EndCallBack end = endCallBack) end();
}

void BonusCtrl::BonusSound(int32_t bns, int32_t snd) {
    if (onBonusSoundCallback) onBonusSoundCallback(bns, snd);
}

void BonusCtrl::Update(float dt) {
    if (!spinning) return;
    RunTick(dt);
    RunEndTimer(dt);
}

void BonusCtrl::RunTick(float dt) {
    if (TickLength() <= 0.0f) return;
    frameTimer += dt;
    // At most one step per call, and the surplus time is dropped: with a tick of 0.025 and frames
    // of 0.016 s, a step comes every second frame, or 0.032 s.
    if (frameTimer > TickLength()) {
        frameTimer = 0.0f;
        AnimationStep();
    }
}

bool BonusCtrl::RunEndTimer(float dt) {
    // After firing, the timer is at or below zero, which stops a second EndBonus although bonusEnd
    // stays true. For the same reason StartEndTimer needs a time above zero.
    if (!bonusEnd || bonusEndTimer <= 0.0f) return false;
    bonusEndTimer -= dt;
    if (bonusEndTimer > 0.0f) return false;
    EndBonus();
    return true;
}

void BonusCtrl::StartEndTimer(float seconds) {
    bonusEnd = true;
    bonusEndTimer = seconds;
}

void BonusCtrl::EndBonus() {
    ResetButtonScale();
    // Cleared before HideScreen, whose end handler may restart this screen and set it again.
    spinning = false;
    HideScreen();
}

void BonusCtrl::PassPickIds(int32_t id) {
    // The unsigned cast also rejects negative ids, and EXIT_ID is out of range.
    if (static_cast<uint32_t>(id) < 5u) OnClickPick(id);
}

void BonusCtrl::SetChoiceButtons(const ChoiceWords& words, bool on) {
    if (!buttonsCtrl) return;
    for (int32_t id = 0; id < 5; ++id) {
        const std::string k = std::to_string(id + 1);
        // The button number follows each language's word, 1 for id 0. Nothing is put between the
        // languages, so a separator has to be part of the words.
        const std::string label = words.en + k + words.pt + k + words.es + k;
        buttonsCtrl->SetButtonState(id, TextLang::TranslateText(label), on);
        buttonsCtrl->SetTextScale(id, 0.79f, 1.0f);
    }
}

void BonusCtrl::SetActionButton(const std::string& label, bool on) {
    if (!buttonsCtrl) return;
    // The other four are blanked and disabled, leaving the main button as the one that can act.
    for (int32_t id = 0; id < 4; ++id)
        buttonsCtrl->SetButtonState(id, "", false);
    buttonsCtrl->SetButtonState(4, TextLang::TranslateText(label), on);
}

void BonusCtrl::ResetButtonScale() {
    if (!buttonsCtrl) return;
    for (int32_t id = 0; id < 5; ++id)
        buttonsCtrl->SetTextScale(id, 1.0f, 1.0f);
}
