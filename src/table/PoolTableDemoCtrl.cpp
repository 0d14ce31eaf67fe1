#include "table/PoolTableDemoCtrl.h"

#include "ads/MyAds.h"
#include "bar/ButtonsCtrl.h"
#include "bonus/BonusCtrl.h"
#include "engine/SlotCredit.h"
#include "machines/SlotAmaz.h"
#include "platform/Log.h"
#include "platform/MemorySettingsStore.h"
#include "platform/Random.h"
#include "scene/Node.h"
#include "scene/SceneManager.h"
#include "shell/DontDestroy.h"
#include "shell/ResourcesCtrl.h"

namespace {
constexpr int32_t EXIT_ID = 9999;
}

PoolTableDemoCtrl::PoolTableDemoCtrl() = default;
PoolTableDemoCtrl::~PoolTableDemoCtrl() = default;

void PoolTableDemoCtrl::Start() {
    DontDestroy* persistent = DontDestroy::Get(&DontDestroy::Template());
    SceneManager* manager = GetNode().Manager();
    if (!persistent || !persistent->resources || !manager || !screen || !buttonsCtrl) return;
    // The pool-table set is not among the sets loaded at start-up; loading it is idempotent.
    persistent->resources->game02->LoadBonus06(manager->Sprites());
    store_ = std::make_unique<MemorySettingsStore>();
    wallet_ = std::make_unique<SlotCredit>(*store_);
    wallet_->Init();
    startCredit_ = wallet_->credit;
    machine_ = std::make_unique<SlotAmaz>(DontDestroy::random ? *DontDestroy::random : Random::Shared());
    machine_->Init(*wallet_, "G02");
    buttonsCtrl->Init();
    buttonsCtrl->SetCallBack([this](int32_t id) { OnButtonClick(id); });
    buttonsCtrl->SetExitCheck(&MyAds::OnExitToMenu);
    screen->Init(
        *persistent->resources, *machine_, *buttonsCtrl, [this] { OnBonusEnd(); },
        [](int32_t bonus, int32_t sound) {
            Log::Write("pool table sound " + std::to_string(bonus) + " " + std::to_string(sound));
        });
    screen->GetNode().SetActive(false);
    NextGame();
}

uint32_t PoolTableDemoCtrl::Won() const {
    return wallet_ ? wallet_->credit - startCredit_ : 0;
}

void PoolTableDemoCtrl::OnButtonClick(int32_t id) {
    if (id == EXIT_ID) return;  // the bar itself goes back to the menu
    NextGame();
}

void PoolTableDemoCtrl::NextGame() {
    if (!machine_ || screen->IsShown()) return;
    // What a hand leading into bonus 6 would leave behind: the bonus state and a multiplier of 1.
    machine_->SetStateBonus(6);
    machine_->GetResult().bonusMultiplier = 1;
    ++games_;
    screen->ShowScreen();
}

void PoolTableDemoCtrl::OnBonusEnd() {
    // The next game comes in the frame the last one closes, so the preview never shows an empty table.
    NextGame();
}
