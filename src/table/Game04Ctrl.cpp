/*
 * Adapts the shared table sequence to a table with its own clips, a timed message line and an
 * announcement before a bonus. The sequence's hooks choose the message mode, and Update redraws
 * the matching text on a timer. When a hand ends in a bonus, GoBonusRoutine holds the announcement
 * for about two seconds and only then calls GoToBonus. The prize sound depends on the bonus or,
 * without one, on the best winning line.
 */
#include "table/Game04Ctrl.h"

#include <algorithm>

#include "bar/Game04Audio.h"
#include "engine/SlotMachine.h"
#include "engine/SlotResult.h"
#include "reels/SlotCtrl.h"
#include "scene/Node.h"
#include "scene/Text.h"
#include "shell/DontDestroy.h"
#include "theme/Palette.h"

Game04Ctrl::Game04Ctrl() {
    commaChar = ",";
    jackpotOpenColor = palette::turf::green;
    flatBet = true;
    flatBetRefreshFirst = true;
    countsPrizeText = false;
    exitSound = false;
}

SlotMachine* Game04Ctrl::Machine(DontDestroy& persistent) {
    return persistent.slotTurfe.get();
}

SlotCtrlConfig Game04Ctrl::ReelConfig(ResourcesCtrl& resources) {
    SlotCtrlConfig conf;
    const ResourceGame4& set = *resources.game04;
    for (const auto& frames : set.icons)
        conf.icons2D.emplace_back(frames.begin(), frames.end());
    conf.spins.assign(set.spins.begin(), set.spins.end());
    conf.lineAnimeMode = 1;
    return conf;
}

SoundPlayer& Game04Ctrl::Audio() {
    return *audioCtrl;
}

GameTableCtrl::Clips Game04Ctrl::SequenceClips() {
    const Game04Audio& a = *audioCtrl;
    // Only the first stop clip is used; an empty list gives an empty Sound, since front() needs at
    // least one element.
    const Sound rolStop = a.sndRolStop.empty() ? Sound{} : a.sndRolStop.front();
    return {a.sndSpin, rolStop,  a.sndPay,    a.sndBnJackpotWin, a.sndNoCredit,
            a.sndHelp, a.sndBet, a.sndBetMax, a.sndLine,         a.sndCashIn};
}

BonusHandOver Game04Ctrl::HandOver() {
    return BonusHandOver::ForTurf(*audioCtrl);
}

void Game04Ctrl::GetObjects() {
    GameTableCtrl::GetObjects();
    txtMessage = display && display->ChildCount() > 6 ? display->Child(6).GetComponent<Text>() : nullptr;
    ShowGoBonus(false);
}

// ---- Sounds --------------------------------------------------------------------------------------

int32_t Game04Ctrl::getSoundId(const SlotResult& result) {
    // A count still at -1 after the loop means that no played line won.
    int32_t count = -1;
    int32_t icon = -1;
    for (std::size_t i = 0; i < result.betLines && i < result.lines.size(); ++i) {
        const SlotResultLine& line = result.lines[i];
        if (!line.hasPrize) continue;
        const int32_t c = static_cast<int32_t>(line.iconCount);
        const int32_t id = static_cast<int32_t>(line.icon);
        // The longer run wins, and the higher icon id breaks a tie: four of icon 2 beats three of
        // icon 6, but loses to four of icon 5.
        if (c > count || (c == count && id > icon)) {
            count = c;
            icon = id;
        }
    }
    if (count < 0) return 19;
    // Each run length has a block of seven indices: icon 2 gives 2 + 35 - 35 = 2 for five, 9 for
    // four and 16 for three. Two of icon 0 would give 21, which is out of range and falls back to
    // 19.
    const int32_t k = icon + 35 - 7 * count;
    return k < 0 || k > 20 ? 19 : k;
}

Sound Game04Ctrl::PrizeClip(const SlotResult& result) {
    const auto& prizes = audioCtrl->sndPrizes;
    if (prizes.empty()) return {};
    int32_t which = 0;
    // Tested before the general case, which would otherwise take bonus 8 as well.
    if (result.bonusId == 8) {
        which = 20;
    } else if (result.bonusId != 0) {
        which = 4;
    } else {
        which = getSoundId(result);
    }
    return static_cast<std::size_t>(which) < prizes.size() ? prizes[static_cast<std::size_t>(which)]
                                                           : Sound{};
}

void Game04Ctrl::OnSPinStopRol(int32_t rolId) {
    if (rolId == 4) Audio().StopLoop();
    // A fast stop brings the first three reels down together, silently.
    if (slotCtrl->IsFastStop() && rolId <= 2) return;
    Audio().PlayClip(SequenceClips().rolStop, rolId == 4 ? 1.0f : 0.35f);
}

// ---- Displays ------------------------------------------------------------------------------------

std::string Game04Ctrl::JackpotString(uint32_t value) const {
    std::string text = GameTableCtrl::JackpotString(value);
    // Counts the digits before the separator: 1234567 has the whole part 12345, so the dot goes in
    // at position 2 and gives 12.345,67. This relies on the shared text starting with those
    // digits, ungrouped.
    const std::size_t whole = std::to_string(value / 100).size();
    if (whole >= 4) text.insert(whole - 3, ".");
    return text;
}

void Game04Ctrl::SetMessageMode(int32_t mode) {
    // Makes the betting mode start with APERTE JOGAR, whichever text was due next.
    messageOn = false;
    messageTimer = 100.0f;
    messageMode = mode;
}

void Game04Ctrl::Update(float dt) {
    GameTableCtrl::Update(dt);
    UpdateMessage(dt);
}

// These texts are the same in every language.
void Game04Ctrl::UpdateMessage(float dt) {
    messageTimer += dt;
    if (messageTimer < MESSAGE_PERIOD) return;
    // Set to zero rather than reduced by one period; otherwise the 100 from SetMessageMode would
    // leave a change due on many frames in a row.
    messageTimer = 0.0f;
    const bool wasOn = messageOn;
    messageOn = !messageOn;
    if (!txtMessage || !slot) return;
    switch (messageMode) {
        case 0:
            if (!wasOn) {
                txtMessage->text = "APERTE JOGAR";
                txtMessage->color = palette::turf::green;
            } else {
                txtMessage->text = "APERTE TABELA";
                txtMessage->color = palette::turf::orange;
            }
            break;
        case 1:
            txtMessage->text = "BOA SORTE!";
            txtMessage->color = palette::turf::orange;
            break;
        case 2:
            // Read from the machine at each redraw, so the amount follows its current result.
            txtMessage->text = "CRÉDITOS " + std::to_string(slot->GetResult().GetPrize());
            txtMessage->color = palette::turf::yellow;
            break;
        default:
            break;
    }
}

// ---- The hand ------------------------------------------------------------------------------------

void Game04Ctrl::OnReelsStopped(const SlotResult& result) {
    // With a slotPrize of zero the spinning message stays until a later hook changes the mode.
    if (result.slotPrize != 0) SetMessageMode(2);
}

void Game04Ctrl::OnPrizeTick(const SlotResult& result, int32_t tick) {
    // OnPrizeShown and GoBonusRoutine switch the announcement on too, so it appears at whichever
    // point comes first; repeating the call changes nothing.
    if (result.bonusId != 0 && tick == GO_BONUS_TICK) ShowGoBonus(true);
}

void Game04Ctrl::OnPrizeShown(const SlotResult& result) {
    if (result.bonusId != 0) ShowGoBonus(true);
}

void Game04Ctrl::OnHandEndsInBonus(SlotState /*state*/) {
    StartRoutine(GoBonusRoutine());
}

Routine Game04Ctrl::GoBonusRoutine() {
    ShowGoBonus(true);
    // 21 waits of 0.1 s add up to about 2.1 s.
    for (int32_t i = 0; i < GO_BONUS_WAITS; ++i)
        co_await WaitSeconds(GO_BONUS_WAIT);
    ShowGoBonus(false);
    // The state is read after the waits, not taken from the hook's argument, so the machine must
    // still be in its bonus state by then.
    GoToBonus(slot->GetData().state);
}

void Game04Ctrl::ShowGoBonus(bool on) {
    if (goBonus) goBonus->SetActive(on);
}
