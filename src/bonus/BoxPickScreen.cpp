/*
 * Runs the box pick game on screen while the engine decides what each box holds. GetObjects must
 * come first to collect the scene parts, then Clear resets the round; after that, picks and ticks
 * alternate. A pick goes to the engine, and when accepted it only sets the box's counter to 1; the
 * ticks then see that counter, play the opening and write the label. The engine's bonusValues
 * drive everything: 0 is a closed box, a positive number its credits, a negative one the end box.
 */
#include "bonus/BoxPickScreen.h"

#include <algorithm>
#include <string>

#include "bonus/NeedComponent.h"
#include "engine/SlotMachine.h"
#include "platform/Log.h"
#include "scene/Button.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Text.h"
#include "text/TextLang.h"

namespace {
// An Amazon box's counter runs on past 255 by jumping back here: a multiple of its four-picture cycle,
// past the label tick, so an opened box never looks closed again.
constexpr uint8_t kCycleRestart = 8;
}  // namespace

void BoxPickScreen::GetObjects() {
    for (int32_t i = 0; i < BOXES; ++i) {
        Node& box = slotHolder->Child(i);
        const auto k = static_cast<std::size_t>(i);
        slots[k] = &NeedComponent<Image>(box);
        slotValues[k] = &NeedComponent<Text>(box.Child(0));
        // May be null for a box without a button; SetBoxButtons skips those.
        boxButtons[k] = box.GetComponent<Button>();
    }
    selection = &NeedComponent<Image>(slotHolder->Child(BOXES));
    txtCredit = &NeedComponent<Text>(displayHolder->Child(0));
    txtPrize = &NeedComponent<Text>(displayHolder->Child(1));
    txtBonus = &NeedComponent<Text>(displayHolder->Child(2));
    slotFrame.fill(0);
    // These are spans, views that own nothing, so the sprites behind them must outlive their use
    // by this screen.
    pictures_ = GetPictures();
}

// Wraps any index into the sequence, so callers can let counters run on. With four pictures, 7
// gives picture 3 and so does -1, because adding n corrects the negative remainder. An empty
// sequence gives an empty sprite instead of dividing by zero.
Sprite BoxPickScreen::At(std::span<const Sprite> pictures, int64_t index) {
    if (pictures.empty()) return {};
    const auto n = static_cast<int64_t>(pictures.size());
    return pictures[static_cast<std::size_t>(((index % n) + n) % n)];
}

void BoxPickScreen::Clear() {
    for (int32_t i = 0; i < BOXES; ++i) {
        slots[static_cast<std::size_t>(i)]->sprite = At(pictures_.closed, 0);
        slotValues[static_cast<std::size_t>(i)]->text.clear();
    }
    const SlotResult& result = slot->GetResult();
    txtCredit->text = std::to_string(data->creditNoPrize);
    txtPrize->text = std::to_string(static_cast<uint32_t>(result.slotPrize * result.bet));
    txtBonus->text.clear();

    buttonsCtrl->SetButtonState(0, "", false);
    buttonsCtrl->SetButtonState(1, "", false);
    buttonsCtrl->SetButtonState(2, TextLang::TranslateText("PREVIOUS|ANTERIOR|ANTERIOR"), true);
    buttonsCtrl->SetButtonState(3, TextLang::TranslateText("NEXT|PRÓXIMO|PRÓXIMO"), true);
    buttonsCtrl->SetButtonState(4, TextLang::TranslateText("OPEN|ABRIR|ABRIR"), true);
    SetBoxButtons(true);

    // The counters and cursor must be reset before ShowBoxesOpenedBefore, which sets some of them
    // again. The bonus text is cleared earlier for the same reason: labelling an open box writes
    // the total into it.
    slotFrame.fill(0);
    spinFrame = 0;
    position = 0;
    frameTimer = 0.0f;

    ShowBoxesOpenedBefore();
    selection->GetNode().SetActive(true);
    UpdateSelection(position);
    buttonsCtrl->SetTextScale(2, 0.9f, 1.0f);
}

// A game resumed after a restart comes back with boxes already opened: they show their contents at
// once and the cursor starts on a closed box.
void BoxPickScreen::ShowBoxesOpenedBefore() {
    for (int32_t i = 0; i < BOXES; ++i) {
        if (data->bonusValues[static_cast<std::size_t>(i)] == 0) continue;
        // Starting at 1 hands the box to the normal opening animation; its picture changes with
        // the next tick, while the label is written right away.
        slotFrame[static_cast<std::size_t>(i)] = 1;
        SetLabel(i);
    }
    // The cursor was just reset to box 0, so only that box being open forces a move.
    if (data->bonusValues[0] != 0) MoveCursorNext();
}

void BoxPickScreen::OnButtonClick(int32_t id) {
    switch (id) {
        case 4:
            OnClickPick(position);
            break;
        case 3:
            MoveCursorNext();
            BonusSound(1, 0);
            break;
        case 2:
            // Looks at the other eleven boxes going backwards and wraps below zero: from box 0 the
            // first candidate is -1 + 12 = 11. If none is closed, the position stays.
            for (int32_t k = 0; k < BOXES - 1; ++k) {
                int32_t c = position - 1 - k;
                if (c < 0) c += BOXES;
                if (data->bonusValues[static_cast<std::size_t>(c)] == 0) {
                    position = c;
                    break;
                }
            }
            UpdateSelection(position);
            BonusSound(1, 0);
            break;
        default:
            break;
    }
}

// Tries offsets 1 to 11, so the current box itself is not considered. From box 10 the order is 11,
// 0, 1 and so on.
void BoxPickScreen::MoveCursorNext() {
    for (int32_t k = 1; k < BOXES; ++k) {
        const int32_t c = (position + k) % BOXES;
        if (data->bonusValues[static_cast<std::size_t>(c)] == 0) {
            position = c;
            break;
        }
    }
    UpdateSelection(position);
}

// Copying the local position works because the cursor and the boxes have the same parent. The
// stored position is not changed here.
void BoxPickScreen::UpdateSelection(int32_t pos) {
    if (pos < 0 || pos >= BOXES) return;
    selection->GetNode().localPosition = slots[static_cast<std::size_t>(pos)]->GetNode().localPosition;
}

void BoxPickScreen::OnClickPick(int32_t pos) {
    if (pos == UNDER_CURSOR) pos = position;
    // Only the twelve boxes: anything else would read outside the machine's values.
    if (pos < 0 || pos >= BOXES) return;
    const auto k = static_cast<std::size_t>(pos);
    Log::Write("pos " + std::to_string(pos) + " va " + std::to_string(data->bonusValues[k]) + " st " +
               StateName(data->state));
    if (data->bonusValues[k] != 0) return;  // already open

    // Zero means the engine accepted the pick. The box's value is read again afterwards, since it
    // was still 0 before the call.
    if (slot->Bonus01Pick(pos) == 0) {
        slotFrame[k] = 1;
        // Set before the cursor moves so that the search starts at the clicked box: with the
        // cursor on 2, a click on 7 continues from 8.
        position = pos;
        BonusSound(1, data->bonusValues[k] < 1 ? 2 : 1);
        MoveCursorNext();
    }
    // Checked after a refused pick as well, so the screen also closes if the engine has already
    // left the bonus state.
    if (data->state != SlotState::BONUS1) {
        StartEndTimer(END_SECONDS);
        for (int32_t id = 2; id <= 4; ++id)
            buttonsCtrl->SetButtonState(id, false);
        selection->GetNode().SetActive(false);
        // The boxes stop answering clicks too, so nothing re-arms the timer once the game is over.
        SetBoxButtons(false);
    }
}

void BoxPickScreen::SetBoxButtons(bool on) {
    for (Button* button : boxButtons)
        if (button) button->interactable = on;
}

// Closed boxes share one counter and so move in step, while an opened box runs on its own counter
// from the tick after its pick.
void BoxPickScreen::AnimationStep() {
    for (int32_t i = 0; i < BOXES; ++i) {
        if (slotFrame[static_cast<std::size_t>(i)] == 0) {
            slots[static_cast<std::size_t>(i)]->sprite = At(pictures_.closed, spinFrame);
        } else {
            ShowOpened(i);
        }
    }
    ++spinFrame;
}

void BoxPickScreen::ShowOpened(int32_t box) {
    const auto k = static_cast<std::size_t>(box);
    uint8_t& f = slotFrame[k];
    const bool endBox = data->bonusValues[k] < 1;
    const std::span<const Sprite> pictures = endBox ? pictures_.endBox : pictures_.credits;
    Image& image = *slots[k];
    if (look_.opening == Opening::CYCLE) {
        // Counting starts at 1, so a four-picture cycle shows pictures 1, 2, 3, 0 and then
        // repeats.
        image.sprite = At(pictures, f);
        if (f == 1) SetLabel(box);
        // The jump is seamless with four pictures: 255 falls on picture 3 and 8 on picture 0.
        f = f < UINT8_MAX ? static_cast<uint8_t>(f + 1) : kCycleRestart;
        return;
    }
    const auto n = static_cast<int32_t>(pictures.size());
    // With 15 pictures the counter shows 1 to 13, the label comes at 13, and the counter then
    // rests at 14, where neither condition holds. The test also keeps the index inside a short or
    // empty sequence.
    const bool more = f + 1 < n;
    if (more) image.sprite = pictures[f];
    // The value comes with the last picture shown (n - 2); a sheet too short for that still gets it
    // on the first tick.
    if (!endBox && f == std::max(n - 2, 1)) SetLabel(box);
    if (more) ++f;
}

// Call it only for an opened box, as a value of 0 would get the end text. The callers ensure this
// by checking the value or the box's counter.
void BoxPickScreen::SetLabel(int32_t box) {
    const auto k = static_cast<std::size_t>(box);
    Text& label = *slotValues[k];
    const int32_t value = data->bonusValues[k];
    if (value > 0) {
        label.text = std::to_string(value);
        if (look_.valueFontSize > 0.0f) label.fontSize = look_.valueFontSize;
    } else {
        label.text = TextLang::TranslateText("BONUS\nEND|FIM DO\nBONUS|FIN DE\nBONO");
        if (look_.endFontSize > 0.0f) label.fontSize = look_.endFontSize;
    }
    // The total is refreshed together with the label, so with ONCE it rises when the value appears
    // and not at the click.
    txtBonus->text = std::to_string(slot->GetResult().bonusPrize);
}
