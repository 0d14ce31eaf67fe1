#pragma once

#include <cstdint>
#include <memory>

#include "scene/Behaviour.h"

class BonusCtrl;
class ButtonsCtrl;
class MemorySettingsStore;
class SlotAmaz;
class SlotCredit;

// Plays the pool-table screen of the preview scene: stands in for a table whose machine leads into
// bonus 6. It registers the screen like a table's GetBonus, puts its machine into bonus 6 and shows
// the screen, and starts the next game as each one closes. The machine is an Amazon machine on a
// wallet and store of its own, so nothing won here reaches the player's credits.
class PoolTableDemoCtrl : public Behaviour {
  public:
    PoolTableDemoCtrl();
    ~PoolTableDemoCtrl() override;
    PoolTableDemoCtrl(const PoolTableDemoCtrl&) = delete;

    void Start() override;
    // The bar while no game is shown: any button but the exit starts the next game at once.
    void OnButtonClick(int32_t id);
    // Games played and credits won since the scene started.
    int32_t Games() const { return games_; }
    uint32_t Won() const;

    // Set at design time.
    BonusCtrl* screen = nullptr;
    ButtonsCtrl* buttonsCtrl = nullptr;

  private:
    void NextGame();
    void OnBonusEnd();

    std::unique_ptr<MemorySettingsStore> store_;
    std::unique_ptr<SlotCredit> wallet_;
    std::unique_ptr<SlotAmaz> machine_;
    uint32_t startCredit_ = 0;
    int32_t games_ = 0;
};
