/*
 * Decides whether a play press is used up by an ad break, and carries the break through. The
 * low-credit offer is tried first: its answer goes to OnIRCredit, which shows the video, and the
 * video's outcome goes to OnIRRewarded, which pays. Without an offer, a due interstitial runs as a
 * routine on the table.
 */
#include "table/TableAdBreaks.h"

#include <string>

#include "ads/AskIntersRewarded.h"
#include "ads/MyAds.h"
#include "engine/SlotCredit.h"
#include "engine/SlotMachine.h"
#include "scene/Node.h"
#include "scene/Text.h"
#include "scene/WaitSeconds.h"
#include "shell/DontDestroy.h"
#include "table/GameTableCtrl.h"
#include "text/TextLang.h"

namespace {
void SetText(Text* text, const std::string& value) {
    if (text) text->text = value;
}
}  // namespace

bool TableAdBreaks::AdBreakBeforeHand() {
    if (table_.askIntersRewarded && table_.askIntersRewarded->CheckCredit(*table_.slot)) {
        const std::string n = std::to_string(SlotCredit::intersRewardCreditToAdd);
        const std::string offer =
            "YOUR CREDITS ARE RUNNING LOW. GET " + n + " FREE CREDITS WATCHING A VIDEO" +
            "|VOCÊ ESTÁ COM POUCOS CRÉDITOS. GANHE " + n + " CRÉDITOS GRÁTIS ASSISTINDO A UM VÍDEO" +
            "|TUS CRÉDITOS ESTÁN TERMINANDO. OBTÉN " + n + " CRÉDITOS GRATIS MIRANDO UN VIDEO";
        table_.askIntersRewarded->Show(TextLang::TranslateText(offer),
                                       [this](bool yes, bool clicked) { OnIRCredit(yes, clicked); });
        return true;
    }
    if (MyAds::CanShowInterstitial()) {
        table_.StartRoutine(InterstitialRoutine());
        return true;
    }
    return false;
}

void TableAdBreaks::OnIRCredit(bool yes, bool /*clicked*/) {
    if (!yes) return;
    // The lambda holds its own copy, because reading alive_ through a dead `this` would itself be
    // invalid.
    std::weak_ptr<int> alive = alive_;
    MyAds::ShowInterstitialRewarded([this, alive](bool gain) {
        if (!alive.expired()) OnIRRewarded(gain);
    });
}

void TableAdBreaks::OnIRRewarded(bool gain) {
    if (!gain || !table_.dontDestroy) return;
    table_.dontDestroy->slotCredit->AddRewardCredit(SlotCredit::intersRewardCreditToAdd);
    table_.PlayCashIn();
    table_.UpdateDisplay();
}

Routine TableAdBreaks::InterstitialRoutine() {
    int32_t t = 3;
    if (table_.interstitialObj) table_.interstitialObj->SetActive(true);
    SetText(txtInterstitial, std::to_string(t));
    co_await WaitSeconds(interSec);
    // At 0.75 s a digit, 3, 2 and 1 take 2.25 s together; the 0 adds 0.2 s before the ad is
    // called.
    for (--t; t > 0; --t) {
        SetText(txtInterstitial, std::to_string(t));
        co_await WaitSeconds(interSec);
    }
    SetText(txtInterstitial, "0");
    co_await WaitSeconds(0.2f);
    MyAds::ShowInterstitial(true);
    // The panel outlasts the call by 0.05 s. Autoplay holds back while the panel or a full-screen
    // ad is up, so the two waits overlap if the ad opens in that time.
    co_await WaitSeconds(0.05f);
    if (table_.interstitialObj) table_.interstitialObj->SetActive(false);
    interSec = table_.interSecAfter;
}
