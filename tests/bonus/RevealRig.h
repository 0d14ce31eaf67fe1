#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "BonusRig.h"
#include "bonus/RevealScreen.h"
#include "scene/Image.h"
#include "scene/Text.h"

// The rig on a reveal screen, with the build's generated sprites, and a way into its states:
// bonus 2 with the five values laid out as a test needs them, or bonus 3 reached through the bonus
// mark of bonus 2 as a player reaches it.
struct RevealRig : BonusRig {
    template <class M>
    RevealRig(BonusScreenId id, std::unique_ptr<M> DontDestroy::*field, int32_t bonusId)
        : BonusRig(id, field, REELHOUSE_ASSET_DIR), bonus(bonusId) {}
    template <class M>
    RevealRig(Builder build, std::unique_ptr<M> DontDestroy::*field, int32_t bonusId)
        : BonusRig(std::move(build), field, REELHOUSE_ASSET_DIR), bonus(bonusId) {}

    RevealScreen& Screen() { return *static_cast<RevealScreen*>(screen); }
    Node& Figure(int32_t i) {
        return *driver.Root().Find("table/bonusHolder/screen/slotHolder/figure" + std::to_string(i));
    }
    Image& FigureImage(int32_t i) { return *Figure(i).Child(0).GetComponent<Image>(); }
    Node& Bubble(int32_t i) { return Figure(i).Child(1); }
    Node& ValueNode(int32_t i) { return Figure(i).Child(2).Child(bonus == 2 ? 1 : 0); }
    const std::string& Value(int32_t i) { return ValueNode(i).GetComponent<Text>()->text; }
    Node& Mark(int32_t i) { return Figure(i).Child(2).Child(0); }
    const std::string& Display(int32_t k) {
        return driver.Root()
            .Find("table/bonusHolder/screen/displayHolder")
            ->Child(k)
            .GetComponent<Text>()
            ->text;
    }

    // Bonus 2 with values `v` (-1 the bonus mark).
    bool EnterBonus2(const std::array<int32_t, 5>& v) {
        if (!Enter(2)) return false;
        std::copy(v.begin(), v.end(), machine->GetData().bonusValuesRand.begin());
        return true;
    }
    // Bonus 3 by picking the bonus mark of a bonus 2 game, then values `v`.
    bool EnterBonus3(const std::array<int32_t, 5>& v) {
        if (!EnterBonus2({50, 75, -1, 100, 150}) || machine->Bonus02Pick(2) != 0) return false;
        std::copy(v.begin(), v.end(), machine->GetData().bonusValuesRand.begin());
        return machine->GetData().state == SlotState::BONUS3;
    }
    // Steps frames of `dt` until the screen has sent `pair`; the frames run, or -1 after `limit`.
    int32_t StepUntilSound(std::pair<int32_t, int32_t> pair, float dt, int32_t limit = 600) {
        for (int32_t frames = 1; frames <= limit; ++frames) {
            const std::size_t before = sounds.size();
            driver.Step(1, dt);
            for (std::size_t k = before; k < sounds.size(); ++k)
                if (sounds[k] == pair) return frames;
        }
        return -1;
    }

    int32_t bonus;
};
