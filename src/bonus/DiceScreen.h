#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "bonus/SecondChanceCtrl.h"
#include "scene/Sprite.h"

class Image;
class Node;
class SceneManager;
class Text;

// The dice of bonus 5: five dice tumble, the player chooses one, the engine draws its face
// (Bonus05Pick) and the chosen die drops 19 units a step for 20 steps onto the picture of its face. A
// 1 may get a second roll (SecondChanceCtrl). The Amazon and Halloween screens differ only in their
// displays and their sprite sets, given as a Variant.
class DiceScreen : public SecondChanceCtrl {
  public:
    struct Variant {
        // Sprite prefix of the machine's art ("g2", "g3"); also picks the machine's dice sheet.
        std::string art;
        // The credit display and the instruction line (the Amazon screen); else the prize display only.
        bool amazonDisplays = false;
    };

    static constexpr int32_t FALL_STEPS = 20;
    static constexpr float FALL_STEP = 19.0f;
    // The pictures of the sheet that show the faces 1..6.
    static constexpr std::array<int32_t, 6> FACE_PICTURES = {35, 8, 17, 53, 26, 71};

    // The picture of face v (35 for anything outside 1..6).
    static int32_t FacePicture(int32_t v);

    void Clear() override;
    void GetObjects() override;
    void SetButtons(bool on) override;

    const Variant& GetVariant() const { return variant_; }

    // Set at design time.
    Node* slotHolder = nullptr;
    Text* labelMultiply = nullptr;

  protected:
    explicit DiceScreen(Variant variant);

    void AnimationStep() override;
    int32_t DrawResult() override;
    void OnResultDrawn(int32_t pos) override;
    Routine ShowResult() override;
    bool IsWeakResult() const override;
    void RepeatBonus() override;

  private:
    const std::vector<Sprite>& Dices() const;
    void ShowPicture(int32_t die, int32_t picture);

    Variant variant_;
    std::array<Image*, 5> slots{};
    int32_t spinFrame = 0;
    int32_t position = 0;
    float diceY = 0.0f;
    uint32_t prize = 0;
};
