#pragma once

#include <cstdint>
#include <string>

#include "bonus/SecondChanceCtrl.h"

class Node;
class SceneManager;
class Text;

// The roulette of bonus 4: the wheel turns until STOP, the engine draws the number (Bonus04Pick) and
// the wheel slows onto it, 15 degrees a tick, coming to rest with the number at the pointer. A number
// of 1..4 may get a second spin (SecondChanceCtrl). The Amazon and Halloween wheels differ only in
// their displays and their rest angles, given as a Variant.
class RouletteScreen : public SecondChanceCtrl {
  public:
    struct Variant {
        // Sprite prefix of the machine's art ("g2", "g3").
        std::string art;
        // Target angle of number v: 15 v + restOffset (one full turn more when below the wheel's angle).
        int32_t restOffset = 0;
        // Numbers 11..13 rest 4 degrees further on.
        bool middleShift = false;
        // The credit, line-prize and factor displays (the Amazon screen); else the prize display only.
        bool amazonDisplays = false;
    };

    static constexpr int32_t FREE_STEP = 26;
    static constexpr int32_t STOP_STEP = 15;

    // The angle at which the wheel comes to rest for number v (0..359).
    int32_t RestAngle(int32_t v) const;

    void Clear() override;
    void GetObjects() override;
    void SetButtons(bool on) override;

    const Variant& GetVariant() const { return variant_; }

    // Set at design time.
    Node* rouletteImage = nullptr;
    Text* Multiply = nullptr;

  protected:
    explicit RouletteScreen(Variant variant);

    void AnimationStep() override;
    int32_t DrawResult() override;
    void OnResultDrawn(int32_t pos) override;
    Routine ShowResult() override;
    bool IsWeakResult() const override;
    void RepeatBonus() override;

  private:
    int32_t TargetAngle(int32_t v) const;
    void SetWheel(int32_t degrees);

    Variant variant_;
    Text* txtPrize = nullptr;
    int32_t rouletteAngle = 0;
    bool stopping = false;
};
