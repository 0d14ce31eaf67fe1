#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "bonus/BonusCtrl.h"
#include "scene/Sprite.h"

class Image;
class Node;
class Text;

// The reveal games (bonuses 2 and 3 of the Amazon and Halloween machines): five figures hide five
// values; one press of a bar button picks a figure, the engine decides the values at that moment, the
// picked figure plays its animation, then all five values are revealed with the picked one set apart,
// and the screen closes a fixed time after the pick. In bonus 2 one figure hides the bonus mark, which
// leads on to bonus 3 on the same hand. The four screens differ in data only: figures, tick, words,
// placement of the values, end timer; their named classes hand it over.
//
// Scene layout: `slotHolder` child i (i = 0..4) is figure i: its child 0 the figure image, child 1 the
// bubble image, child 2 a group holding (bonus 2) the bonus-mark picture and the value label, or
// (bonus 3) only the value label. `displayHolder` children 0, 1, 2: credit, prize and bonus labels.
class RevealScreen : public BonusCtrl {
  public:
    static constexpr int32_t FIGURES = 5;

    // Set in the scene.
    Node* slotHolder = nullptr;
    Node* displayHolder = nullptr;
    // Amazon screens: a node the bonus 2 screen hides when it is cleared (may be absent).
    Node* labelsHolder = nullptr;

    // Picks figure 0..4 (other values are ignored).
    void OnClickPick(int32_t pos) override;
    void Clear() override;
    void OnButtonClick(int32_t id) override { PassPickIds(id); }
    void GetObjects() override;

    // The five choice buttons, enabled or dimmed.
    void SetButtons(bool on);
    // Writes the five values and sets the picked one apart; the displays show the result.
    void ShowPrizes(int32_t pickedPosition);

    // The picked figure's animation frame; -1 before a pick.
    int32_t AnimeFrame() const { return animeFrame; }

  protected:
    enum class Figures {
        FROGS,      // idle: pictures 0 and 1 of the pick animation (a blink); the figure itself animates
        CAULDRONS,  // idle: every picture in turn; a bubble animates over the picked one
        PUMPKINS,   // idle: every picture in turn, twice as fast; a burst animates over the picked one
    };
    // Where the revealed values go, relative to their designed heights: the picked one rises by
    // `pickedRise`, the others sink by `otherSink` (labels) or `otherSinkMark` (the bonus mark);
    // `keepLabelX` keeps the label's designed x, otherwise x is 0.
    struct Placement {
        float pickedRise = 0.0f;
        float otherSink = 0.0f;
        float otherSinkMark = 0.0f;
        bool keepLabelX = false;
    };
    struct Variant {
        int32_t bonus = 2;  // 2: values with a bonus mark (Bonus02Pick); 3: five multipliers (Bonus03Pick)
        Figures figures = Figures::FROGS;
        ChoiceWords words;
        float tick = 0.05f;
        float endSeconds = 3.5f;
        Placement placement;
        bool hidesLabelsHolder = false;
    };
    // The idle loop and the picked animation (for frogs the same sheet).
    struct Pictures {
        std::span<const Sprite> idle, picked;
    };

    explicit RevealScreen(Variant variant) : variant_(std::move(variant)) {}
    // Read once, when the screen is registered.
    virtual Pictures GetPictures() const = 0;

    float TickLength() const override { return variant_.tick; }
    void AnimationStep() override;

  private:
    void FrogStep(int32_t i);
    void CauldronStep(int32_t i);
    void PumpkinStep(int32_t i);
    // The idle picture of figure i at the current spinFrame.
    Sprite IdlePicture(int32_t i) const;
    // The values are out: ShowPrizes and the reveal sound, in the order of the bonus.
    void Reveal();
    void Place(Node& node, float base, bool picked, float sink) const;

    Variant variant_;
    Pictures pictures_;

    std::array<Image*, FIGURES> slots{};
    std::array<Image*, FIGURES> slotBobbles{};
    std::array<Image*, FIGURES> slotBonus{};
    std::array<Text*, FIGURES> slotValues{};
    Text* txtCredit = nullptr;
    Text* txtPrize = nullptr;
    Text* txtBonus = nullptr;
    int32_t animeFrame = -1;
    int32_t spinFrame = 0;
    int32_t position = 0;
    float posYText = 0.0f;
    uint32_t bonusX = 0;
    uint32_t prize = 0;
    float posYBonus = 0.0f;
};
