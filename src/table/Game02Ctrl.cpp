/*
 * Runs a number lottery on top of the shared table sequence. GetObjects looks up the ball, plates
 * and texts by child position, and the display code tests those pointers, so a scene without one
 * of them just skips that part. While the lottery is open, a spin empties the ball and the stopped
 * reels bring back the last number; a changed plate then blinks. A lottery prize is counted ahead
 * of the jackpots, and its amount on display is refreshed when that count ends. The machine comes
 * from ScreenMachine and the bonus rows from handOverTable, so a derived table can replace both.
 */
#include "table/Game02Ctrl.h"

#include <string>

#include "bar/Game01Audio.h"
#include "engine/SlotMachine.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Text.h"
#include "shell/DontDestroy.h"
#include "text/TextLang.h"
#include "theme/Palette.h"

namespace {
constexpr int32_t BALL_NONE = 0;
constexpr int32_t BALL_CLOSED = 91;

// A node with too few children gives null instead of an out-of-range child access.
Text* TextOfChild(const Node& node, int32_t index) {
    return node.ChildCount() > index ? node.Child(index).GetComponent<Text>() : nullptr;
}
}  // namespace

Game02Ctrl::Game02Ctrl() {
    jackpotDisplays = 2;
    paidPrefix = false;
    countsPrizeText = false;
    flatBet = true;
}

SlotMachine* Game02Ctrl::Machine(DontDestroy& persistent) {
    return ScreenMachine(persistent);
}

SlotMachine* Game02Ctrl::ScreenMachine(DontDestroy& persistent) {
    return persistent.slotAmazon.get();
}

SlotCtrlConfig Game02Ctrl::ReelConfig(ResourcesCtrl& resources) {
    SlotCtrlConfig conf;
    const ResourceGame2& set = *resources.game02;
    conf.icons = set.icons;
    conf.backsBlink = set.backsBlink;
    conf.spins = set.spins;
    return conf;
}

BonusHandOver Game02Ctrl::HandOver() {
    return BonusHandOver::For(handOverTable, *audioCtrl);
}

void Game02Ctrl::GetObjects() {
    GameTableCtrl::GetObjects();
    txtJackpot1 = txtJackpots.empty() ? nullptr : txtJackpots[0];
    txtJackpot2 = txtJackpots.size() > 1 ? txtJackpots[1] : nullptr;
    if (display) {
        txtSena = TextOfChild(*display, 7);
        txtMsg = TextOfChild(*display, 8);
        if (txtMsg) txtMsg->text = "";
    }
    if (jackpotWinObj) txtJackpotWinLabel = TextOfChild(*jackpotWinObj, 1);
    if (senaHolder && senaHolder->ChildCount() > 1) {
        senaBall = senaHolder->Child(0).GetComponent<Image>();
        const Node& plates = senaHolder->Child(1);
        // Six is the size of both arrays; with fewer plates in the scene the remaining entries
        // stay null.
        for (int32_t i = 0; i < 6 && i < plates.ChildCount(); ++i) {
            senaNum[static_cast<std::size_t>(i)] = plates.Child(i).GetComponent<Image>();
            txtSenaNum[static_cast<std::size_t>(i)] = TextOfChild(plates.Child(i), 0);
        }
    }
}

// ---- The lottery ---------------------------------------------------------------------------------

void Game02Ctrl::UpdateDisplay() {
    GameTableCtrl::UpdateDisplay();
    if (slot) UpdateSena(slot->GetData().lastSena, true, true);
}

void Game02Ctrl::ShowBall(int32_t picture) {
    const auto& balls = dontDestroy->resources->game02->senaBall;
    // A number without a picture leaves the ball as it was.
    if (!senaBall || picture < 0 || static_cast<std::size_t>(picture) >= balls.size()) return;
    senaBall->sprite = balls[static_cast<std::size_t>(picture)];
}

// The two flags choose whether the amount and the plates are redrawn; the ball is redrawn on every
// call.
void Game02Ctrl::UpdateSena(int32_t ball, bool value, bool numbers) {
    const SlotData& data = slot->GetData();
    // The integer division drops the last two digits before formatting: a senaValue of 1234567 is
    // passed on as 12345.
    if (value && txtSena) txtSena->text = JackpotString(data.senaValue / 100);
    if (slot->IsSenaOpen()) {
        ShowBall(ball <= 0 ? BALL_NONE : ball);
    } else {
        ShowBall(BALL_CLOSED);
    }
    if (!numbers) return;
    for (std::size_t i = 0; i < senaNum.size(); ++i) {
        // Bit i of the mask belongs to plate i, so a mask of 5 marks plates 0 and 2 as drawn.
        const bool drawn = (data.senaMask >> i) & 1u;
        if (senaNum[i]) senaNum[i]->color = drawn ? palette::amazon::plateDark : palette::amazon::plateLight;
        if (txtSenaNum[i]) {
            txtSenaNum[i]->color = drawn ? palette::amazon::plateLight : palette::amazon::plateDark;
            txtSenaNum[i]->text = std::to_string(data.senaNumber[i]);
        }
    }
}

Routine Game02Ctrl::SenaBlinkRoutine(int32_t pos) {
    Audio().PlayClip(audioCtrl->sndSenaChange);
    const auto plate = static_cast<std::size_t>(pos);
    // The cast turns a negative pos into a huge index, so this one test covers both ends of the
    // range.
    if (plate >= senaNum.size()) co_return;
    // Even steps use the blink colour and odd ones the dark plate, so the last step, 5, leaves the
    // look UpdateSena gives a drawn number.
    for (int32_t k = 0; k < 6; ++k) {
        if (senaNum[plate])
            senaNum[plate]->color = k % 2 == 0 ? palette::amazon::plateBlink : palette::amazon::plateDark;
        if (txtSenaNum[plate]) txtSenaNum[plate]->color = palette::amazon::plateLight;
        co_await WaitSeconds(0.1f);
    }
}

// ---- A hand --------------------------------------------------------------------------------------

void Game02Ctrl::OnSpinStarted() {
    // A closed lottery keeps its closed picture through the spin.
    if (slot->IsSenaOpen()) ShowBall(BALL_NONE);
}

void Game02Ctrl::OnReelsStopped(const SlotResult& result) {
    if (slot->IsSenaOpen()) ShowBall(slot->GetData().lastSena);
    // Plate 0 is a valid change, so only a negative senaChanged means that none happened. The
    // blink is started as its own routine and this hook does not wait for it.
    if (slot->UseSena() && result.senaChanged >= 0) StartRoutine(SenaBlinkRoutine(result.senaChanged));
}

std::vector<GameTableCtrl::PanelCount> Game02Ctrl::PanelCounts(const SlotResult& result) {
    std::vector<PanelCount> counts;
    if (result.senaPrize != 0) {
        PanelCount sena;
        sena.amount = result.senaPrize;
        sena.firstStep = 1;
        // The first 52 steps move one credit each.
        sena.growAfterWaits = 51;
        sena.sound = audioCtrl->sndSenaWin;
        sena.kind = COUNT_SENA;
        counts.push_back(sena);
    }
    // The qualified call fetches the shared list, which goes behind the lottery entry to keep the
    // counting order.
    for (const PanelCount& jackpot : GameTableCtrl::PanelCounts(result))
        counts.push_back(jackpot);
    return counts;
}

void Game02Ctrl::OnPanelCountStart(const PanelCount& count) {
    if (!txtJackpotWinLabel) return;
    // One label serves both kinds of count, so the title has to be set again at the start of each.
    txtJackpotWinLabel->text =
        TextLang::TranslateText(count.kind == COUNT_SENA ? "SENA|SENA|SENA" : "JACKPOT|ACUMULADO|ACUMULADO");
}

void Game02Ctrl::OnPanelCountDone(const PanelCount& count) {
    // Refreshes the amount and the ball but leaves the plates alone. The early return keeps the
    // shared jackpot handling from running for a lottery count.
    if (count.kind == COUNT_SENA) {
        UpdateSena(slot->GetData().lastSena, true, false);
        return;
    }
    GameTableCtrl::OnPanelCountDone(count);
}
