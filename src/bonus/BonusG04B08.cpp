/*
 * Stages a horse race whose outcome is settled before anything moves. A pick goes to the engine,
 * StartRace deals a finishing place to each horse, and Update advances one race position from
 * which DrawHorses works out where the horses stand. Crossings are noticed while drawing: they
 * fill the result rows, start the winner's flash and, for the backed horse, show the prize. A
 * negative position means no race is on. AtEnd reads the machine's state to choose between a new
 * game and closing.
 */
#include "bonus/BonusG04B08.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/SlotMachine.h"
#include "platform/Log.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Text.h"
#include "shell/ResourcesCtrl.h"
#include "text/TextLang.h"
#include "theme/Palette.h"

namespace {

void Write(Text* label, std::string text) {
    if (label) label->text = std::move(text);
}

Text* TextOf(Node* parent, int32_t child) {
    if (!parent || child >= parent->ChildCount()) return nullptr;
    return parent->Child(child).GetComponent<Text>();
}
}  // namespace

void BonusG04B08::GetObjects() {
    // holder: child 0 the prize display; children 1, 2, 3 the prize list, result list, horse labels.
    std::array<Node*, 3> lists{};
    for (int32_t g = 0; g < 3; ++g)
        if (holder && g + 1 < holder->ChildCount())
            lists[static_cast<std::size_t>(g)] = &holder->Child(g + 1);
    for (int32_t i = 0; i < 5; ++i) {
        const auto k = static_cast<std::size_t>(i);
        horses[k] = horseHolder && i < horseHolder->ChildCount() ? horseHolder->Child(i).GetComponent<Image>()
                                                                 : nullptr;
        txtPrizeList[k] = TextOf(lists[0], i);
        txtNameList[k] = TextOf(lists[1], i);
        txtHorseLabel[k] = TextOf(lists[2], i);
    }
    txtPrize = TextOf(holder, 0);
}

void BonusG04B08::Clear() {
    // Has to come before the selection marker is parked further down, because drawing the start
    // line-up also moves the marker beside the last selected horse.
    ReposHourses();
    for (std::size_t i = 0; i < 5; ++i) {
        Write(txtPrizeList[i], std::to_string(data->bonusValuesRand[i]));
        Write(txtNameList[i], "");
        if (txtNameList[i]) txtNameList[i]->color = palette::turf::horseName;
        Write(txtHorseLabel[i], TextLang::TranslateText("HORSE |CAVALO |CABALLO ") + std::to_string(i + 1));
        already_finished[i] = false;
    }
    SetButtons(true);
    if (flash) flash->SetActive(false);
    // A nonzero total means an earlier race has already paid, so it stays on display and the
    // pick-again prompt replaces the instructions.
    const uint32_t won = slot->GetResult().bonusPrize;
    if (won != 0) {
        Write(txtPrize, std::to_string(won));
        BonusSound(8, 4);
    } else {
        Write(txtPrize, "");
    }
    if (selection) selection->localPosition = {2000.0f, 1000.0f};
    if (instructions) instructions->SetActive(won == 0);
    if (nextPick) nextPick->SetActive(won != 0);
}

void BonusG04B08::SetButtons(bool on) {
    if (!buttonsCtrl) return;
    for (int32_t id = 0; id < 5; ++id) {
        const std::string k = std::to_string(id + 1);
        buttonsCtrl->SetButtonState(
            id, TextLang::TranslateText("HORSE\n" + k + "|CAVALO\n" + k + "|CABALLO\n" + k), on);
    }
}

void BonusG04B08::OnButtonClick(int32_t id) {
    Log::Write("id " + std::to_string(id));
    PassPickIds(id);
}

void BonusG04B08::OnClickPick(int32_t pos) {
    if (static_cast<uint32_t>(pos) > 4u) return;
    if (buttonsCtrl)
        for (int32_t id = 0; id < 5; ++id)
            buttonsCtrl->SetButtonState(id, false);
    Log::Write("Click");
    if (slot->Bonus08Pick() == 0) {
        StartRace(pos);
        return;
    }
    // Refused (the machine is not in the race, or has no race table): run nothing and close, so the
    // table finds out from the machine's state what comes next.
    StartEndTimer(REFUSED_CLOSE_SECONDS);
}

void BonusG04B08::StartRace(int32_t horse) {
    selHorse = horse;
    for (int32_t i = 0; i < 5; ++i)
        horseFinish[static_cast<std::size_t>(i)] = i;
    // horseFinish[h] is the place of horse h, 0 for the winner. The shuffle only swaps entries, so
    // the places stay a permutation of 0..4 and no two horses share one.
    for (int32_t pass = 0; pass < 2; ++pass)
        for (std::size_t j = 0; j < 5; ++j)
            std::swap(horseFinish[j], horseFinish[static_cast<std::size_t>(slot->Rand(5))]);
    // The player's horse takes the engine's place; the others keep a random order of the rest.
    const int32_t place = data->bonusValues[0];
    // Example: with places {2, 0, 4, 1, 3}, horse 3 backed and engine place 2, entries 0 and 3
    // change over, giving {1, 0, 4, 2, 3}.
    const auto found = std::find(horseFinish.begin(), horseFinish.end(), place);
    if (found != horseFinish.end()) std::swap(*found, horseFinish[static_cast<std::size_t>(horse)]);
    if (instructions) instructions->SetActive(false);
    if (nextPick) nextPick->SetActive(false);
    BonusSound(8, 0);
    position = 0.0f;
    // The state is read after the pick; if it is BONUS8, another race follows. Both distances lie
    // beyond the slowest profile's crossing at about 1496 units, so all five horses finish before
    // AtEnd is reached.
    race_distance = data->state == SlotState::BONUS8 ? DISTANCE_NEXT_RACE : DISTANCE_LAST_RACE;
}

void BonusG04B08::Update(float dt) {
    // Only a refused pick arms the end timer.
    if (RunEndTimer(dt)) return;
    if (position < 0.0f) return;
    // The position stands still while this timer runs, which freezes the horses for 0.2 seconds as
    // the winner crosses.
    if (flash_timer > 0.0f) {
        flash_timer -= dt;
        // At zero too: a timer landing exactly on 0 would otherwise leave the flash on for the race.
        if (flash_timer <= 0.0f && flash) flash->SetActive(false);
    } else {
        position += RACE_SPEED * dt;
    }
    DrawHorses(position);
    if (position > race_distance) AtEnd();
}

void BonusG04B08::ReposHourses() {
    position = -1.0f;
    DrawHorses(-1.0f);
}

void BonusG04B08::DrawHorses(float pos) {
    const float q = pos > 0.0f ? pos : 0.0f;
    const auto a = static_cast<int32_t>(q * 0.25f);
    const auto b = static_cast<int32_t>(q);
    constexpr int32_t L = horsePass;
    const auto n = static_cast<int32_t>(q / static_cast<float>(L));
    const Resources04Bonus01* pictures =
        resources && resources->game04 ? resources->game04->bonus01.get() : nullptr;
    for (int32_t i = 0; i < 5; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const auto& speed = bonus1HorseSpeed[static_cast<std::size_t>(std::clamp(horseFinish[k], 0, 4))];
        // Completed passes of 250 units count at their own factor, the remainder at the current
        // one. At pos 600 the winner has 250 * 1.0 + 250 * 1.0 + 100 * 1.1 = 610, so x = -770 +
        // 610 = -160.
        float distance = 0.0f;
        for (int32_t j = 0; j < n; ++j)
            distance += speed[static_cast<std::size_t>(std::min(j, 4))] * static_cast<float>(L);
        distance += speed[static_cast<std::size_t>(std::min(n, 4))] * static_cast<float>(b % L);
        const float x = distance + START_X;
        if (x > FINISH_X) check_finish_place(i);
        Image* image = horses[k];
        if (!image) continue;
        Node& node = image->GetNode();
        node.localPosition = {x, node.localPosition.y};
        if (pictures) {
            const std::vector<Sprite>& gallop = pictures->horses[k];
            // The picture changes every 4 race units, and 3 * i puts the horses out of step: at
            // pos 100 horse 2 shows (6 + 25) % 11 = 9. Before a race every horse shows picture 0.
            const auto picture = static_cast<std::size_t>(((pos < 0.0f ? 0 : 3 * i) + a) % GALLOP_PICTURES);
            if (picture < gallop.size()) image->sprite = gallop[picture];
        }
        if (i == selHorse && selection)
            selection->localPosition = {distance + 3.0f + START_X, node.localPosition.y - 50.0f};
    }
}

void BonusG04B08::check_finish_place(int32_t i) {
    const auto k = static_cast<std::size_t>(i);
    // DrawHorses calls this on every frame while the horse is beyond the line; the flag makes the
    // row, sound and flash happen once per race.
    if (already_finished[k]) return;
    const int32_t place = horseFinish[k];
    if (place == 0) {
        flash_timer = FLASH_SECONDS;
        BonusSound(8, 1);
        if (flash) flash->SetActive(true);
    }
    if (place >= 0 && place < 5) Write(txtNameList[static_cast<std::size_t>(place)], HORSE_NAMES[k]);
    already_finished[k] = true;
    if (i == selHorse) onSelHorseEnd();
}

void BonusG04B08::onSelHorseEnd() {
    const int32_t place = data->bonusValues[0];
    const int32_t won = data->bonusValues[1];
    Text* row = place >= 0 && place < 5 ? txtNameList[static_cast<std::size_t>(place)] : nullptr;
    if (place < 3) {
        if (row) row->color = palette::turf::won;
        BonusSound(8, 2);
    } else {
        if (row) row->color = palette::turf::lost;
        BonusSound(8, 3);
    }
    // bonusPrize is the running total and won the latest race's share: 20 out of 50 reads "30+20",
    // while a first win of 20 reads just "20".
    const int64_t total = slot->GetResult().bonusPrize;
    if (won == total) {
        Write(txtPrize, std::to_string(won));
    } else {
        Write(txtPrize, std::to_string(total - won) + "+" + std::to_string(won));
    }
}

void BonusG04B08::AtEnd() {
    // Restart leads to Clear, which makes the position negative again and enables the buttons for
    // the next pick.
    if (IsBonus(data->state)) {
        Restart();
    } else {
        HideScreen();
    }
}
