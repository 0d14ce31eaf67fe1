/*
 * Runs the three-ball bonus with two clocks side by side. Clear starts the idle loops, which
 * AnimationStep advances from Update; a pick starts SpinRoutine, which waits on its own, and the
 * end timer that closes the screen. The two meet in slotAnimeFrame: -1 means the ball has not
 * stopped, and once the routine sets it to 0 AnimationStep animates that ball's digit.
 */
#include "bonus/Bonus06Ctrl.h"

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

namespace {
constexpr float END_AFTER_SPIN = 3.9f;
constexpr int32_t DIGIT_PICTURES = 6;

const Resources02Bonus06* Set(const ResourcesCtrl* res) {
    return res && res->game02 ? res->game02->bonus06.get() : nullptr;
}

void Show(Image* image, const std::vector<Sprite>& pictures, int32_t index) {
    if (!image || pictures.empty()) return;
    // The index wraps at the list's size, so callers can pass a counter that keeps rising; it must
    // not be negative.
    image->sprite = pictures[static_cast<std::size_t>(index) % pictures.size()];
}
}  // namespace

void Bonus06Ctrl::GetObjects() {
    if (slotHolder)
        for (int32_t i = 0; i < 3 && i < slotHolder->ChildCount(); ++i) {
            Node& ball = slotHolder->Child(i);
            slots[static_cast<std::size_t>(i)] = ball.GetComponent<Image>();
            if (ball.ChildCount() > 0)
                spin[static_cast<std::size_t>(i)] = ball.Child(0).GetComponent<Image>();
        }
    if (displayHolder && displayHolder->ChildCount() >= 2) {
        txtBonus = displayHolder->Child(0).GetComponent<Text>();
        txtBet = displayHolder->Child(1).GetComponent<Text>();
    }
    if (gifsHolder)
        for (int32_t k = 0; k < 4 && k < gifsHolder->ChildCount(); ++k)
            gifs[static_cast<std::size_t>(k)] = gifsHolder->Child(k).GetComponent<Image>();
}

void Bonus06Ctrl::SetButtons(bool on) {
    SetActionButton("SPIN|GIRAR|GIRAR", on);
}

int32_t Bonus06Ctrl::Digit(int32_t ball) const {
    const int32_t d = data->bonusValues[static_cast<std::size_t>(ball)];
    // The result indexes the digit pictures, so a value outside 0..9 falls back to 0.
    return d >= 0 && d <= 9 ? d : 0;
}

void Bonus06Ctrl::Clear() {
    if (txtBonus) txtBonus->text.clear();
    if (txtBet) txtBet->text = std::to_string(data->bet);
    const Resources02Bonus06* set = Set(resources);
    for (std::size_t i = 0; i < 3; ++i) {
        if (slots[i] && set) slots[i]->sprite = set->numbers[0][0];
        if (spin[i]) spin[i]->GetNode().SetActive(false);
        slotAnimeFrame[i] = -1;
    }
    SetButtons(true);
    gifsAnimeFrame = 0;
    animating = true;
}

void Bonus06Ctrl::Update(float dt) {
    // Tests animating, not the base class's spinning, which is why EndBonus is overridden to clear
    // that flag.
    if (!animating) return;
    RunTick(dt);
    RunEndTimer(dt);
}

void Bonus06Ctrl::AnimationStep() {
    const Resources02Bonus06* set = Set(resources);
    if (!set) return;
    for (std::size_t i = 0; i < 3; ++i) {
        if (slotAnimeFrame[i] < 0) continue;
        const auto d = static_cast<std::size_t>(Digit(static_cast<int32_t>(i)));
        // Each picture holds for 4 steps: frames 0..3 show picture 0, 4..7 picture 1, and frame 24
        // is back at 0.
        if (slots[i])
            slots[i]->sprite =
                set->numbers[d][static_cast<std::size_t>((slotAnimeFrame[i] / 4) % DIGIT_PICTURES)];
        ++slotAnimeFrame[i];
    }
    const int32_t g = ++gifsAnimeFrame;
    // The divisors set the pace: at 0.025 s a step the pictures change about every 0.1, 0.15, 0.2
    // and 0.25 s.
    Show(gifs[0], set->dude, g / 4);
    Show(gifs[1], set->club, g / 6);
    Show(gifs[2], set->triangle, g / 8);
    Show(gifs[3], set->table, g / 10);
}

void Bonus06Ctrl::OnClickPick(int32_t pos) {
    // The cast turns a negative id into a huge one, so one comparison rejects both ends.
    if (static_cast<uint32_t>(pos) > 4u || !slot) return;
    if (slot->Bonus06Pick() == 0) {
        BonusSound(6, 0);
        StartRoutine(SpinRoutine());
    }
    // Done for a refused pick as well: without a spin, the screen still closes when the timer runs
    // out.
    SetButtons(false);
    StartEndTimer(END_AFTER_SPIN);
}

Routine Bonus06Ctrl::SpinRoutine() {
    const Resources02Bonus06* set = Set(resources);
    for (std::size_t i = 0; i < 3; ++i) {
        if (spin[i]) spin[i]->GetNode().SetActive(true);
        // The final digit is set before the spin starts, so it is in place when the spin picture
        // is hidden.
        if (slots[i] && set)
            slots[i]->sprite = set->numbers[static_cast<std::size_t>(Digit(static_cast<int32_t>(i)))][0];
    }
    for (int32_t s = 0; s < SPIN_STEPS; ++s) {
        for (int32_t i = 0; i < 3; ++i) {
            const auto b = static_cast<std::size_t>(i);
            // The balls stop at steps 15, 36 and 57, all within the 60 steps. The test for a
            // negative frame below makes each stop happen once.
            if (s < FirstStop(i)) {
                // The offset of 4 pictures per ball keeps the three from spinning in step.
                if (set) Show(spin[b], set->spin, s + 4 * i);
            } else if (slotAnimeFrame[b] < 0) {
                if (spin[b]) spin[b]->GetNode().SetActive(false);
                slotAnimeFrame[b] = 0;
            }
        }
        co_await WaitSeconds(TICK);
    }
    if (txtBonus) txtBonus->text = std::to_string(slot->GetResult().bonusPrize);
    BonusSound(6, 2);
}

void Bonus06Ctrl::EndBonus() {
    ResetButtonScale();
    // Must come before HideScreen: the end handler may show this screen again, and Clear then sets
    // animating to true.
    animating = false;
    HideScreen();
}
