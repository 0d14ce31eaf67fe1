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
    image->sprite = pictures[static_cast<std::size_t>(index) % pictures.size()];
}
}  // namespace

Bonus06Ctrl& Bonus06Ctrl::Build(Node& screen, SceneManager& manager) {
    auto& ctrl = screen.AddComponent<Bonus06Ctrl>();
    const std::string art = "g2";
    BonusSceneKit::Backdrop(screen, manager, art);
    const Color caption = BonusSceneKit::CaptionColor(art);
    BonusSceneKit::Label(screen, "title", {0, 455}, {1100, 90}, "POOL BONUS|BÔNUS DA SINUCA|BONO DEL BILLAR",
                         68.0f, caption);

    // The four loops around the table: player, the cue in the player's hands pointing at the felt,
    // triangle, table.
    ctrl.gifsHolder = &screen.AddChild("gifsHolder");
    const Vec2 at[4] = {{-700, 60}, {-600, 0}, {700, -190}, {700, 60}};
    const char* names[4] = {"dude", "club", "triangle", "table"};
    for (int32_t k = 0; k < 4; ++k)
        layout::Picture(*ctrl.gifsHolder, names[k], at[k], {330, 264}, Sprite{});

    // The felt with the three balls: hundreds, tens, units, each with its spin overlay as child 0.
    layout::Solid(screen, "rail", {0, 40}, {860, 360}, {0.36f, 0.20f, 0.08f, 1.0f});
    layout::Solid(screen, "felt", {0, 40}, {800, 300}, {0.05f, 0.42f, 0.18f, 1.0f});
    ctrl.slotHolder = &layout::Placed(screen, "slotHolder", {0, 40}, {720, 240});
    for (int32_t i = 0; i < 3; ++i) {
        Node& ball = layout::Picture(*ctrl.slotHolder, "ball" + std::to_string(i),
                                     {230.0f * static_cast<float>(i - 1), 0.0f}, {200, 200}, Sprite{});
        layout::Picture(ball, "spin", {}, {200, 200}, Sprite{});
    }

    Node& panels = screen.AddChild("panels");
    ctrl.displayHolder = &screen.AddChild("displayHolder");
    BonusSceneKit::DisplayPanel(panels, *ctrl.displayHolder, manager, art, "txtBonus", {250, -240},
                                {460, 130}, "BONUS|BÔNUS|BONO");
    BonusSceneKit::DisplayPanel(panels, *ctrl.displayHolder, manager, art, "txtBet", {-250, -240}, {360, 130},
                                "BET|APOSTA|APUESTA");
    return ctrl;
}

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
    bonusEnd = false;
    bonusEndTimer = 0.0f;
    animating = true;
}

void Bonus06Ctrl::Update(float dt) {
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
        if (slots[i])
            slots[i]->sprite =
                set->numbers[d][static_cast<std::size_t>((slotAnimeFrame[i] / 4) % DIGIT_PICTURES)];
        ++slotAnimeFrame[i];
    }
    const int32_t g = ++gifsAnimeFrame;
    Show(gifs[0], set->dude, g / 4);
    Show(gifs[1], set->club, g / 6);
    Show(gifs[2], set->triangle, g / 8);
    Show(gifs[3], set->table, g / 10);
}

void Bonus06Ctrl::OnClickPick(int32_t pos) {
    if (static_cast<uint32_t>(pos) > 4u || !slot) return;
    if (slot->Bonus06Pick() == 0) {
        BonusSound(6, 0);
        StartRoutine(SpinRoutine());
    }
    SetButtons(false);
    StartEndTimer(END_AFTER_SPIN);
}

Routine Bonus06Ctrl::SpinRoutine() {
    const Resources02Bonus06* set = Set(resources);
    for (std::size_t i = 0; i < 3; ++i) {
        if (spin[i]) spin[i]->GetNode().SetActive(true);
        if (slots[i] && set)
            slots[i]->sprite = set->numbers[static_cast<std::size_t>(Digit(static_cast<int32_t>(i)))][0];
    }
    for (int32_t s = 0; s < SPIN_STEPS; ++s) {
        for (int32_t i = 0; i < 3; ++i) {
            const auto b = static_cast<std::size_t>(i);
            if (s < FirstStop(i)) {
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
    animating = false;
    HideScreen();
}
