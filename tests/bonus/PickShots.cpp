// Renders the box pick and reveal screens of the Amazon and Halloween machines before the pick, in the
// middle of the picked animation and after the reveal, into PNG files, for looking at the screens
// without reaching them by play:
//   reelhouse_pick_shots ASSET_DIR OUT_DIR [en|pt|es]
// Each screen sits over a bare table with the machine's bar; the hands are the engine's own.
#include <cstdio>
#include <functional>
#include <string>

#include "bar/ButtonBarScene.h"
#include "bar/ButtonsCtrl.h"
#include "bonus/BonusCtrl.h"
#include "bonus/BonusScenes.h"
#include "engine/SlotMachine.h"
#include "machines/ForcedHand.h"
#include "scene/Node.h"
#include "shell/DontDestroy.h"
#include "support/ShotStudio.h"

namespace {
// Registers the one screen with the bar at start-up, as a table's GetBonus does.
class ShotTable : public Behaviour {
  public:
    std::function<void()> onStart;
    void Start() override { onStart(); }
};

struct Shot {
    const char* name;
    BonusScreenId id;
    bool amazon;
    int32_t bonus;
};
}  // namespace

int main(int argc, char** argv) {
    const auto args = ShotStudio::ReadArgs(argc, argv);
    if (!args) return 2;
    ShotStudio studio(*args, {.seed = 5});
    SceneManager& manager = studio.Manager();

    const Shot shots[] = {
        {"g2b01", BonusScreenId::G2B01, true, 1},  {"g2b02", BonusScreenId::G2B02, true, 2},
        {"g2b03", BonusScreenId::G2B03, true, 3},  {"g3b01", BonusScreenId::G3B01, false, 1},
        {"g3b02", BonusScreenId::G3B02, false, 2}, {"g3b03", BonusScreenId::G3B03, false, 3},
    };
    for (const Shot& s : shots) {
        BonusCtrl* screen = nullptr;
        ButtonsCtrl* bar = nullptr;
        SlotMachine* machine = nullptr;
        manager.RegisterBuilder(s.name, [&](Node& root) {
            Node& table = root.AddChild("table");
            table.size = {1920.0f, 1080.0f};
            auto& starter = table.AddComponent<ShotTable>();
            Node& holder = table.AddChild("bonusHolder");
            BonusScenes::Build(s.id, holder.AddChild("screen"), manager);
            bar = &ButtonBarScene::Build(manager, table, s.amazon ? "g2" : "g3", -420.0f);
            starter.onStart = [&] {
                DontDestroy* persistent = DontDestroy::Get(&DontDestroy::Template());
                machine = s.amazon ? static_cast<SlotMachine*>(persistent->slotAmazon.get())
                                   : static_cast<SlotMachine*>(persistent->slotHalloEX.get());
                bar->Init();
                screen = holder.GetComponentInChildren<BonusCtrl>();
                screen->Init(
                    *persistent->resources, *machine, *bar, [] {}, [](int32_t, int32_t) {});
                screen->GetNode().SetActive(false);
            };
        });
        manager.LoadScene(s.name);
        manager.ApplyPendingLoad();
        manager.Tick();
        auto shot = [&](const std::string& moment) { studio.Shot(std::string(s.name) + "-" + moment); };
        auto frames = [&](int32_t n) { studio.Frames(n); };
        machine->GetData().bet = 2;
        if (!ForcedHand::PrepareBonus(*machine, s.bonus == 3 ? 2 : static_cast<uint32_t>(s.bonus)) ||
            machine->Play() != 0) {
            std::fprintf(stderr, "%s: no hand into the bonus\n", s.name);
            continue;
        }
        if (s.bonus == 3) {  // through the bonus mark of bonus 2, as a player gets there
            for (int32_t i = 0; i < 5; ++i)
                if (machine->GetData().bonusValuesRand[static_cast<std::size_t>(i)] < 0)
                    machine->Bonus02Pick(i);
        }
        screen->ShowScreen();
        frames(40);
        if (s.bonus == 1) {
            shot("before");
            screen->OnButtonClick(3);  // NEXT, then open boxes 1 and 2
            screen->OnButtonClick(4);
            frames(30);
            screen->OnButtonClick(4);
            frames(s.amazon ? 6 : 9);  // the Halloween coffin half open
            shot("mid");
            for (int32_t k = 0; k < 11 && machine->GetData().state == SlotState::BONUS1; ++k) {
                screen->OnButtonClick(4);
                frames(20);
            }
            frames(30);
            shot("after");
        } else {
            shot("before");
            screen->OnButtonClick(1);
            // Halfway to the reveal: the frog in the air, the bubble growing, the burst flying.
            frames(s.amazon ? 24 : (s.bonus == 2 ? 12 : 50));
            shot("mid");
            frames(90);
            shot("after");
        }
        frames(300);
    }
    return 0;
}
