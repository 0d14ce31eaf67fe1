/*
 * Turns the wheel freely until a number is drawn, then brings it to rest on that number and shows
 * the prize. The flag stopping passes control of rouletteAngle from AnimationStep to ShowResult,
 * so that only one of them moves the wheel at a time. Clear starts a new showing by resetting the
 * flag, the angle and animeFrame.
 */
#include "bonus/RouletteScreen.h"

#include <string>
#include <utility>

#include "ads/AskIntersRewarded.h"
#include "bonus/BonusSceneKit.h"
#include "engine/SlotMachine.h"
#include "scene/Image.h"
#include "scene/Layout.h"
#include "scene/Node.h"
#include "scene/SceneManager.h"
#include "scene/SpriteStore.h"
#include "scene/Text.h"

namespace {
constexpr int32_t PRIZE_FACTOR = 70;
// The numbers 1..4 may be spun again.
constexpr int32_t WEAK_MAX = 4;

const SecondChanceCtrl::Offer kOffer{
    4,
    "OH! YOU GOT A LOW NUMBER. DO YOU WANNA WATCH A VIDEO AND SPIN IT AGAIN?"
    "|OH! VOCÊ TIROU UM NÚMERO BAIXO. QUER ASSISTIR UM VÍDEO E GIRAR DE NOVO?"
    "|¡OH! TIENES UN NÚMERO BAJO. ¿QUIERES VER UN VIDEO Y GIRARLO DE NUEVO?"};
}  // namespace

RouletteScreen::RouletteScreen(Variant variant) : SecondChanceCtrl(kOffer), variant_(std::move(variant)) {}

void RouletteScreen::GetObjects() {
    if (variant_.amazonDisplays) {
        txtCredit = DisplayText(0);
        txtBonus = DisplayText(1);
        txtPrize = DisplayText(2);
    } else {
        txtBonus = DisplayText(0);
    }
}

void RouletteScreen::SetButtons(bool on) {
    SetActionButton("STOP|PARAR|PARA", on);
}

void RouletteScreen::Clear() {
    SetText(txtBonus, "");
    SetButtons(true);
    stopping = false;
    animeFrame = -1;
    rouletteAngle = 0;
    SetWheel(rouletteAngle);
    if (variant_.amazonDisplays && slot) {
        const SlotResult& result = slot->GetResult();
        SetText(txtPrize, std::to_string(result.slotPrize * result.bet));
        SetText(txtCredit, std::to_string(data->creditNoPrize));
        // A bet of 2 with a bonus multiplier of 1 gives 2 * 70, shown as "x140".
        const auto factor = static_cast<int32_t>(result.bet * result.bonusMultiplier * PRIZE_FACTOR);
        SetText(Multiply, "x" + std::to_string(factor));
    }
}

void RouletteScreen::AnimationStep() {
    if (stopping) return;
    rouletteAngle = (rouletteAngle + FREE_STEP) % 360;
    SetWheel(rouletteAngle);
}

int32_t RouletteScreen::DrawResult() {
    return slot->Bonus04Pick();
}

void RouletteScreen::OnResultDrawn(int32_t /*pos*/) {
    stopping = true;
}

// Numbers lie 15 degrees apart. With a rest offset of 0, number 12 rests at 180, or at 184 when
// the variant shifts the middle numbers. The result is not reduced to one turn.
int32_t RouletteScreen::TargetAngle(int32_t v) const {
    int32_t e = 15 * v + variant_.restOffset;
    if (variant_.middleShift && v >= 11 && v <= 13) e += 4;
    return e;
}

int32_t RouletteScreen::RestAngle(int32_t v) const {
    // The second remainder handles a negative angle: -10 becomes 350.
    return ((TargetAngle(v) % 360) + 360) % 360;
}

Routine RouletteScreen::ShowResult() {
    int32_t e = TargetAngle(data->bonusValues[0]);
    // Adding a turn keeps the wheel moving forwards. From 300 to a target of 45 it travels to 405,
    // which is 105 degrees.
    if (e < rouletteAngle) e += 360;
    const int32_t count = (e - rouletteAngle) / STOP_STEP;
    for (int32_t i = 0; i < count; ++i) {
        rouletteAngle = (rouletteAngle + STOP_STEP) % 360;
        SetWheel(rouletteAngle);
        co_await WaitSeconds(TICK);
    }
    // The division above drops any remainder, so the steps may end short of the target. Were the
    // step 10, those 105 degrees would take 10 steps to 40, and this line sets the final 45.
    SetWheel(((e % 360) + 360) % 360);
    SetText(txtBonus, std::to_string(slot->GetResult().bonusPrize));
    BonusSound(4, 2);
}

bool RouletteScreen::IsWeakResult() const {
    // Only a number the engine drew on this showing: after a refused pick there is nothing to take back.
    return animeFrame == 0 && data->bonusValues[0] <= WEAK_MAX;
}

void RouletteScreen::RepeatBonus() {
    slot->RepeatBonus4();
}

void RouletteScreen::SetWheel(int32_t degrees) {
    if (rouletteImage) rouletteImage->localRotation = static_cast<float>(degrees);
}
