// Renders the roulette, dice, tiger and pool-table bonus screens at the moments a player sees them
// (turning, slowing / falling / running, at rest with the prize, the second-chance offer) into PNG
// files, for looking at both machines' variants without playing into each bonus by hand:
//   reelhouse_bonus_shots ASSET_DIR OUT_DIR [en|pt|es]
// Draws are scripted to a weak result, and a rewarded interstitial is ready, so the offer follows.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "ads/MyAds.h"
#include "ads/ScriptedAdsSdk.h"
#include "bar/ButtonBarScene.h"
#include "bar/ButtonsCtrl.h"
#include "bonus/BonusCtrl.h"
#include "bonus/BonusScenes.h"
#include "engine/SlotMachine.h"
#include "machines/ForcedHand.h"
#include "platform/ScriptedRandom.h"
#include "shell/DontDestroy.h"
#include "shell/ResourcesCtrl.h"
#include "support/ShotStudio.h"

namespace {

// A table that only hands its bar to one screen and opens it again while the machine is in a bonus.
class ShotTable : public Behaviour {
  public:
    std::function<SlotMachine*(DontDestroy&)> pick;
    SlotMachine* machine = nullptr;
    ButtonsCtrl* bar = nullptr;
    BonusCtrl* screen = nullptr;
    void Start() override {
        DontDestroy* persistent = DontDestroy::Get(&DontDestroy::Template());
        persistent->resources->game02->LoadBonus06(GetNode().Manager()->Sprites());
        machine = pick(*persistent);
        bar->Init();
        screen = GetNode().GetComponentInChildren<BonusCtrl>();
        screen->Init(
            *persistent->resources, *machine, *bar,
            [this] {
                if (machine->GetData().state != SlotState::BET) screen->ShowScreen();
            },
            nullptr);
        screen->GetNode().SetActive(false);
    }
};

struct Shot {
    const char* name;
    BonusScreenId id;
    bool halloween;
    uint32_t bonus;
    std::vector<int32_t> draws;  // the weak result
    int32_t press;
    int32_t midFrames;   // frames after the press for the moving shot
    int32_t restFrames;  // and for the shot at rest
};

}  // namespace

int main(int argc, char** argv) {
    const auto args = ShotStudio::ReadArgs(argc, argv);
    if (!args) return 2;
    ShotStudio studio(*args, {});
    SceneManager& manager = studio.Manager();
    ScriptedAdsSdk sdk;
    MyAds::sdk = &sdk;

    const std::vector<Shot> shots = {
        {"roulette-amazon", BonusScreenId::G2B04, false, 4, {0, 2}, 4, 12, 130},
        {"roulette-halloween", BonusScreenId::G3B04, true, 4, {0, 1, 99}, 4, 12, 130},
        {"dice-amazon", BonusScreenId::G2B05, false, 5, {0}, 2, 16, 120},
        {"dice-halloween", BonusScreenId::G3B05, true, 5, {0, 99}, 1, 16, 120},
        {"tiger", BonusScreenId::G2B07, false, 7, {13}, 4, 100, 230},
        {"pool", BonusScreenId::B06, false, 6, {2, 1, 4, 7}, 4, 50, 140},
    };
    for (const Shot& s : shots) {
        studio.FreshPersistent();
        MyAds::ResetForTests();
        MyAds::RequestIntersRewarded();
        sdk.CompleteLoad(AdKind::RewardedInterstitial);
        const std::string scene = std::string("shot-") + s.name;
        ShotTable* table = nullptr;
        manager.RegisterBuilder(scene, [&](Node& root) {
            Node& tableNode = root.AddChild("table");
            tableNode.size = {1920, 1080};
            table = &tableNode.AddComponent<ShotTable>();
            table->pick = [h = s.halloween](DontDestroy& d) -> SlotMachine* {
                return h ? static_cast<SlotMachine*>(d.slotHalloEX.get()) : d.slotAmazon.get();
            };
            Node& holder = tableNode.AddChild("bonusHolder");
            BonusScenes::Build(s.id, holder.AddChild("screen"), manager);
            table->bar = &ButtonBarScene::Build(manager, tableNode, s.halloween ? "g3" : "g2", -420.0f);
        });
        manager.LoadScene(scene);
        manager.ApplyPendingLoad();
        manager.Tick();
        SlotMachine& machine = *table->machine;
        if (s.bonus == 6) {
            machine.SetStateBonus(6);
            machine.GetResult().bonusMultiplier = 1;
        } else if (!ForcedHand::PrepareBonus(machine, s.bonus) || machine.Play() != 0) {
            std::fprintf(stderr, "%s: no hand into bonus %u\n", s.name, s.bonus);
            continue;
        }
        table->screen->ShowScreen();

        auto shot = [&](const std::string& moment) { studio.Shot(std::string(s.name) + "-" + moment); };
        auto frames = [&](int32_t n) { studio.Frames(n); };
        frames(30);
        shot("ready");
        {
            ScriptedRandom script(studio.Generator());
            for (int32_t d : s.draws)
                script.Push(d);
            table->bar->OnButtonClick(s.press);
        }
        frames(s.midFrames);
        shot("moving");
        frames(s.restFrames - s.midFrames);
        shot("rest");
        if (s.bonus == 4 || s.bonus == 5) {
            frames(40);
            shot("offer");
        }
    }
    MyAds::ResetForTests();
    MyAds::sdk = nullptr;
    return 0;
}
