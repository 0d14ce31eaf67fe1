#pragma once

#include <array>
#include <cstdint>

#include "bonus/BonusCtrl.h"

class Image;
class Node;
class ResourcesCtrl;
class SceneManager;
class Text;

// Bonus 6, the pool table: after SPIN three balls spin and stop one after the other on the hundreds,
// tens and units digits of the prize in bonus stakes (Bonus06Pick), while the player, the cue, the
// triangle of balls and the table play their loops. No machine of ours leads into bonus 6; the screen
// is ready for one that does, with the Amazon machine's pool-table sprite set (LoadBonus06).
class Bonus06Ctrl : public BonusCtrl {
  public:
    static constexpr float TICK = 0.025f;
    static constexpr int32_t SPIN_STEPS = 60;
    // Ball i stops after 15 + 21 i steps.
    static constexpr int32_t FirstStop(int32_t ball) { return 15 + 21 * ball; }

    // Built by PoolScene.
    void OnClickPick(int32_t pos) override;
    void Clear() override;
    void OnButtonClick(int32_t id) override { PassPickIds(id); }
    void GetObjects() override;
    void SetButtons(bool on);
    void Update(float dt) override;

    bool IsAnimating() const { return animating; }

    // Set at design time.
    Node* slotHolder = nullptr;
    Node* displayHolder = nullptr;
    Node* gifsHolder = nullptr;

  protected:
    float TickLength() const override { return TICK; }
    void AnimationStep() override;
    void EndBonus() override;

  private:
    Routine SpinRoutine();
    int32_t Digit(int32_t ball) const;

    std::array<Image*, 3> slots{};
    std::array<Image*, 3> spin{};
    std::array<Image*, 4> gifs{};
    Text* txtBonus = nullptr;
    Text* txtBet = nullptr;
    bool animating = false;
    std::array<int32_t, 3> slotAnimeFrame{-1, -1, -1};
    int32_t gifsAnimeFrame = 0;
};
