#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "bar/ButtonBarScene.h"
#include "bar/ButtonsCtrl.h"
#include "bonus/BonusCtrl.h"
#include "bonus/BonusScenes.h"
#include "engine/SlotMachine.h"
#include "machines/ForcedHand.h"
#include "platform/MemorySettingsStore.h"
#include "platform/Random.h"
#include "scene/AssetFolder.h"
#include "scene/Button.h"
#include "scene/Node.h"
#include "scene/SceneDriver.h"
#include "scene/Text.h"
#include "shell/DontDestroy.h"
#include "text/Language.h"

// A bonus screen on its own, headless: the bar of a table, one screen built by BonusScenes under a
// bonus holder, and a stand-in table that registers it and records what the screen asks of a table
// (sound pairs, end calls). The machine is one of the persistent object's four, on a memory store
// and a seeded generator that tests can script.
//
//   BonusRig rig(BonusScreenId::G2B01, &DontDestroy::slotAmazon);
//   ASSERT_TRUE(rig.Enter(1));   // a hand that enters bonus 1, played by the engine
//   rig.Show();                  // what the table's GoToBonus does
//   rig.PressBar(4); rig.driver.StepSeconds(1.0f);
class BonusRig {
  public:
    using Builder = std::function<void(Node& node, SceneManager& manager)>;

    // The stand-in table: registers the screen at start-up like GetBonus does.
    class RigTable : public Behaviour {
      public:
        BonusRig* rig = nullptr;
        void Start() override { rig->Register(); }
    };

    // `machine` picks the machine the screen plays: one of the persistent object's fields. With
    // `assetDir` (e.g. the build's generated assets) the sprite sets are real pictures.
    template <class M>
    BonusRig(BonusScreenId id, std::unique_ptr<M> DontDestroy::*field, const std::string& assetDir = "")
        : BonusRig([id](Node& node, SceneManager& manager) { BonusScenes::Build(id, node, manager); }, field,
                   assetDir) {}

    // A screen built by `build` (a test's own screen).
    template <class M>
    BonusRig(Builder build, std::unique_ptr<M> DontDestroy::*field, const std::string& assetDir = "")
        : random(7) {
        Language::SetOverride(0);
        DontDestroy::ResetForTests();
        DontDestroy::settingsStore = &store;
        DontDestroy::random = &random;
        pickMachine = [field](DontDestroy& d) -> SlotMachine* { return (d.*field).get(); };
        if (!assetDir.empty()) driver.UseAssets(AssetFolder::Scan(assetDir));
        SceneManager& manager = driver.Manager();
        manager.RegisterBuilder("BonusRig", [this, build, &manager](Node& root) {
            Node& tableNode = root.AddChild("table");
            tableNode.size = {1920.0f, 1080.0f};
            tableNode.AddComponent<RigTable>().rig = this;
            Node& holder = tableNode.AddChild("bonusHolder");
            Node& screenNode = holder.AddChild("screen");
            build(screenNode, manager);
            bar = &ButtonBarScene::Build(manager, tableNode, "g2", -420.0f);
        });
        driver.Load("BonusRig");
        driver.Step();
    }
    ~BonusRig() {
        DontDestroy::settingsStore = nullptr;
        DontDestroy::random = nullptr;
        DontDestroy::ResetForTests();
        Language::SetOverride(-1);
    }
    BonusRig(const BonusRig&) = delete;
    BonusRig& operator=(const BonusRig&) = delete;

    // Plays a hand that the engine takes into bonus `bonusId` (false when none was found).
    bool Enter(uint32_t bonusId) {
        if (!ForcedHand::PrepareBonus(*machine, bonusId)) return false;
        return machine->Play() == 0 && machine->GetData().state == BonusState(bonusId);
    }
    // What the table's GoToBonus does to the screen.
    void Show() { screen->ShowScreen(); }
    // Presses bar button `id` (0..4) as a click would; false when it may not be pressed.
    bool PressBar(int32_t id) { return driver.Press("table/buttons/button" + std::to_string(id)); }
    bool BarEnabled(int32_t id) const { return bar->btList[static_cast<std::size_t>(id)]->interactable; }
    std::string BarLabel(int32_t id) const { return bar->btLabels[static_cast<std::size_t>(id)]->text; }
    bool Shown() const { return screen->GetNode().ActiveSelf(); }
    // The text of display `k`: a child of the screen's display holder.
    const std::string& Display(int32_t k) {
        return driver.Root()
            .Find("table/bonusHolder/screen/displayHolder")
            ->Child(k)
            .GetComponent<Text>()
            ->text;
    }

    void Register() {
        DontDestroy* persistent = DontDestroy::Get(&DontDestroy::Template());
        if (!persistent) return;
        machine = pickMachine(*persistent);
        bar->Init();
        bar->SetCallBack([this](int32_t id) { tablePresses.push_back(id); });
        screen = driver.Root().GetComponentInChildren<BonusCtrl>();
        if (!screen) return;
        screen->Init(
            *persistent->resources, *machine, *bar,
            [this] {
                ++ends;
                if (onEnd) onEnd();
            },
            [this](int32_t b, int32_t s) { sounds.emplace_back(b, s); });
        screen->GetNode().SetActive(false);
    }

    MemorySettingsStore store;
    Random random;
    SceneDriver driver;
    std::function<SlotMachine*(DontDestroy&)> pickMachine;
    SlotMachine* machine = nullptr;
    ButtonsCtrl* bar = nullptr;
    BonusCtrl* screen = nullptr;
    // What the screen asked of its table.
    std::vector<std::pair<int32_t, int32_t>> sounds;
    int32_t ends = 0;
    // Presses that reached the table (the bar's callback while no screen owns it).
    std::vector<int32_t> tablePresses;
    // Runs after each end call (e.g. show the screen again while the machine is still in the state).
    std::function<void()> onEnd;
};
