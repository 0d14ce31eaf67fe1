/*
 * Lets the player open one of five horses and then reveals all five values. The engine's pick call
 * decides whether the choice stands; if so, a coroutine plays the opening pictures, writes the
 * values, waits and ends the bonus itself. The end timer serves only the refused pick.
 */
#include "bonus/BonusG4B02Ctrl.h"

#include <string>
#include <vector>

#include "engine/SlotMachine.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Text.h"
#include "shell/ResourcesCtrl.h"

namespace {
const BonusCtrl::ChoiceWords kWords{"HORSE\n", "|CAVALO\n", "|CABALLO\n"};

Text* LabelOf(Image* image, int32_t child) {
    if (!image || child >= image->GetNode().ChildCount()) return nullptr;
    return image->GetNode().Child(child).GetComponent<Text>();
}

void Show(Text* label, bool on) {
    if (label) label->GetNode().SetActive(on);
}
}  // namespace

void BonusG4B02Ctrl::GetObjects() {
    for (int32_t i = 0; i < 5; ++i) {
        const auto k = static_cast<std::size_t>(i);
        Node* box = slotHolder && i < slotHolder->ChildCount() ? &slotHolder->Child(i) : nullptr;
        // Each box holds the horse image as child 0, and that image carries two value labels:
        // child 0 for the picked horse, child 1 for the others. Missing nodes become null and are
        // skipped later.
        horse[k] = box && box->ChildCount() > 0 ? box->Child(0).GetComponent<Image>() : nullptr;
        prize[k] = LabelOf(horse[k], 0);
        prizeOff[k] = LabelOf(horse[k], 1);
    }
}

void BonusG4B02Ctrl::ShowPicture(int32_t box, int32_t picture, bool opening) {
    Image* image = horse[static_cast<std::size_t>(box)];
    if (!image || !resources || !resources->game04 || !resources->game04->bonus02) return;
    const Resources04Bonus02& set = *resources->game04->bonus02;
    const std::vector<Sprite>& pictures = (opening ? set.blow : set.horses)[static_cast<std::size_t>(box)];
    // A picture number past the end of the set leaves the current sprite in place.
    if (static_cast<std::size_t>(picture) < pictures.size())
        image->sprite = pictures[static_cast<std::size_t>(picture)];
}

void BonusG4B02Ctrl::Clear() {
    for (int32_t i = 0; i < 5; ++i) {
        ShowPicture(i, 0, false);
        Show(prize[static_cast<std::size_t>(i)], false);
        Show(prizeOff[static_cast<std::size_t>(i)], false);
    }
    frame = 0;
    animeFrame = -1;
    SetButtons(true);
}

void BonusG4B02Ctrl::SetButtons(bool on) {
    SetChoiceButtons(kWords, on);
}

void BonusG4B02Ctrl::OnButtonClick(int32_t id) {
    PassPickIds(id);
}

void BonusG4B02Ctrl::OnClickPick(int32_t pos) {
    if (static_cast<uint32_t>(pos) > 4u) return;
    if (slot->Bonus03Pick(pos) == 0) {
        animeFrame = 0;
        // Must be set before the routine starts, since the routine reads it to know which horse to
        // open.
        position = pos;
        StartRoutine(openHorseRoutine());
    } else {
        // Refused: open nothing and close, so the table finds out from the machine's state what
        // comes next.
        StartEndTimer(REFUSED_CLOSE_SECONDS);
    }
    SetButtons(false);
}

void BonusG4B02Ctrl::Update(float dt) {
    // No animation tick is run here, because the coroutine paces the opening with its own waits.
    RunEndTimer(dt);
}

Routine BonusG4B02Ctrl::openHorseRoutine() {
    int32_t t = 0;
    ShowPicture(position, t, true);
    co_await WaitSeconds(OPEN_PICTURE_SECONDS);
    while (++t < OPEN_PICTURES) {
        animeFrame = t;
        if (t == OPEN_SOUND_PICTURE) BonusSound(3, 0);
        ShowPicture(position, t, true);
        co_await WaitSeconds(OPEN_PICTURE_SECONDS);
    }
    // Values are written only after the opening has played. With position 2, horse 2 shows its
    // prize label and horses 0, 1, 3 and 4 show their prizeOff labels.
    for (int32_t j = 0; j < 5; ++j) {
        const auto k = static_cast<std::size_t>(j);
        const std::string value = std::to_string(data->bonusValues[k]);
        if (prize[k]) prize[k]->text = value;
        if (prizeOff[k]) prizeOff[k]->text = value;
        Show(prize[k], j == position);
        Show(prizeOff[k], j != position);
    }
    BonusSound(3, 1);
    for (int32_t w = 0; w < REVEAL_WAITS; ++w)
        co_await WaitSeconds(REVEAL_WAIT_SECONDS);
    // Called directly after the waits, so a completed reveal closes without arming the end timer.
    EndBonus();
}
