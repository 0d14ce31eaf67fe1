/*
 * Runs a slot table from the player's press to the payout. Start finds the texts by child index,
 * takes the machine from DontDestroy and connects buttons, reels and bonus screens. A play press
 * lets the machine decide the whole hand at once; SpinRoutine then only shows it, and ends in a
 * bonus or in PayPrizeRoutine, which gives the buttons back for betting. Two flags tie this
 * together: animating blocks bets from the spin until the payout ends, and stopAnimating carries a
 * press into the running routine, which must clear it before the next stage.
 */
#include "table/GameTableCtrl.h"

#include <algorithm>
#include <chrono>

#include "ads/AskIntersRewarded.h"
#include "ads/MyAds.h"
#include "bonus/BonusCtrl.h"
#include "machines/ForcedHand.h"
#include "machines/MachineCatalog.h"
#include "machines/SimulatorPlayer.h"

#include <string>

#include "bar/ButtonsCtrl.h"
#include "bar/SoundPlayer.h"
#include "engine/SlotMachine.h"
#include "platform/Log.h"
#include "reels/SlotCtrl.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Text.h"
#include "shell/DontDestroy.h"
#include "table/TableComforts.h"
#include "text/Language.h"
#include "text/TextLang.h"
#include "theme/Palette.h"

namespace {
// Indexed by button id 0 to 3, so the order must match the ids that OnButtonClick handles.
const char* const kCommonLabels[4] = {
    "TABLE|TABELA|TABELA",
    "BET\nMAX|APOSTA\nMÁXIMA|APUESTA\nMAXIMA",
    "BET|APOSTA|APUESTA",
    "LINES|LINHAS|LINEAS",
};

Text* TextOf(Node* node) {
    return node ? node->GetComponent<Text>() : nullptr;
}
// Gives null for a missing node, child or Text, and SetText ignores null. A table can therefore
// leave out a display without a check at each place that writes to it.
Text* TextOfChild(Node* node, int32_t index) {
    return node && node->ChildCount() > index ? TextOf(&node->Child(index)) : nullptr;
}
void SetText(Text* text, const std::string& value) {
    if (text) text->text = value;
}
}  // namespace

std::string GameTableCtrl::Tr(const char* text) {
    return TextLang::TranslateText(text);
}

// ---- Start-up ------------------------------------------------------------------------------------

void GameTableCtrl::Start() {
    if (askIntersRewarded) askIntersRewarded->Hide();
    // Has to come before GetObjects and the check further down, since both use the simulator
    // node's active state to choose the mode.
    if (simulatorOption && simulator) simulator->SetActive(true);
    ApplyLanguage();
    GetObjects();
    dontDestroy = DontDestroy::Get(dontDestroyTemplate);
    slot = dontDestroy ? Machine(*dontDestroy) : nullptr;
    // Without all three parts the press callback is never set, so the table stays idle instead of
    // reaching a null pointer on the first press.
    if (!slot || !slotCtrl || !buttonsCtrl) {
        Log::Write("Table has no machine");
        return;
    }
    buttonsCtrl->Init();
    buttonsCtrl->SetCallBack([this](int32_t id) { OnButtonClick(id); });
    buttonsCtrl->SetExitCheck(&MyAds::OnExitToMenu);
    if (simulator && simulator->ActiveSelf()) {
        SetButtonSimulator(false);
        // From here on OnButtonClick sends presses to the simulator instead of the table's own
        // handlers.
        slot->SetSimulator(true);
    } else {
        SetButtonsBet();
    }
    const SlotData& data = slot->GetData();
    slotCtrl->Init(ReelConfig(*dontDestroy->resources), slot->GetConfig().GetLineMax());
    // The machine outlives this scene, so the reels open on the icons and line count it still
    // holds and not on a fresh set.
    slotCtrl->SetIcons(data.slot);
    slotCtrl->ClearIconsState();
    slotCtrl->SetLineCount(data.lines, 0.0f);
    GetBonus();
    UpdateDisplay();
    // Simulated play gets no comforts, which is why SpinRoutine tests the pointer before each
    // call.
    if (TableComforts::enabled && !slot->IsSimulator()) comforts_ = &TableComforts::Attach(*this);
    // The machine lives for the whole run: a player who left for the menu between a bonus trigger and
    // its screen (during the prize display, a jackpot count or an announcement) comes back to a
    // machine still in that bonus game, which refuses every hand. The game is played now instead.
    // The same for a game whose second chance still waits for the player's answer.
    const SlotState inProgress = slot->GameInProgress();
    if (!slot->IsSimulator() && inProgress != SlotState::BET) {
        Log::Write(std::string("Resuming bonus state ") + StateName(inProgress));
        // Puts the table in the state it has at the end of a spin, with bets blocked, so that the
        // normal bonus path can finish the hand. PayPrizeRoutine lifts the block again.
        animating = true;
        SetButtonsStop();
        OnHandEndsInBonus(inProgress);
    }
}

void GameTableCtrl::ApplyLanguage() {
    // Language id 0 uses the picture without labels and shows the label nodes over it. Other
    // languages keep the picture already set, hide those nodes and write jackpots with a decimal
    // comma.
    if (Language::GetLanguageId() != 0) {
        if (labels) labels->SetActive(false);
        commaChar = ",";
    } else {
        if (backImage) backImage->sprite = noLabels;
        if (labels) labels->SetActive(true);
    }
}

void GameTableCtrl::GetObjects() {
    if (display) {
        Text** texts[6] = {&txtCredit, &txtPrize, &txtBetTotal, &txtBet, &txtPaid, &txtJackpot};
        for (int32_t i = 0; i < 6; ++i)
            *texts[i] = TextOfChild(display, i);
        txtJackpots.clear();
        // Starts at child 5, the same one as txtJackpot, so with one display both name the same
        // text. A missing child is stored as null to keep position k in step with data.jackpot[k].
        for (int32_t k = 0; k < jackpotDisplays; ++k)
            txtJackpots.push_back(TextOfChild(display, 5 + k));
    }
    helpPages.clear();
    if (helpPagesObj) {
        for (int32_t i = 0; i < helpPagesObj->ChildCount(); ++i) {
            helpPages.push_back(&helpPagesObj->Child(i));
            // OnHelpClick looks for the active page to know where the player is, so all pages have
            // to start hidden.
            helpPages.back()->SetActive(false);
        }
    }
    if (jackpotWinObj) {
        jackpotWinObj->SetActive(false);
        txtJackpotWin = TextOfChild(jackpotWinObj, 0);
    }
    if (simulator && simulator->ChildCount() > 0) {
        simulator_.txtSimulator = TextOfChild(&simulator->Child(0), 0);
        if (simulator->ActiveSelf()) SetText(simulator_.txtSimulator, "SUMULATOR.");
    }
    if (interstitialObj) {
        adBreaks_.txtInterstitial = TextOfChild(interstitialObj, 3);
        interstitialObj->SetActive(false);
    }
    if (betIconHold) {
        for (int32_t i = 0; i < 5 && i < betIconHold->ChildCount(); ++i) {
            Node& line = betIconHold->Child(i);
            txtBetLine[static_cast<std::size_t>(2 * i)] = TextOfChild(&line, 0);
            txtBetLine[static_cast<std::size_t>(2 * i + 1)] = TextOfChild(&line, 1);
        }
    }
    if (msgHowBet) {
        msgHowBet->SetActive(false);
        if (msgHowBet->ChildCount() > 1) {
            msgHowBetImg01 = msgHowBet->Child(0).GetComponent<Image>();
            msgHowBetImg02 = msgHowBet->Child(1).GetComponent<Image>();
            msgHowBetText = TextOfChild(&msgHowBet->Child(1), 0);
        }
    }
}

// ---- Displays ------------------------------------------------------------------------------------

void GameTableCtrl::UpdateDisplay() {
    if (!slot) return;
    UpdateCreditAndPaid(slot->GetCredit(), 0, 0);
    // Comes after UpdateCreditAndPaid, which may just have written a 0 here; an idle table shows
    // an empty prize.
    SetText(txtPrize, "");
    UpdateJackpotDisplay();
    UpdateBetDisplay();
}

void GameTableCtrl::UpdateCreditAndPaid(uint32_t credit, uint32_t paid, uint32_t prize) {
    SetText(txtCredit, std::to_string(credit));
    if (countsPrizeText) SetText(txtPrize, std::to_string(prize));
    const std::string prefix = paidPrefix ? Tr("PAID: |PAGO :|PAGO: ") : std::string();
    // Nothing paid is shown as an empty text, not as 0.
    SetText(txtPaid, paid == 0 ? std::string() : prefix + std::to_string(paid));
}

void GameTableCtrl::UpdateBetDisplay() {
    const SlotData& data = slot->GetData();
    SetText(txtBet, std::to_string(data.bet));
    SetText(txtBetTotal, std::to_string(slot->GetPrice()));
    for (std::size_t i = 0; i < 5; ++i) {
        const std::string bet = std::to_string(data.lineBet[i]);
        SetText(txtBetLine[2 * i], bet);
        SetText(txtBetLine[2 * i + 1], bet);
    }
    // The jackpots open or close with the bet, so their colour is refreshed whenever the bet texts
    // are.
    UpdateJackpotOpen();
}

void GameTableCtrl::UpdateJackpotOpen() {
    const Color color = slot->IsJackpotOpen() ? jackpotOpenColor : palette::tables::jackpotClosed;
    for (Text* text : txtJackpots)
        if (text) text->color = color;
}

void GameTableCtrl::UpdateJackpotDisplay() {
    const SlotData& data = slot->GetData();
    // Stops at the shorter of the two lists, so a table may show fewer jackpots than its machine
    // keeps. The stored value is 100 times finer than the one shown: 123456 becomes 1234 and is
    // written as 12 and 34 hundredths.
    for (std::size_t k = 0; k < txtJackpots.size() && k < data.jackpot.size(); ++k)
        SetText(txtJackpots[k], JackpotString(data.jackpot[k] / 100));
}

std::string GameTableCtrl::JackpotString(uint32_t value) const {
    // The value is in hundredths and the part after the separator always has two digits: 1205
    // gives 12, the separator and 05, where a plain conversion would give 5.
    const uint32_t cents = value % 100;
    return std::to_string(value / 100) + commaChar + (cents <= 9 ? "0" : "") + std::to_string(cents);
}

// ---- Button states -------------------------------------------------------------------------------

void GameTableCtrl::SetButtonsCommon4(bool on) {
    for (int32_t id = 0; id < 4; ++id)
        buttonsCtrl->SetButtonState(id, Tr(kCommonLabels[id]), on);
}

void GameTableCtrl::SetButtonsBet() {
    SetButtonsCommon4(true);
    buttonsCtrl->SetButtonState(ID_PLAY, Tr("PLAY|JOGAR|JUGAR"), true);
}

// Play stays enabled as STOP because OnPlayClick uses it to stop the reels early or to cut the
// prize display short.
void GameTableCtrl::SetButtonsStop() {
    SetButtonsCommon4(false);
    buttonsCtrl->SetButtonState(ID_PLAY, Tr("STOP|PARAR|PARAR"), true);
}

void GameTableCtrl::SetButtonsPay() {
    SetButtonsCommon4(false);
    buttonsCtrl->SetButtonState(ID_PLAY, Tr("TAKE|PAGAR|PAGAR"), true);
}

// Play is off as well, so the start of a jackpot count cannot be skipped; SpinRoutine changes to
// SetButtonsPay after TAKE_AFTER_STEPS steps.
void GameTableCtrl::SetButtonsJackpot() {
    SetButtonsCommon4(false);
    buttonsCtrl->SetButtonState(ID_PLAY, Tr("WAIT|AGUARDE|ESPERE"), false);
}

// In simulator mode ids 0 and 1 are blank and off, and Pause can be pressed only during a run.
void GameTableCtrl::SetButtonSimulator(bool running) {
    buttonsCtrl->SetButtonState(0, " ", false);
    buttonsCtrl->SetButtonState(1, " ", false);
    buttonsCtrl->SetButtonState(2, "Clear", true);
    buttonsCtrl->SetButtonState(3, "Pause\nUnpause", running);
    buttonsCtrl->SetButtonState(4, running ? "STOP" : "START", true);
}

// ---- Presses -------------------------------------------------------------------------------------

void GameTableCtrl::OnButtonClick(int32_t id) {
    if (!slot) return;
    if (slot->IsSimulator()) {
        simulator_.OnButtonClick(id);
        return;
    }
    // The offer dialog and the ad countdown shield the bar from the mouse, but its keys still arrive
    // here: under them only the exit works (a hand or a bet under the offer, a second countdown).
    const bool shielded = (askIntersRewarded && askIntersRewarded->GetNode().ActiveInHierarchy()) ||
                          (interstitialObj && interstitialObj->ActiveInHierarchy());
    if (shielded && id != ButtonsCtrl::EXIT_ID) return;
    switch (id) {
        case ID_HELP:
            OnHelpClick();
            break;
        case ID_BET_MAX:
            OnBetMaxClick();
            break;
        case ID_BET:
            // A negative line means the bet as a whole; 0 and up raise a single line.
            OnBetUpClick(-1);
            break;
        case ID_LINES:
            OnPlayLineUp();
            break;
        case ID_PLAY:
            OnPlayClick();
            break;
        case ButtonsCtrl::EXIT_ID:
            OnExitClick();
            break;
        default:
            break;
    }
}

void GameTableCtrl::OnExitClick() {
    if (exitSound) Audio().PlayButton(Sound{}, 0.5f);
}

void GameTableCtrl::OnPlayClick() {
    if (isHelping || !slot) return;
    // Must be tested before animating, which is also true during the spin. In the other order a
    // press would only set the flag, and the reels would not stop early.
    if (slotCtrl->IsSpinning()) {
        Audio().PlayButton(Sound{}, 1.0f);
        slotCtrl->FastStop();
        return;
    }
    if (animating) {
        Audio().PlayButton(Sound{}, 1.0f);
        // Only leaves a note: the running routine sees it after its next wait and finishes that
        // stage at once.
        stopAnimating = true;
        return;
    }
    // When an ad break takes the press, no hand starts and no bet is spent by it.
    if (adBreaks_.AdBreakBeforeHand()) return;
    PlayHand();
}

void GameTableCtrl::PlayHand() {
    Audio().PlayButton(Sound{}, 0.5f);
    slotCtrl->AnimePrizeStop();
    UpdateDisplay();
    // Each hand uses up one forced bonus, even when no fitting hand is found. This has to happen
    // before Play, which decides the result.
    if (forcedHands_ < forceBonusOption.size()) {
        const int32_t bonusId = forceBonusOption[forcedHands_++];
        if (!ForcedHand::PrepareBonus(*slot, static_cast<uint32_t>(bonusId)))
            Log::Write("No hand found that enters bonus " + std::to_string(bonusId));
    }
    // A refused hand puts the machine's icons back, plays the no-credit sound and leaves the table
    // ready for betting. It returns before InterstitialAdd, so only hands that really start count
    // towards an ad.
    if (slot->Play() != 0) {
        slotCtrl->SetIcons(slot->GetData().slot);
        Audio().PlayClip(SequenceClips().noCredit);
        return;
    }
    StartRoutine(SpinRoutine());
    MyAds::InterstitialAdd(1);
}

void GameTableCtrl::OnHelpClick() {
    if (!slot) return;
    UpdateDisplay();
    slotCtrl->AnimePrizeStop();
    Audio().PlayClip(SequenceClips().help);
    // Each press moves on one page. With three pages, presses one to three show them in turn and
    // the fourth closes the help.
    for (std::size_t k = 0; k < helpPages.size(); ++k) {
        if (!helpPages[k]->ActiveSelf()) continue;
        helpPages[k]->SetActive(false);
        if (k + 1 < helpPages.size()) {
            helpPages[k + 1]->SetActive(true);
            return;
        }
        isHelping = false;
        for (int32_t id = 1; id <= 4; ++id)
            buttonsCtrl->SetButtonState(id, true);
        return;
    }
    if (helpPages.empty()) return;
    // Blocks OnPlayClick, while buttons 1 to 4 are switched off. Button 0 stays on because it
    // turns the pages.
    isHelping = true;
    for (int32_t id = 1; id <= 4; ++id)
        buttonsCtrl->SetButtonState(id, false);
    helpPages[0]->SetActive(true);
}

void GameTableCtrl::OnBetMaxClick() {
    if (animating || !slot) return;
    // Flat-bet tables write bet and lines straight into the machine's data; the others leave the
    // change to the machine's BetMax.
    if (flatBet) {
        FlatBet(SequenceClips().betMax, [this](SlotData& data) {
            data.bet = slot->GetConfig().betMax;
            data.lines = slot->GetConfig().GetLineMax();
            slotCtrl->SetLineCount(data.lines, 1.5f);
        });
        return;
    }
    ShowHowBet();
    Audio().PlayClip(SequenceClips().betMax);
    UpdateDisplay();
    slotCtrl->AnimePrizeStop();
    slot->BetMax();
    slotCtrl->SetLineCount(slot->GetData().lines, 1.5f);
    UpdateBetDisplay();
}

void GameTableCtrl::OnBetUpClick(int32_t line) {
    if (animating || !slot) return;
    if (flatBet && line < 0) {
        FlatBet(SequenceClips().bet, [this](SlotData& data) {
            data.bet = static_cast<uint16_t>(data.bet + 1);
            // The bet goes round: with a betMax of 10, raising 10 gives 11, which is over the
            // limit and becomes 1.
            if (data.bet > slot->GetConfig().betMax) data.bet = 1;
        });
        return;
    }
    Audio().PlayClip(SequenceClips().bet);
    UpdateDisplay();
    slotCtrl->AnimePrizeStop();
    if (line < 0) {
        ShowHowBet();
        slot->BetUp();
    } else {
        slot->BetUpLine(line);
    }
    UpdateBetDisplay();
}

void GameTableCtrl::OnPlayLineUp() {
    if (animating || !slot) return;
    if (flatBet) {
        FlatBet(SequenceClips().line, [this](SlotData& data) {
            data.lines = static_cast<uint16_t>(data.lines + 1);
            if (data.lines > slot->GetConfig().GetLineMax()) data.lines = 1;
            slotCtrl->SetLineCount(data.lines, 1.5f);
        });
        return;
    }
    Audio().PlayClip(SequenceClips().line);
    UpdateDisplay();
    slotCtrl->AnimePrizeStop();
    SlotData& data = slot->GetData();
    data.lines = static_cast<uint16_t>(data.lines + 1);
    // Goes round like the bet: after the highest line count comes 1, never 0.
    if (data.lines > slot->GetConfig().GetLineMax()) data.lines = 1;
    slotCtrl->SetLineCount(data.lines, 1.5f);
    UpdateBetDisplay();
}

// Shared frame for the flat-bet presses. With flatBetRefreshFirst the last hand's prize and paid
// texts are cleared before the change and only the bet is redrawn after it; otherwise one full
// refresh follows the change.
void GameTableCtrl::FlatBet(Sound clip, const std::function<void(SlotData&)>& change) {
    Audio().PlayClip(clip);
    if (flatBetRefreshFirst) UpdateDisplay();
    slotCtrl->AnimePrizeStop();
    change(slot->GetData());
    if (flatBetRefreshFirst) {
        UpdateBetDisplay();
    } else {
        UpdateDisplay();
    }
}

void GameTableCtrl::PlayCashIn() {
    Audio().PlayClip(SequenceClips().cashIn);
}

void GameTableCtrl::OnSPinStopRol(int32_t rolId) {
    // Reel 4 ends the spin loop that SpinRoutine started, and its stop sounds at full volume
    // against 0.35 for the other reels.
    if (rolId == 4) Audio().StopLoop();
    Audio().PlayClip(SequenceClips().rolStop, rolId == 4 ? 1.0f : 0.35f);
}

// ---- The how-to-bet hint -------------------------------------------------------------------------

void GameTableCtrl::ShowHowBet() {
    // Counts 0 to 5 still pass, so a counter that starts at 0 lets the hint appear six times.
    if (showHowBetCount > 5 || !msgHowBet) return;
    msgHowBet->SetActive(true);
    msgHowBetFade = 1.0f;
    showHowBetCount += 1;
}

void GameTableCtrl::Update(float dt) {
    if (!msgHowBet || !msgHowBet->ActiveSelf()) return;
    Color picture = palette::tables::howBet;
    Color text = palette::tables::howBetText;
    picture.a = text.a = msgHowBetFade;
    if (msgHowBetImg01) msgHowBetImg01->color = picture;
    if (msgHowBetImg02) msgHowBetImg02->color = picture;
    if (msgHowBetText) msgHowBetText->color = text;
    // Fades by 0.5 a second from 1.0 and hides below 0.5, so the hint stays about one second and
    // is never seen fainter than half.
    msgHowBetFade -= dt * 0.5f;
    if (msgHowBetFade < 0.5f) msgHowBet->SetActive(false);
}

// ---- A hand --------------------------------------------------------------------------------------

std::vector<GameTableCtrl::PanelCount> GameTableCtrl::PanelCounts(const SlotResult& result) {
    // SpinRoutine calls this twice for one hand, first to learn whether a count will follow and
    // then to run it, so it must change nothing. Without a jackpot the list is empty.
    std::vector<PanelCount> counts;
    if (result.jackpotPrizeId != 0) {
        PanelCount jackpot;
        jackpot.amount = result.jackpotPrize;
        jackpot.firstStep = 7;
        jackpot.growAfterWaits = 0;
        jackpot.sound = SequenceClips().jackpotWin;
        jackpot.kind = COUNT_JACKPOT;
        counts.push_back(jackpot);
    }
    return counts;
}

// The jackpot texts are refreshed only once the win has been counted out, when the machine already
// holds the new value.
void GameTableCtrl::OnPanelCountDone(const PanelCount& count) {
    if (count.kind == COUNT_JACKPOT) UpdateJackpotDisplay();
}

Routine GameTableCtrl::SpinRoutine() {
    animating = true;
    SlotData& data = slot->GetData();
    slotCtrl->Spin(data.slot, [this](int32_t reel) { OnSPinStopRol(reel); });
    // The machine has already added the win to its credit; showing the credit without it keeps the
    // result hidden until the reels stop.
    SetText(txtCredit, std::to_string(data.creditNoPrize));
    // Clears a press left from an earlier stage, which would otherwise cut this hand's prize
    // display short.
    stopAnimating = false;
    SetButtonsStop();
    Audio().PlayLoop(SequenceClips().spin, 1.0f);
    OnSpinStarted();
    if (comforts_) comforts_->OnSpinStarted();
    while (slotCtrl->IsSpinning())
        co_await WaitSeconds(SPIN_POLL);

    const SlotResult& result = slot->GetResult();
    OnReelsStopped(result);
    if (comforts_) comforts_->OnReelsShown(result, !PanelCounts(result).empty());
    uint32_t cellMask = 0;
    uint32_t lineMask = 0;
    for (std::size_t i = 0; i < result.betLines && i < result.lines.size(); ++i) {
        if (!result.lines[i].hasPrize) continue;
        cellMask |= static_cast<uint32_t>(result.lines[i].mask);
        lineMask |= 1u << i;
    }
    if (result.slotPrize != 0) SetText(txtPrize, std::to_string(result.GetSlotPrize()));
    if (cellMask != 0 || lineMask != 0) {
        Audio().PlayClip(PrizeClip(result), 1.0f);
        SetButtonsStop();
        slotCtrl->AnimatePrize(lineMask, cellMask, 0.5f, PrizeCellPeriod());
        for (int32_t tick = 1; tick <= 10; ++tick) {
            co_await WaitSeconds(PRIZE_TICK);
            OnPrizeTick(result, tick);
            if (stopAnimating) break;
        }
        OnPrizeShown(result);
    }
    // The press that ended the prize display must not also skip the jackpot count below.
    stopAnimating = false;

    for (const PanelCount& count : PanelCounts(result)) {
        SetButtonsJackpot();
        uint32_t credit = data.creditNoPrize;
        uint32_t rest = count.amount;
        uint32_t step = count.firstStep;
        SetText(txtJackpotWin, JackpotString(rest));
        if (jackpotWinObj) jackpotWinObj->SetActive(true);
        OnPanelCountStart(count);
        Audio().PlayClip(count.sound, 1.0f);
        // The win is shown for 1.2 s whatever the player presses.
        for (int32_t tick = 0; tick < 10; ++tick)
            co_await WaitSeconds(PRIZE_TICK);
        int32_t waits = 0;
        while (rest > 0) {
            // Takes a growing step from the rest, or everything left once the rest is smaller or
            // the player presses. An amount of 25 with a first step of 7 goes 7, then 10, then the
            // last 8, since 8 is below the next step of 13.
            if (rest >= step && !stopAnimating) {
                credit += step;
                rest -= step;
            } else {
                credit += rest;
                rest = 0;
            }
            if (waits >= count.growAfterWaits) step += 3;
            SetText(txtCredit, std::to_string(credit));
            SetText(txtJackpotWin, JackpotString(rest));
            co_await WaitSeconds(COUNT_TICK);
            // Equality makes the change to TAKE happen once in a count; a count that ends sooner
            // never offers it.
            if (++waits == TAKE_AFTER_STEPS) SetButtonsPay();
            Audio().PlayClip(SequenceClips().pay, 1.0f);
        }
        OnPanelCountDone(count);
        // Keeps a press made during this count from skipping the next one or the payout.
        stopAnimating = false;
        if (jackpotWinObj) jackpotWinObj->SetActive(false);
    }

    // A state other than BET means the hand has led into a bonus. The payout then waits for
    // OnBonusEnd, and animating stays true until it is done.
    if (data.state != SlotState::BET) {
        OnHandEndsInBonus(data.state);
    } else {
        StartRoutine(PayPrizeRoutine());
    }
}

Routine GameTableCtrl::PayPrizeRoutine() {
    const SlotResult& result = slot->GetResult();
    uint32_t prize = result.GetPrize();
    const uint32_t step = slot->GetConfig().basePrice * result.bet;
    uint32_t paid = 0;
    // The machine's credit already includes the prize, so the display starts below it and counts
    // up: credit 1000 with a prize of 50 starts at 950 and ends at 1000.
    uint32_t credit = slot->GetCredit() - prize;
    if (prize == 0) {
        SetButtonsBet();
        animating = false;
        OnBackToBetting();
        co_return;
    }
    SetText(txtPrize, std::to_string(prize));
    OnPayStarted();
    SetButtonsPay();
    Audio().PlayLoop(SequenceClips().pay, 0.6f);
    // With a prize of 50 and a step of 20 the paid text reads 20, 40 and 50; the last round takes
    // the 10 that is less than a step.
    while (prize > 0) {
        // A zero step (no bet recorded) would never finish: count it all at once.
        if (prize < step || step == 0 || stopAnimating) {
            credit += prize;
            paid += prize;
            prize = 0;
        } else {
            credit += step;
            paid += step;
            prize -= step;
        }
        UpdateCreditAndPaid(credit, paid, prize);
        co_await WaitSeconds(COUNT_TICK);
    }
    Audio().StopLoop();
    stopAnimating = false;
    SetButtonsBet();
    // Last part of the hand: from here bet presses are accepted again and a play press starts a
    // new hand.
    animating = false;
    OnBackToBetting();
}

// ---- The bonus hand-over ------------------------------------------------------------------------

void GameTableCtrl::GetBonus() {
    bonus.fill(nullptr);
    handOver_ = HandOver();
    const BonusHandOver::Holder& rows = handOver_.holder;
    for (int32_t child = 0; child < static_cast<int32_t>(rows.size()); ++child) {
        const auto& row = rows[static_cast<std::size_t>(child)];
        // Rows without a bonus state, or without a child in the holder, are passed over and their
        // nodes left untouched. Their entry in bonus stays null, which GoToBonus handles.
        if (!row || !bonusHolder || child >= bonusHolder->ChildCount() || !IsBonus(row->state)) continue;
        Node& node = bonusHolder->Child(child);
        BonusCtrl* screen = node.GetComponent<BonusCtrl>();
        if (screen) {
            // The end callback brings control back to OnBonusEnd, and the sound callback lets this
            // table's hand-over rows choose the music.
            screen->Init(
                *dontDestroy->resources, *slot, *buttonsCtrl, [this] { OnBonusEnd(); },
                [this](int32_t bonusId, int32_t soundId) { OnBonusSound(bonusId, soundId); });
            bonus[static_cast<std::size_t>(BonusIndex(row->state))] = screen;
        }
        node.SetActive(false);
    }
}

void GameTableCtrl::GoToBonus(SlotState state) {
    // The state is checked before it is turned into an index, so a state that is no bonus gives
    // null and not a read outside the array.
    BonusCtrl* screen = IsBonus(state) ? bonus[static_cast<std::size_t>(BonusIndex(state))] : nullptr;
    if (!screen) {
        PlayBonusWithoutScreen(state);
        return;
    }
    if (handOver_.logState) Log::Write(std::string("bonus state ") + StateName(state));
    screen->ShowScreen();
    const BonusHandOver::Music* row = handOver_.MusicFor(state);
    // Without a music row for this state, whatever is playing goes on.
    if (!row) return;
    // Bonus 3 after bonus 2 keeps the music that already plays.
    if (!Audio().IsLooping(row->loop)) Audio().PlayLoop(row->loop, row->volume);
    Audio().PlayClip(row->oneShot);
}

// No screen for this state (no machine enters one its table has no screen for): the game is played
// with the simulator's picks so the machine returns to betting and the table pays what it won.
void GameTableCtrl::PlayBonusWithoutScreen(SlotState state) {
    Log::Write(std::string("No bonus screen for state ") + StateName(state) +
               ": played with the default picks");
    // Must finish before PayPrizeRoutine starts, because that routine reads the result and credit
    // only as they stand then.
    SimulatorPlayer::FinishBonus(*slot);
    Audio().StopLoop();
    StartRoutine(PayPrizeRoutine());
}

bool GameTableCtrl::BonusScreenShown() const {
    return std::any_of(bonus.begin(), bonus.end(),
                       [](const BonusCtrl* screen) { return screen && screen->IsShown(); });
}

void GameTableCtrl::OnBonusEnd() {
    Log::Write("OnBonusEnd");
    if (!slot) return;
    const SlotState state = slot->GetData().state;
    // One bonus can lead to another: the next screen opens at once, and the payout comes only when
    // the machine is back at BET.
    if (state != SlotState::BET) {
        GoToBonus(state);
        return;
    }
    Audio().StopLoop();
    StartRoutine(PayPrizeRoutine());
}

void GameTableCtrl::OnBonusSound(int32_t bonusId, int32_t soundId) {
    const BonusHandOver::SoundRow* row = handOver_.SoundFor(bonusId, soundId);
    if (row) {
        for (const Sound& clip : row->oneShots)
            Audio().PlayClip(clip, 1.0f);
        if (!row->loop.Empty()) Audio().PlayLoop(row->loop, row->loopVolume);
    }
    // The row decides whether to check, or a rule for the bonus when no row is listed. The loop
    // stops once the machine has left this bonus: a sound from bonus 2 while the state is bonus 3
    // ends it, even a loop started just above.
    const bool check = row ? row->check : handOver_.ChecksUnlisted(bonusId);
    if (check && slot && static_cast<int32_t>(BonusIdOf(slot->GetData().state)) != bonusId)
        Audio().StopLoop();
}

// Reads the game id from the running machine, so it may be called only after Start has found one.
const MachineSpec* GameTableCtrl::SimulatorSpec() const {
    return MachineCatalog::Find(slot->GetConfig().gameID);
}
