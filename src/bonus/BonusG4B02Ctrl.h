#pragma once

#include <array>
#include <cstdint>

#include "bonus/BonusCtrl.h"

class Image;
class Node;
class Text;

// The Turf horse boxes (bonus 3 of the Turf machine): five horses in their starting boxes; the player
// picks one, its box bursts open (fifteen pictures, 0.04 s each) and the five multipliers are
// revealed, the picked one in the highlighted label. The screen closes 3.2 s after the reveal.
//
// Design-time layout: child 0 of child i of slotHolder is the image of box i; that image's children 0
// and 1 carry the highlighted and the plain value label.
class BonusG4B02Ctrl : public BonusCtrl {
  public:
    static constexpr float OPEN_PICTURE_SECONDS = 0.04f;
    static constexpr int32_t OPEN_PICTURES = 15;
    // The opening sound goes with this picture.
    static constexpr int32_t OPEN_SOUND_PICTURE = 5;
    // After the reveal: 32 waits of 0.1 s.
    static constexpr int32_t REVEAL_WAITS = 32;
    static constexpr float REVEAL_WAIT_SECONDS = 0.1f;
    // A refused pick closes the screen after this pause, so the table can decide again.
    static constexpr float REFUSED_CLOSE_SECONDS = 0.5f;

    // Set at design time.
    Node* slotHolder = nullptr;

    void OnClickPick(int32_t pos) override;
    void Clear() override;
    void OnButtonClick(int32_t id) override;
    void GetObjects() override;
    // Only the end timer of a refused pick; the opening runs as a routine.
    void Update(float dt) override;

    // Choice buttons "HORSE 1".."HORSE 5", enabled or dimmed.
    void SetButtons(bool on);
    // Nothing: the values appear at the end of the opening.
    void ShowPrizes(int32_t) {}

    // For tests and tools.
    Image* BoxImage(int32_t box) const { return horse[static_cast<std::size_t>(box)]; }
    Text* PrizeLabel(int32_t box) const { return prize[static_cast<std::size_t>(box)]; }
    Text* PrizeOffLabel(int32_t box) const { return prizeOff[static_cast<std::size_t>(box)]; }
    int32_t Picked() const { return position; }
    int32_t AnimeFrame() const { return animeFrame; }

  private:
    Routine openHorseRoutine();
    void ShowPicture(int32_t box, int32_t picture, bool opening);

    std::array<Image*, 5> horse{};
    std::array<Text*, 5> prize{};
    std::array<Text*, 5> prizeOff{};
    int32_t frame = 0;
    int32_t animeFrame = -1;
    int32_t position = 0;
};
