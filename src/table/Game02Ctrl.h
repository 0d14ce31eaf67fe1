#pragma once

#include <array>

#include "table/StandardTableCtrl.h"

class Image;

// The Amazon machine's table (scene "GameEX"): the SENA lottery with its ball and six number plates,
// two jackpots, a lottery prize counted like a jackpot before it, a title on the win panel, one bet
// for every line. Everything else is the shared table sequence.
class Game02Ctrl : public StandardTableCtrl {
  public:
    Game02Ctrl();

    // Child 0 carries the ball image; child 1 the six plates (images, each with its number text).
    Node* senaHolder = nullptr;

    Text* txtJackpot1 = nullptr;
    Text* txtJackpot2 = nullptr;
    Text* txtSena = nullptr;
    Text* txtMsg = nullptr;
    Text* txtJackpotWinLabel = nullptr;
    Image* senaBall = nullptr;
    std::array<Image*, 6> senaNum{};
    std::array<Text*, 6> txtSenaNum{};

    void UpdateDisplay() override;
    // The lottery prize on offer (value), the ball (ball: picture `ball`, 0 for none, 91 while the
    // lottery is closed) and the six plates (numbers: drawn ones black with white numbers).
    void UpdateSena(int32_t ball, bool value, bool numbers);
    // Plate `pos` blinks red and black for 0.6 s and ends as a drawn number.
    Routine SenaBlinkRoutine(int32_t pos);

  protected:
    SlotMachine* Machine(DontDestroy& persistent) override;
    SlotCtrlConfig ReelConfig(ResourcesCtrl& resources) override;
    BonusHandOver HandOver() override;
    void GetObjects() override;
    void OnSpinStarted() override;
    void OnReelsStopped(const SlotResult& result) override;
    std::vector<PanelCount> PanelCounts(const SlotResult& result) override;
    void OnPanelCountStart(const PanelCount& count) override;
    void OnPanelCountDone(const PanelCount& count) override;

    // The machine this screen plays and its hand-over rows (the Amazon machine here).
    virtual SlotMachine* ScreenMachine(DontDestroy& persistent);
    BonusHandOver::Table handOverTable = BonusHandOver::Table::AMAZON;

  private:
    static constexpr int32_t COUNT_SENA = 1;
    // Ball pictures: 0 none / turning, 1..90 the numbers, 91 the lottery closed.
    void ShowBall(int32_t picture);
};
