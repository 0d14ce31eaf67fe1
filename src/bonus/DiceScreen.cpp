/*
 * Runs a showing of the dice game: Clear resets the five dice, AnimationStep keeps them tumbling,
 * and after a draw ShowResult lands the chosen die on its face and writes the prize. These steps
 * share animeFrame and position: -1 means nothing has been drawn, and 0 takes the die at position
 * away from AnimationStep and leaves it to ShowResult. GetObjects has to run before Clear, since
 * it finds the images and the height the dice return to.
 */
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
// Dices returns a reference, so its empty answer needs an object that outlives the call.
const std::vector<Sprite> kNoPictures;
}  // namespace

DiceScreen::DiceScreen(Variant variant) : SecondChanceCtrl(kOffer), variant_(std::move(variant)) {}

int32_t DiceScreen::FacePicture(int32_t v) {
    return v >= 1 && v <= 6 ? FACE_PICTURES[static_cast<std::size_t>(v - 1)] : FACE_PICTURES[0];
}

// A die missing from the scene leaves its slot null, which the drawing code tests for. Die 0
// supplies the starting height used for all five.
void DiceScreen::GetObjects() {
    if (slotHolder) {
        for (int32_t i = 0; i < 5 && i < slotHolder->ChildCount(); ++i) {
            Node& place = slotHolder->Child(i);
            if (place.ChildCount() == 0) continue;
            slots[static_cast<std::size_t>(i)] = place.Child(0).GetComponent<Image>();
            if (i == 0) diceY = place.Child(0).localPosition.y;
        }
    }
    if (variant_.amazonDisplays) {
        txtCredit = DisplayText(0);
        txtBonus = DisplayText(1);
    } else {
        txtBonus = DisplayText(0);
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
    // The double remainder brings negative numbers into range, which the fall needs: face 2 is
    // picture 8, so its first picture is 8 - 19 = -11, and on a sheet of 72 that becomes 61.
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
    animeFrame = -1;
    spinFrame = 0;
    position = 0;
    for (int32_t i = 0; i < 5; ++i)
        ShowPicture(i, 17 * i);
    if (!variant_.amazonDisplays) return;
    SetText(txtCredit, std::to_string(data->creditNoPrize));
    const uint32_t bonus5Prize = slot->GetConfig().bonus5Prize;
    // With a configured prize the line names the full factor: a prize of 2, a bonus multiplier of
    // 3 and a bet of 5 read "30x". With 0 the player's slot prize is at stake instead, so it
    // already stands in the bonus display.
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
        // ShowResult is setting this die's pictures now; a tumbling picture written here would
        // break up its run towards the face.
        if (animeFrame == 0 && i == position) continue;
        ShowPicture(i, 17 * i + spinFrame);
    }
    ++spinFrame;
}

// The engine is not told which die was chosen. The face comes back in bonusValues[0], and position
// only decides which picture falls.
int32_t DiceScreen::DrawResult() {
    return slot->Bonus05Pick();
}

void DiceScreen::OnResultDrawn(int32_t pos) {
    position = pos;
}

Routine DiceScreen::ShowResult() {
    const int32_t d = FacePicture(data->bonusValues[0]);
    Image* die = slots[static_cast<std::size_t>(position)];
    // The last step has to land exactly on picture d. Face 1 is picture 35, so the die runs
    // through 16 to 35 while it drops from diceY to diceY - 361.
    for (int32_t i = 0; i < FALL_STEPS; ++i) {
        ShowPicture(position, d - (FALL_STEPS - 1) + i);
        if (die) die->GetNode().localPosition = {0.0f, diceY - FALL_STEP * static_cast<float>(i)};
        co_await WaitSeconds(TICK);
    }
    // Matches the two cases in Clear: when the slot prize was on display before the roll, it stays
    // part of the total shown after it.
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
