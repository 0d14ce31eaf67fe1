// bonuspreview: one Turf bonus screen over the Turf background with a live bar, entered by a real
// engine hand, so that it can be looked at (and screenshot) before or without its table.
//   bonuspreview --force-bonus 8 --keys 40:4 --frames 900 --screenshot race.png [--lang pt]
// Bonus 3 shows the horse boxes, bonus 8 the race. The other options are the game's.
#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "BackendSettings.h"
#include "bar/ButtonBarScene.h"
#include "bar/ButtonsCtrl.h"
#include "bonus/BonusCtrl.h"
#include "bonus/BonusScenes.h"
#include "machines/ForcedHand.h"
#include "platform/Log.h"
#include "platform/MemorySettingsStore.h"
#include "scene/Node.h"
#include "scene/SceneManager.h"
#include "sdl/SdlApp.h"
#include "shell/AppOptions.h"
#include "shell/DontDestroy.h"
#include "table/BonusHandOver.h"
#include "table/TableSceneKit.h"
#include "text/Language.h"

namespace {
// Registers the screen as a table does, plays a hand into its bonus and shows it; a closed screen is
// shown again while the machine is still in the bonus (as the table's end handler does).
class PreviewTable : public Behaviour {
  public:
    uint32_t bonusId = 8;
    ButtonsCtrl* bar = nullptr;

    void Start() override {
        DontDestroy* persistent = DontDestroy::Get(&DontDestroy::Template());
        BonusCtrl* screen = GetNode().GetComponentInChildren<BonusCtrl>();
        if (!persistent || !screen || !bar) return;
        SlotMachine& machine = *persistent->slotTurfe;
        bar->Init();
        bar->SetCallBack([](int32_t id) { Log::Write("table " + std::to_string(id)); });
        screen->Init(
            *persistent->resources, machine, *bar,
            [screen, &machine] {
                Log::Write("OnBonusEnd");
                if (machine.GetData().state != SlotState::BET) screen->ShowScreen();
            },
            [](int32_t b, int32_t s) { Log::Write("sound " + std::to_string(b) + " " + std::to_string(s)); });
        screen->GetNode().SetActive(false);
        if (!ForcedHand::PrepareBonus(machine, bonusId) || machine.Play() != 0) {
            Log::Write("no hand into bonus " + std::to_string(bonusId));
            return;
        }
        screen->ShowScreen();
    }
};

// The Turf table's screen for bonus `bonusId`, from the table's own holder rows.
BonusHandOver::Screen TurfScreen(uint32_t bonusId) {
    for (const auto& child : BonusHandOver::TurfHolder())
        if (child && child->state == BonusState(bonusId)) return *child;
    return {};
}
}  // namespace

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    std::string error;
    auto options = AppOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "bonuspreview: " << error << "\n" << AppOptions::Usage();
        return 2;
    }
    const uint32_t bonusId = options->forceBonus == std::vector<int32_t>{3} ? 3 : 8;
    Log::SetVerbose(options->verbose);
    if (options->language >= 0) Language::SetOverride(options->language);
    MemorySettingsStore store;  // nothing of a preview is kept
    DontDestroy::settingsStore = &store;
    SdlApp app(BackendSettings(*options),
               options->assets.empty() ? REELHOUSE_DEFAULT_ASSET_DIR : options->assets, started);
    if (!app.Ok()) {
        std::cerr << "bonuspreview: cannot open a window\n";
        return 1;
    }
    SceneManager& manager = app.Manager();
    manager.RegisterBuilder("BonusPreview", [&manager, bonusId](Node& root) {
        TableSceneKit kit(manager, "g4");
        Node& table = kit.TableNode(root);
        auto& preview = table.AddComponent<PreviewTable>();
        preview.bonusId = bonusId;
        kit.BonusHolder(table, {TurfScreen(bonusId)});
        preview.bar = &ButtonBarScene::Build(manager, table, "g4", -420.0f);
    });
    return app.Run("BonusPreview");
}
