/*
 * Plays a reveal game from reset to result. Clear writes the opening displays and the idle
 * pictures, OnClickPick lets the engine settle the values, and AnimationStep then advances the
 * picked figure until its step function calls Reveal, which writes all the values through
 * ShowPrizes. The steps share animeFrame (-1 before a pick, then the frame of the picked
 * animation), position (the picked figure) and spinFrame (the idle clock). GetObjects must run
 * first, because the other methods use the pointers and heights it stores without checking most of
 * them.
 */
#include "bonus/RevealScreen.h"

#include <string>

#include "bonus/NeedComponent.h"
#include "engine/SlotMachine.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Text.h"
#include "text/TextLang.h"

namespace {
// The word of the bonus mark and of the token it leaves in the bonus display.
constexpr const char* kBonusWord = "BONUS|BÔNUS|BONO";

// Wraps past the end so that idle loops can count upwards without limit: index 10 in a sheet of 8
// gives picture 2. An empty sheet or a negative index gives an empty sprite.
Sprite At(std::span<const Sprite> pictures, int64_t index) {
    if (pictures.empty() || index < 0) return {};
    return pictures[static_cast<std::size_t>(index % static_cast<int64_t>(pictures.size()))];
}
}  // namespace

// Resolves the scene by child index and throws std::out_of_range when a child or component is
// missing. In bonus 3 slotBonus stays null, which Clear relies on to tell the two layouts apart.
void RevealScreen::GetObjects() {
    const bool bonusMark = variant_.bonus == 2;
    for (int32_t i = 0; i < FIGURES; ++i) {
        Node& figure = slotHolder->Child(i);
        const auto k = static_cast<std::size_t>(i);
        slots[k] = &NeedComponent<Image>(figure.Child(0));
        slotBobbles[k] = &NeedComponent<Image>(figure.Child(1));
        Node& group = figure.Child(2);
        if (bonusMark) {
            slotBonus[k] = &NeedComponent<Image>(group.Child(0));
            slotValues[k] = &NeedComponent<Text>(group.Child(1));
        } else {
            slotValues[k] = &NeedComponent<Text>(group.Child(0));
        }
    }
    txtCredit = &NeedComponent<Text>(displayHolder->Child(0));
    txtPrize = &NeedComponent<Text>(displayHolder->Child(1));
    txtBonus = &NeedComponent<Text>(displayHolder->Child(2));
    // Figure 0 stands for the whole row. The heights have to be taken before any reveal moves the
    // labels, since Place works from them.
    posYText = slotValues[0]->GetNode().localPosition.y;
    if (bonusMark) posYBonus = slotBonus[0]->GetNode().localPosition.y;
    pictures_ = GetPictures();
}

void RevealScreen::SetButtons(bool on) {
    SetChoiceButtons(variant_.words, on);
}

void RevealScreen::Clear() {
    for (int32_t i = 0; i < FIGURES; ++i) {
        const auto k = static_cast<std::size_t>(i);
        slotBobbles[k]->GetNode().SetActive(false);
        if (slotBonus[k]) slotBonus[k]->GetNode().SetActive(false);
        slotValues[k]->text.clear();
    }
    if (variant_.hidesLabelsHolder && labelsHolder) labelsHolder->SetActive(false);

    const SlotResult& result = slot->GetResult();
    txtCredit->text = std::to_string(data->creditNoPrize);
    prize = result.slotPrize * result.bet;
    txtPrize->text = std::to_string(prize);
    // The worth of one unit of a revealed value: a base price of 2, a bet of 5 and a multiplier of
    // 1 show as "10x".
    bonusX = slot->GetConfig().basePrice * result.bet * result.bonusMultiplier;
    txtBonus->text = std::to_string(bonusX) + "x";

    SetButtons(true);

    // These must be reset before the idle pictures are chosen below, because IdlePicture depends
    // on spinFrame.
    animeFrame = -1;
    spinFrame = 0;
    position = 0;
    frameTimer = 0.0f;
    // The figures idle from their first picture, not from wherever the last game left them.
    for (int32_t i = 0; i < FIGURES; ++i)
        slots[static_cast<std::size_t>(i)]->sprite = IdlePicture(i);
}

void RevealScreen::OnClickPick(int32_t pos) {
    // The unsigned comparison rejects negative positions too, since -1 turns into a huge number.
    if (static_cast<uint32_t>(pos) >= static_cast<uint32_t>(FIGURES)) return;
    const int32_t picked = variant_.bonus == 2 ? slot->Bonus02Pick(pos) : slot->Bonus03Pick(pos);
    // Zero means the engine accepted the pick. bonusValues may only be read after the call, as the
    // values are settled in it. On a refusal no figure animates, but the buttons still go off and
    // the end timer still starts, so the screen does not stay open.
    if (picked == 0) {
        animeFrame = 0;
        position = pos;
        if (variant_.bonus == 2)
            BonusSound(2, data->bonusValues[static_cast<std::size_t>(pos)] < 1 ? 1 : 0);
        else
            BonusSound(2, 0);
    }
    SetButtons(false);
    StartEndTimer(variant_.endSeconds);
}

Sprite RevealScreen::IdlePicture(int32_t i) const {
    switch (variant_.figures) {
        // Frogs 0 and 3 blink together at spinFrame 0 to 3, frog 2 at 12 to 15, and frogs 1 and 4
        // at 24 to 27.
        case Figures::FROGS:
            // Each frog blinks 4 ticks out of 36, the blinks 12 ticks apart.
            return At(pictures_.idle, (3 * i + spinFrame / 4) % 9 == 0 ? 1 : 0);
        case Figures::CAULDRONS:
            return At(pictures_.idle, 3 * i + spinFrame / 4);
        case Figures::PUMPKINS:
            return At(pictures_.idle, 3 * i + spinFrame / 2);
    }
    return {};
}

void RevealScreen::AnimationStep() {
    for (int32_t i = 0; i < FIGURES; ++i) {
        switch (variant_.figures) {
            case Figures::FROGS:
                FrogStep(i);
                break;
            case Figures::CAULDRONS:
                CauldronStep(i);
                break;
            case Figures::PUMPKINS:
                PumpkinStep(i);
                break;
        }
    }
    // Advanced after the loop so that all five figures are drawn for the same tick.
    ++spinFrame;
    // The end timer runs after the step (BonusCtrl::Update).
}

void RevealScreen::FrogStep(int32_t i) {
    Image& figure = *slots[static_cast<std::size_t>(i)];
    if (animeFrame < 0 || i != position) {
        figure.sprite = IdlePicture(i);
        return;
    }
    const auto frames = static_cast<int32_t>(pictures_.picked.size());
    figure.sprite = At(pictures_.picked, animeFrame);
    // Fires on the last picture but one: with 10 pictures at frame 8, after which the counter
    // moves to 9 and stays. As frame 8 is passed once, the values are revealed once; a sheet needs
    // at least two pictures to get there.
    if (animeFrame + 2 == frames) Reveal();
    if (animeFrame < frames - 1) ++animeFrame;  // stops on its last picture
}

void RevealScreen::CauldronStep(int32_t i) {
    const auto k = static_cast<std::size_t>(i);
    if (animeFrame >= 0 && i == position) {
        Image& bubble = *slotBobbles[k];
        const auto frames = static_cast<int32_t>(pictures_.picked.size());
        // A cauldron with a value reveals one picture early and keeps its bubble on the last picture;
        // the bonus cauldron plays them all, reveals on the last and its bubble goes a tick later.
        const int32_t e = data->bonusValues[k] > 0 ? 1 : 0;
        // With 10 pictures, a cauldron with a value reveals at frame 8 and rests at 9. The bonus
        // cauldron reveals at 9, moves to 10 and is hidden there. The sprite is set before the
        // bubble is activated, so no picture from an earlier game flashes up.
        if (animeFrame < frames)
            bubble.sprite = At(pictures_.picked, animeFrame);
        else
            bubble.GetNode().SetActive(false);
        if (animeFrame == 0)
            bubble.GetNode().SetActive(true);
        else if (animeFrame + 1 == frames - e)
            Reveal();
        if (animeFrame < frames - e) ++animeFrame;
    }
    slots[k]->sprite = IdlePicture(i);
}

void RevealScreen::PumpkinStep(int32_t i) {
    const auto k = static_cast<std::size_t>(i);
    if (animeFrame >= 0 && i == position) {
        Image& bubble = *slotBobbles[k];
        const auto frames = static_cast<int32_t>(pictures_.picked.size());
        if (animeFrame < frames) bubble.sprite = At(pictures_.picked, animeFrame);
        if (animeFrame == 0)
            bubble.GetNode().SetActive(true);
        else if (animeFrame + 1 == frames)
            Reveal();
        // Counting one past the last picture is what keeps Reveal from running again: with 10
        // pictures it fires at frame 9, and the counter then rests at 10.
        if (animeFrame < frames) ++animeFrame;  // the burst stays on its last picture
    }
    slots[k]->sprite = IdlePicture(i);
}

void RevealScreen::Reveal() {
    if (variant_.bonus == 2) {
        ShowPrizes(position);
        BonusSound(2, 2);
    } else {
        BonusSound(3, 2);
        ShowPrizes(position);
    }
}

// Works from the designed height rather than the current one, so repeated reveals do not drift.
// With a base of 50, a rise of 30 and a sink of 10, the picked value goes to 80 and the others to
// 40.
void RevealScreen::Place(Node& node, float base, bool picked, float sink) const {
    const float x = variant_.placement.keepLabelX ? node.localPosition.x : 0.0f;
    const float y = picked ? base + variant_.placement.pickedRise : base - sink;
    node.localPosition = {x, y};
}

// In bonus 2 a value below 1 stands for the bonus mark, so that figure shows its mark instead of a
// number. Bonus 3 takes its numbers from bonusValuesRand and has no marks.
void RevealScreen::ShowPrizes(int32_t pickedPosition) {
    if (static_cast<uint32_t>(pickedPosition) >= static_cast<uint32_t>(FIGURES)) return;
    const Placement& place = variant_.placement;
    int64_t picked = 0;
    if (variant_.bonus == 2) {
        for (int32_t i = 0; i < FIGURES; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const int32_t v = data->bonusValues[k];
            const bool isPicked = i == pickedPosition;
            if (v < 1) {
                Node& mark = slotBonus[k]->GetNode();
                mark.SetActive(true);
                if (Node* word = mark.Find("word"))
                    if (auto* label = word->GetComponent<Text>())
                        label->text = TextLang::TranslateText(kBonusWord);
                // The mark shares its figure's x with the value label.
                mark.localPosition.x = slotValues[k]->GetNode().localPosition.x;
                Place(mark, posYBonus, isPicked, place.otherSinkMark);
            } else {
                slotValues[k]->text = std::to_string(v);
                Place(slotValues[k]->GetNode(), posYText, isPicked, place.otherSink);
            }
        }
        picked = data->bonusValues[static_cast<std::size_t>(pickedPosition)];
        // Picking the mark wins no multiple here, so the prize display keeps the amount Clear
        // wrote.
        if (picked < 1) {
            txtBonus->text = TextLang::TranslateText(kBonusWord);
            return;
        }
    } else {
        for (int32_t i = 0; i < FIGURES; ++i) {
            const auto k = static_cast<std::size_t>(i);
            slotValues[k]->text = std::to_string(data->bonusValuesRand[k]);
            Place(slotValues[k]->GetNode(), posYText, i == pickedPosition, place.otherSink);
        }
        picked = data->bonusValuesRand[static_cast<std::size_t>(pickedPosition)];
    }
    txtBonus->text = std::to_string(bonusX) + "x" + std::to_string(picked);
    // Computed in 64 bits so that a large factor cannot overflow the product. A factor of 10, a
    // picked value of 5 and a prize of 200 show "10x5" and 250.
    txtPrize->text = std::to_string(picked * static_cast<int64_t>(bonusX) + static_cast<int64_t>(prize));
}
