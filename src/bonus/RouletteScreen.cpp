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

void RouletteScreen::Build(Node& screen, SceneManager& manager, RouletteScreen& ctrl) {
    const std::string& art = ctrl.variant_.art;
    BonusSceneKit::Backdrop(screen, manager, art);
    SpriteStore& sprites = manager.Sprites();

    // The wheel on the left, the pointer at twelve o'clock over its rim.
    constexpr Vec2 kWheelAt{-330.0f, 40.0f};
    constexpr float kWheel = 760.0f;
    ctrl.rouletteImage =
        &layout::Picture(screen, "roulette", kWheelAt, {kWheel, kWheel}, sprites.One(art + "Roulette"));
    layout::Picture(screen, "pointer", {kWheelAt.x, kWheelAt.y + kWheel * 0.5f - 8.0f}, {92, 126},
                    sprites.One(art + "RoulettePointer"));

    Node& panels = screen.AddChild("panels");
    ctrl.displayHolder = &screen.AddChild("displayHolder");
    const Color caption = BonusSceneKit::CaptionColor(art);
    BonusSceneKit::Label(screen, "title", {470, 440}, {820, 90},
                         "ROULETTE BONUS|BÔNUS DA ROLETA|BONO DE RULETA", 68.0f, caption);
    if (ctrl.variant_.amazonDisplays) {
        BonusSceneKit::Label(screen, "factorCaption", {470, 345}, {600, 40},
                             "EACH NUMBER PAYS|CADA NÚMERO PAGA|CADA NÚMERO PAGA", 32.0f);
        ctrl.Multiply = &layout::Label(screen, "Multiply", {470, 275}, {600, 100}, "", 96.0f, caption);
        BonusSceneKit::DisplayPanel(panels, *ctrl.displayHolder, manager, art, "txtCredit", {470, 130},
                                    {520, 130}, "CREDIT|CRÉDITO|CRÉDITO");
        BonusSceneKit::DisplayPanel(panels, *ctrl.displayHolder, manager, art, "txtBonus", {470, -20},
                                    {520, 130}, "BONUS|BÔNUS|BONO");
        BonusSceneKit::DisplayPanel(panels, *ctrl.displayHolder, manager, art, "txtPrize", {470, -170},
                                    {520, 130}, "PRIZE|PRÊMIO|PREMIO");
    } else {
        BonusSceneKit::Label(screen, "hint", {470, 300}, {800, 100},
                             "STOP THE WHEEL\nON A HIGH NUMBER|PARE A ROLETA\nNUM NÚMERO ALTO|PARA LA "
                             "RULETA\nEN UN NÚMERO ALTO",
                             40.0f);
        BonusSceneKit::DisplayPanel(panels, *ctrl.displayHolder, manager, art, "txtBonus", {470, 60},
                                    {560, 150}, "BONUS|BÔNUS|BONO");
    }
    ctrl.askIntersRewarded = &AskIntersRewarded::Build(screen);
}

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

int32_t RouletteScreen::TargetAngle(int32_t v) const {
    int32_t e = 15 * v + variant_.restOffset;
    if (variant_.middleShift && v >= 11 && v <= 13) e += 4;
    return e;
}

int32_t RouletteScreen::RestAngle(int32_t v) const {
    return ((TargetAngle(v) % 360) + 360) % 360;
}

Routine RouletteScreen::ShowResult() {
    int32_t e = TargetAngle(data->bonusValues[0]);
    if (e < rouletteAngle) e += 360;
    const int32_t count = (e - rouletteAngle) / STOP_STEP;
    for (int32_t i = 0; i < count; ++i) {
        rouletteAngle = (rouletteAngle + STOP_STEP) % 360;
        SetWheel(rouletteAngle);
        co_await WaitSeconds(TICK);
    }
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
