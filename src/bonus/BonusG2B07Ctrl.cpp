/*
 * Uncovers a prize multiplier digit by digit while a tiger runs across the screen. Clear hides the
 * digit places and puts the tiger back at its start; an accepted pick launches a coroutine that
 * prepares the digit sprites, moves the tiger step by step, then shows the prize. The base class's
 * end timer closes the screen, and it is armed twice on a successful pick.
 */
#include "bonus/BonusG2B07Ctrl.h"

#include <string>
#include <vector>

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
constexpr float END_AFTER_REVEAL = 3.9f;
constexpr float END_AFTER_RUN = 3.0f;

const std::vector<Sprite>* Set(const ResourcesCtrl* res, bool tigerSet) {
    if (!res || !res->game02 || !res->game02->bonus07) return nullptr;
    return tigerSet ? &res->game02->bonus07->tiger : &res->game02->bonus07->numbers;
}
}  // namespace

void BonusG2B07Ctrl::GetObjects() {
    if (!displayHolder || displayHolder->ChildCount() < 3) return;
    txtCredit = displayHolder->Child(0).GetComponent<Text>();
    txtBonus = displayHolder->Child(1).GetComponent<Text>();
    txtMulti = displayHolder->Child(2).GetComponent<Text>();
}

void BonusG2B07Ctrl::SetButtons(bool on) {
    SetActionButton("REVEAL|REVELAR|REVELAR", on);
}

void BonusG2B07Ctrl::ShowTiger(int32_t picture) {
    const std::vector<Sprite>* pictures = Set(resources, true);
    if (!tiger || !pictures || pictures->empty()) return;
    // The modulo keeps the index inside the sheet whatever its size; the empty check above
    // protects the division.
    tiger->sprite = (*pictures)[static_cast<std::size_t>(picture) % pictures->size()];
}

void BonusG2B07Ctrl::Clear() {
    if (txtBonus) txtBonus->text.clear();
    if (txtCredit) txtCredit->text = std::to_string(data->creditNoPrize);
    if (txtMulti)
        txtMulti->text = TextLang::TranslateText(
                             "MULTIPLIED BY BET |MULTIPLICADO PELA APOSTA |MULTIPLICADO POR APUESTA ") +
                         std::to_string(slot->GetResult().bet);
    SetButtons(true);
    animeFrame = -1;
    if (tiger) {
        Node& node = tiger->GetNode();
        node.localPosition = {tiger_x, node.localPosition.y};
        ShowTiger(1);
    }
    if (numbersHolder)
        for (int32_t p = 0; p < numbersHolder->ChildCount(); ++p)
            numbersHolder->Child(p).SetActive(false);
    stopping = false;
    rouletteAngle = 0;
}

void BonusG2B07Ctrl::OnClickPick(int32_t pos) {
    if (static_cast<uint32_t>(pos) > 4u || !slot) return;
    if (slot->Bonus07Pick() == 0) {
        animeFrame = 0;
        stopping = true;
        BonusSound(4, 0);
        StartRoutine(RevelNumberRoutine());
    }
    SetButtons(false);
    // Armed for a refused pick too, which therefore closes after 3.9 seconds. After an accepted
    // one the run takes about 32 * 0.09 = 2.9 seconds, so the routine replaces this timer with its
    // own 3 seconds before it expires.
    StartEndTimer(END_AFTER_REVEAL);
}

Routine BonusG2B07Ctrl::RevelNumberRoutine() {
    // The digits fill the rightmost places, the units in the last one.
    int32_t v = data->bonusValues[0];
    const int32_t n = numbersHolder ? numbersHolder->ChildCount() : 0;
    const std::vector<Sprite>* digits = Set(resources, false);
    int32_t used = 0;
    // Example: 25 on three places puts 5 in place 2 and 2 in place 1, so used is 2 and place 0
    // stays hidden. A value of 0 fills no place.
    for (int32_t p = n - 1; p >= 0 && v > 0; --p) {
        auto* place = numbersHolder->Child(p).GetComponent<Image>();
        if (place && digits && digits->size() >= 10)
            place->sprite = (*digits)[static_cast<std::size_t>(v % 10)];
        ++used;
        v /= 10;
    }
    const float y = tiger ? tiger->GetNode().localPosition.y : 0.0f;
    for (int32_t f = 0; f < RUN_STEPS; ++f) {
        // Starts at picture 2, carrying on from the resting picture 1 set by Clear.
        ShowTiger((f + 2) % 4);
        if (tiger) {
            tiger->GetNode().localPosition = {tiger_x - RUN_STEP * static_cast<float>(f), y};
            const float tigerX = tiger->GetNode().WorldPosition().x;
            for (int32_t k = 0; k < used; ++k) {
                Node& place = numbersHolder->Child(n - 1 - k);
                // Both positions are taken in world coordinates, so the test holds even if the
                // tiger and the digits have different parents. k = 0 is the units place, and
                // places beyond used are not touched.
                if (!place.ActiveSelf() && tigerX < place.WorldPosition().x) place.SetActive(true);
            }
        }
        co_await WaitSeconds(RUN_WAIT);
    }
    if (txtBonus) txtBonus->text = std::to_string(slot->GetResult().bonusPrize);
    // The prize is shown: the table's pay clip, and its music ends with the bonus game.
    BonusSound(7, 2);
    StartEndTimer(END_AFTER_RUN);
}
