#include "bonus/DiceScreen.h"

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
#include "shell/ResourcesCtrl.h"
#include "text/TextLang.h"

namespace {
const SecondChanceCtrl::Offer kOffer{
    5,
    "OH! YOU GOT 1 ON YOUR DICE. DO YOU WANNA WATCH A VIDEO AND ROLL IT AGAIN?"
    "|OH! VOCÊ TIROU 1 EM SEUS DADOS. QUER ASSISTIR UM VÍDEO E JOGAR DE NOVO?"
    "|¡OH! TENÍAS 1 EN TU DADO. ¿QUIERES VER UN VIDEO Y VOLVER A RODARLO?"};
const BonusCtrl::ChoiceWords kWords{"DICE\n", "|DADO\n", "|DADO\n"};
const std::vector<Sprite> kNoPictures;

constexpr float kDieSize = 190.0f;
// Over the five bar buttons.
constexpr std::array<float, 5> kDiceX = {-560.0f, -270.0f, 20.0f, 310.0f, 650.0f};
constexpr float kDiceHolderY = -20.0f;
constexpr float kDiceStartY = 230.0f;

void SetText(Text* label, const std::string& text) {
    if (label) label->text = text;
}
}  // namespace

DiceScreen::DiceScreen(Variant variant) : SecondChanceCtrl(kOffer), variant_(std::move(variant)) {}

int32_t DiceScreen::FacePicture(int32_t v) {
    return v >= 1 && v <= 6 ? FACE_PICTURES[static_cast<std::size_t>(v - 1)] : FACE_PICTURES[0];
}

void DiceScreen::Build(Node& screen, SceneManager& manager, DiceScreen& ctrl) {
    const std::string& art = ctrl.variant_.art;
    BonusSceneKit::Backdrop(screen, manager, art);
    const Color caption = BonusSceneKit::CaptionColor(art);

    Node& panels = screen.AddChild("panels");
    ctrl.displayHolder = &screen.AddChild("displayHolder");
    BonusSceneKit::Label(screen, "title", {0, 455}, {900, 90}, "DICE BONUS|BÔNUS DOS DADOS|BONO DE DADOS",
                         68.0f, caption);
    if (ctrl.variant_.amazonDisplays) {
        BonusSceneKit::DisplayPanel(panels, *ctrl.displayHolder, manager, art, "txtCredit", {-640, 420},
                                    {460, 130}, "CREDIT|CRÉDITO|CRÉDITO");
        ctrl.labelMultiply = &layout::Label(screen, "labelMultiply", {0, 345}, {1700, 60}, "", 44.0f);
    } else {
        BonusSceneKit::Label(screen, "hint", {0, 345}, {1700, 60},
                             "CHOOSE A DICE|ESCOLHA UM DADO|ELIGE UN DADO", 44.0f);
    }
    BonusSceneKit::DisplayPanel(panels, *ctrl.displayHolder, manager, art, "txtBonus", {640, 420}, {460, 130},
                                "BONUS|BÔNUS|BONO");

    // Die i is the picture on child 0 of child i, straight above bar button i; the picture's own
    // height is where it tumbles.
    ctrl.slotHolder = &layout::Placed(screen, "slotHolder", {0, kDiceHolderY}, {1700, 400});
    for (int32_t i = 0; i < 5; ++i) {
        Node& place = layout::Placed(*ctrl.slotHolder, "dice" + std::to_string(i),
                                     {kDiceX[static_cast<std::size_t>(i)], 0.0f}, {kDieSize, kDieSize});
        layout::Picture(place, "die", {0, kDiceStartY}, {kDieSize, kDieSize}, Sprite{});
    }
    ctrl.askIntersRewarded = &AskIntersRewarded::Build(screen);
}

void DiceScreen::GetObjects() {
    if (slotHolder) {
        for (int32_t i = 0; i < 5 && i < slotHolder->ChildCount(); ++i) {
            Node& place = slotHolder->Child(i);
            if (place.ChildCount() == 0) continue;
            slots[static_cast<std::size_t>(i)] = place.Child(0).GetComponent<Image>();
            if (i == 0) diceY = place.Child(0).localPosition.y;
        }
    }
    if (!displayHolder) return;
    auto text = [this](int32_t child) -> Text* {
        return child < displayHolder->ChildCount() ? displayHolder->Child(child).GetComponent<Text>()
                                                   : nullptr;
    };
    if (variant_.amazonDisplays) {
        txtCredit = text(0);
        txtBonus = text(1);
    } else {
        txtBonus = text(0);
    }
}

const std::vector<Sprite>& DiceScreen::Dices() const {
    if (!resources) return kNoPictures;
    if (variant_.art == "g3") {
        if (resources->game03 && resources->game03->bonus05) return resources->game03->bonus05->dices;
    } else if (resources->game02 && resources->game02->bonus05) {
        return resources->game02->bonus05->dices;
    }
    return kNoPictures;
}

void DiceScreen::ShowPicture(int32_t die, int32_t picture) {
    Image* image = slots[static_cast<std::size_t>(die)];
    const std::vector<Sprite>& dices = Dices();
    if (!image || dices.empty()) return;
    const auto count = static_cast<int32_t>(dices.size());
    image->sprite = dices[static_cast<std::size_t>(((picture % count) + count) % count)];
}

void DiceScreen::SetButtons(bool on) {
    SetChoiceButtons(kWords, on);
}

void DiceScreen::Clear() {
    const SlotResult& result = slot->GetResult();
    prize = result.slotPrize * result.bet;
    SetText(txtBonus, "");
    for (Image* die : slots)
        if (die) die->GetNode().localPosition = {0.0f, diceY};
    SetButtons(true);
    bonusEnd = false;
    spinning = true;
    animeFrame = -1;
    spinFrame = 0;
    position = 0;
    bonusEndTimer = 0.0f;
    for (int32_t i = 0; i < 5; ++i)
        ShowPicture(i, 17 * i);
    if (!variant_.amazonDisplays) return;
    SetText(txtCredit, std::to_string(data->creditNoPrize));
    const uint32_t bonus5Prize = slot->GetConfig().bonus5Prize;
    if (bonus5Prize != 0) {
        SetText(labelMultiply,
                TextLang::TranslateText("CHOOSE A DICE AND MULTIPLY BY |ESCOLHA UM DADO E "
                                        "MULTIPLIQUE POR |ELIGE UN DADO Y MULTIPLICA EL VALOR POR") +
                    std::to_string(bonus5Prize * result.bonusMultiplier * result.bet) + "x");
    } else {
        SetText(labelMultiply, TextLang::TranslateText(
                                   "CHOOSE A DICE AND MULTIPLY YOUR PRIZE|ESCOLHA UM DADO E MULTIPLIQUE SEU "
                                   "PRÊMIO|ELIGE UN DADO Y MULTIPLICA EL PREMIO"));
        SetText(txtBonus, std::to_string(result.GetSlotPrize()));
    }
}

void DiceScreen::AnimationStep() {
    for (int32_t i = 0; i < 5; ++i) {
        if (animeFrame == 0 && i == position) continue;
        ShowPicture(i, 17 * i + spinFrame);
    }
    ++spinFrame;
}

void DiceScreen::OnClickPick(int32_t pos) {
    if (static_cast<uint32_t>(pos) > 4u || !slot) return;
    if (slot->Bonus05Pick() == 0) {
        animeFrame = 0;
        position = pos;
        BonusSound(5, 0);
        StartRoutine(DiceFallRoutine());
    }
    SetButtons(false);
    StartActionEndTimer();
}

Routine DiceScreen::DiceFallRoutine() {
    const int32_t d = FacePicture(data->bonusValues[0]);
    Image* die = slots[static_cast<std::size_t>(position)];
    for (int32_t i = 0; i < FALL_STEPS; ++i) {
        ShowPicture(position, d - (FALL_STEPS - 1) + i);
        if (die) die->GetNode().localPosition = {0.0f, diceY - FALL_STEP * static_cast<float>(i)};
        co_await WaitSeconds(TICK);
    }
    uint32_t shown = slot->GetResult().bonusPrize;
    if (variant_.amazonDisplays && slot->GetConfig().bonus5Prize == 0)
        shown += slot->GetResult().GetSlotPrize();
    SetText(txtBonus, std::to_string(shown));
    BonusSound(5, 2);
}

bool DiceScreen::IsWeakResult() const {
    // Only a face the engine drew on this showing: after a refused pick there is nothing to take back.
    return animeFrame == 0 && data->bonusValues[0] == 1;
}

void DiceScreen::RepeatBonus() {
    slot->RepeatBonus5();
}
