#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "bonus/BonusCtrl.h"
#include "scene/Sprite.h"

class Button;
class Image;
class Node;
class Text;

// The box pick game (bonus 1 of the Amazon and Halloween machines): twelve closed boxes, a cursor that
// PREVIOUS / NEXT move over the closed ones, OPEN (or a click on a box) asks the engine what the box
// holds. The engine ends the game at the end box or at the eleventh box; the screen then dims its
// buttons, hides the cursor and closes 3 seconds later. The machines differ only in how an opened box
// is animated, which their screens hand over as a Look and their sprite sets.
//
// Scene layout: `slotHolder` children 0..11 are the boxes (an image each, its label as child 0, a
// button bound to OnClickPick(box)), child 12 the cursor image; `displayHolder` children 0, 1, 2 are
// the credit, prize and bonus labels.
class BoxPickScreen : public BonusCtrl {
  public:
    static constexpr int32_t BOXES = 12;
    // OnClickPick's stand-in for the box under the cursor (the OPEN button).
    static constexpr int32_t UNDER_CURSOR = 100;
    static constexpr float TICK = 0.05f;
    static constexpr float END_SECONDS = 3.0f;

    // Set in the scene.
    Node* slotHolder = nullptr;
    Node* displayHolder = nullptr;

    // A box 0..11, or UNDER_CURSOR.
    void OnClickPick(int32_t pos) override;
    void Clear() override;
    // 2 PREVIOUS, 3 NEXT, 4 OPEN; other ids do nothing.
    void OnButtonClick(int32_t id) override;
    void GetObjects() override;

    // Moves the cursor to the next closed box after it (wrapping); it stays when none is closed.
    void MoveCursorNext();
    // Places the cursor on box `pos`.
    void UpdateSelection(int32_t pos);

    int32_t Position() const { return position; }

  protected:
    // How an opened box plays.
    enum class Opening {
        // Credits cycle through their pictures for as long as the screen runs, the end box holds one
        // picture; the label is written on the first tick after the opening.
        CYCLE,
        // Each sequence plays once and stops on its last shown picture (the sequence's final picture is
        // never shown); credits get their label on that last shown picture, the end box none.
        ONCE,
    };
    struct Look {
        Opening opening = Opening::CYCLE;
        // Font sizes of a box's label; 0 keeps the designed size. The end box label only with CYCLE.
        float valueFontSize = 0.0f;
        float endFontSize = 0.0f;
    };
    // The machine's pictures: the closed-box loop, an opened box with credits, the opened end box.
    struct Pictures {
        std::span<const Sprite> closed, credits, endBox;
    };

    explicit BoxPickScreen(Look look) : look_(look) {}
    // Read once, when the screen is registered (the sprite sets are loaded by then).
    virtual Pictures GetPictures() const = 0;

    float TickLength() const override { return TICK; }
    void AnimationStep() override;

  private:
    void ShowOpened(int32_t box);
    void ShowBoxesOpenedBefore();
    void SetLabel(int32_t box);
    void SetBoxButtons(bool on);
    static Sprite At(std::span<const Sprite> pictures, int64_t index);

    Look look_;
    Pictures pictures_;

    std::array<Image*, BOXES> slots{};
    std::array<Text*, BOXES> slotValues{};
    std::array<Button*, BOXES> boxButtons{};
    Image* selection = nullptr;
    Text* txtCredit = nullptr;
    Text* txtPrize = nullptr;
    Text* txtBonus = nullptr;
    // Per box: 0 closed, else the opened box's animation counter (from 1).
    std::array<uint8_t, BOXES> slotFrame{};
    int32_t spinFrame = 0;
    int32_t position = 0;
};
