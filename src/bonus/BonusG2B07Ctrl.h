#pragma once

#include <cstdint>

#include "bonus/BonusCtrl.h"

class Image;
class Node;
class SceneManager;
class Text;

// Bonus 7 of the Amazon machine: after REVEAL a tiger runs from right to left across the digit places
// and uncovers the prize multiplier (Bonus07Pick) digit by digit as it passes each place; the
// multiplier times the bet is the prize. The screen closes 3 seconds after the tiger has passed.
class BonusG2B07Ctrl : public BonusCtrl {
  public:
    static constexpr int32_t RUN_STEPS = 32;
    static constexpr float RUN_STEP = 22.0f;
    static constexpr float RUN_WAIT = 0.09f;

    // Built by TigerScene.
    void OnClickPick(int32_t pos) override;
    void Clear() override;
    void OnButtonClick(int32_t id) override { PassPickIds(id); }
    void GetObjects() override;
    void SetButtons(bool on);

    // Set at design time.
    Node* numbersHolder = nullptr;
    Node* displayHolder = nullptr;
    Image* tiger = nullptr;

  private:
    Routine RevelNumberRoutine();
    void ShowTiger(int32_t picture);

    Text* txtCredit = nullptr;
    Text* txtBonus = nullptr;
    Text* txtMulti = nullptr;
    int32_t animeFrame = -1;
    int32_t rouletteAngle = 0;
    bool stopping = false;
    float tiger_x = 330.0f;
};
