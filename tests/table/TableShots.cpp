// Renders a machine table in the moments a player sees (at rest, spinning, a prize, the jackpot
// count, the help pages, the simulator; the Turf table's bonus announcement) into PNG files, for
// looking at the screen without playing it by hand:
//   reelhouse_table_shots ASSET_DIR OUT_DIR [en|pt|es] [WIDTHxHEIGHT] [amazon|classic|halloween|turf|all]
// The hands are scripted, so the same pictures come out every time.
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/SlotMachine.h"
#include "machines/ForcedHand.h"
#include "platform/ScriptedRandom.h"
#include "reels/IconCtrlHallo.h"
#include "reels/ReelWindow.h"
#include "reels/SlotCtrl.h"
#include "scene/Node.h"
#include "shell/DontDestroy.h"
#include "support/EngineRig.h"
#include "support/ShotStudio.h"
#include "table/GameClassicScene.h"
#include "table/GameEXScene.h"
#include "table/GameSinucaScene.h"
#include "table/GameTableCtrl.h"
#include "table/GameTurfeScene.h"

namespace {

// A table to review: its scene and the grids of its scripted hands (rows top to bottom).
struct ReviewedTable {
    const char* key;
    const char* scene;
    Rows lose;
    Rows win;
    Rows jackpot;
    // The bonus whose announcement is shot (0: none).
    uint32_t announcedBonus;
};

// Amazon's lottery moments: a ball that hits the last open plate (the plate blinks) and the prize
// counted one credit at a time.
void ShootLottery(SlotMachine& slot, Random& random, const Rows& lose,
                  const std::function<void(int32_t)>& press, const std::function<void(int32_t)>& frames,
                  const std::function<void(const std::string&)>& shot) {
    SlotData& data = slot.GetData();
    data.senaMask = 0x1F;
    data.senaValue = 6000;
    ScriptedRandom script(random);
    ScriptGrid(script, slot.GetConfig(), lose);
    script.Push({data.senaNumber[5] - 1, 99});  // the ball, then a difficulty draw that lets it count
    press(4);
    frames(150);
    shot("plate-blink");
    frames(100);
    shot("lottery-count");
}

const ReviewedTable kTables[] = {
    {"amazon",
     GameEXScene::NAME,
     {{{6, 7, 8, 9, 6}, {9, 6, 7, 8, 9}, {8, 9, 6, 7, 8}}},
     {{{6, 7, 8, 9, 6}, {8, 8, 8, 6, 7}, {7, 9, 6, 7, 8}}},
     {{{6, 7, 8, 9, 6}, {0, 0, 0, 0, 0}, {9, 8, 7, 6, 9}}},
     0},
    {"classic",
     GameClassicScene::NAME,
     {{{0, 1, 2, 3, 4}, {3, 4, 5, 0, 1}, {5, 0, 1, 2, 3}}},
     {{{0, 1, 2, 3, 4}, {2, 2, 2, 2, 0}, {5, 5, 5, 2, 3}}},
     {{{0, 1, 2, 3, 4}, {0, 0, 0, 0, 0}, {5, 0, 1, 2, 3}}},
     0},
    {"halloween",
     GameSinucaScene::NAME,
     {{{0, 3, 6, 9, 2}, {1, 4, 7, 0, 3}, {2, 5, 8, 1, 4}}},
     {{{0, 3, 6, 9, 2}, {7, 7, 7, 0, 3}, {2, 5, 8, 1, 4}}},
     {{{0, 3, 6, 9, 2}, {1, 1, 1, 1, 1}, {2, 5, 8, 5, 4}}},
     0},
    {"turf",
     GameTurfeScene::NAME,
     {{{0, 3, 6, 2, 5}, {1, 4, 0, 3, 6}, {2, 5, 1, 4, 0}}},
     {{{0, 3, 6, 2, 5}, {4, 4, 4, 3, 6}, {2, 5, 1, 4, 0}}},
     {{{1, 3, 6, 2, 5}, {0, 0, 0, 0, 0}, {2, 5, 1, 4, 3}}},
     8},
};

// Scripts the next grid of `config` (a machine whose middle row never repeats draws each reel's top,
// bottom, then middle cell), then draws at the top of their ranges: payout control keeps any prize.
void ScriptHand(ScriptedRandom& script, const SlotConfig& config, const Rows& rows) {
    if (config.shuffleMode == SlotShuffle::NOT_REPEAT) {
        for (std::size_t reel = 0; reel < 5; ++reel)
            for (std::size_t row : {0u, 2u, 1u})
                script.Push(DrawFor(config, rows[row][reel]));
    } else {
        ScriptGrid(script, config, rows);
    }
    for (int32_t i = 0; i < 8; ++i)
        script.Push(ScriptedRandom::HIGHEST);
}

}  // namespace

int main(int argc, char** argv) {
    const auto args = ShotStudio::ReadArgs(argc, argv, " [WxH] [amazon|classic|halloween|turf|all]");
    if (!args) return 2;
    const std::string which = argc > 5 ? argv[5] : "all";
    ShotStudio::Options options;
    if (argc > 4) std::sscanf(argv[4], "%dx%d", &options.width, &options.height);
    ShotStudio studio(*args, options);
    SceneManager& manager = studio.Manager();
    Random& random = studio.Generator();
    GameClassicScene::Register(manager);
    GameEXScene::Register(manager);
    GameSinucaScene::Register(manager);
    GameTurfeScene::Register(manager);

    std::string prefix;
    auto shot = [&](const std::string& name) { studio.Shot(prefix + name); };
    auto frames = [&](int32_t n) { studio.Frames(n); };
    auto load = [&](const char* scene) {
        manager.LoadScene(scene);
        manager.ApplyPendingLoad();
        manager.Tick();
        return manager.SceneRoot().GetComponentInChildren<GameTableCtrl>();
    };

    for (const ReviewedTable& t : kTables) {
        if (which != "all" && which != t.key) continue;
        prefix = std::string(t.key) + "-";
        // Each table from a fresh wallet and the first seed: the simulator shot before plays a
        // frame budget of hands, which would carry into this table's credit.
        studio.FreshPersistent();
        GameTableCtrl* table = load(t.scene);
        SlotMachine& slot = *table->slot;
        auto press = [&](int32_t id) { table->OnButtonClick(id); };
        // Lets the running hand end, taking its payment at once.
        auto settle = [&] {
            for (int32_t i = 0; i < 3000 && table->animating; ++i) {
                if (i % 30 == 29) press(4);
                manager.Tick();
            }
        };
        auto play = [&](const Rows& rows) {
            ScriptedRandom script(random);
            ScriptHand(script, slot.GetConfig(), rows);
            press(4);
        };

        shot("rest");
        // What a spinning frame costs: the scene's frame (input, updates, routines) plus collecting
        // the draw items, and the software painter as an upper bound for the drawing.
        {
            play(t.lose);
            using Clock = std::chrono::steady_clock;
            std::chrono::duration<double, std::milli> scene{0}, paint{0};
            std::vector<DrawItem> items;
            int32_t measured = 0;
            while (table->slotCtrl->IsSpinning()) {
                const auto t0 = Clock::now();
                manager.Tick();
                items.clear();
                manager.CollectDrawItems(items);
                const auto t1 = Clock::now();
                studio.Painter().Draw(items);
                paint += Clock::now() - t1;
                scene += t1 - t0;
                ++measured;
            }
            std::printf(
                "%s spinning: %d frames, %.3f ms scene + %.3f ms software painting per frame, "
                "%zu draw items\n",
                t.key, measured, scene.count() / measured, paint.count() / measured, items.size());
            settle();
        }
        play(t.win);
        frames(50);  // reel 0 stopped, the rest turning
        shot("spin");
        frames(100);
        shot("prize");
        frames(20);
        shot("prize-blink");
        frames(120);
        shot("paying");
        settle();

        press(1);  // bet max: every jackpot open, the lines drawn
        frames(20);
        shot("betmax");
        frames(100);
        press(3);  // one line in play: the others are crossed out
        frames(20);
        shot("lines1");
        for (int32_t i = 1; i < slot.GetConfig().GetLineMax(); ++i)
            press(3);
        frames(100);
        play(t.jackpot);
        frames(200);
        shot("jackpot");
        frames(200);
        shot("jackpot-count");
        settle();

        if (slot.UseSena()) {
            ShootLottery(slot, random, t.lose, press, frames, shot);
            settle();
        }

        if (t.announcedBonus != 0 && ForcedHand::PrepareBonus(slot, t.announcedBonus)) {
            press(4);
            while (table->slotCtrl->IsSpinning())
                manager.Tick();
            frames(90);  // past the prize display, into the announcement
            shot("announcement");
            settle();
        }

        for (std::size_t page = 0; page < table->helpPages.size(); ++page) {
            press(0);
            frames(2);
            shot("help" + std::to_string(page + 1));
        }
        press(0);

        // The hidden simulator mode, a few reports into a run.
        GameTableCtrl::simulatorOption = true;
        GameTableCtrl* simTable = load(t.scene);
        simTable->OnButtonClick(4);
        const int64_t until = simTable->slot->GetData().hands + 300000;
        while (simTable->slot->GetData().hands < until)
            manager.Tick();
        simTable->OnButtonClick(4);  // stop
        frames(3);
        shot("simulator");
        GameTableCtrl::simulatorOption = false;
    }

    // Every machine's pay lines on a reel window, all drawn at once.
    if (which == "all" || which == "lines") {
        prefix.clear();
        studio.FreshPersistent();
        // The persistent object outlives the scenes loaded below.
        DontDestroy& persistent = *load(GameClassicScene::NAME)->dontDestroy;
        const std::pair<const char*, SlotMachine*> machines[] = {{"amazon", persistent.slotAmazon.get()},
                                                                 {"halloween", persistent.slotHalloEX.get()},
                                                                 {"turf", persistent.slotTurfe.get()}};
        for (auto [name, machine] : machines) {
            const SlotConfig& conf = machine->GetConfig();
            manager.RegisterBuilder(name, [&, conf](Node& root) {
                ReelWindow::Style style;
                for (const auto& line : conf.lines)
                    style.payLines.push_back(line);
                style.verticalLines = conf.verticalLinesStart >= 0;
                style.frame = studio.Sprites().One("g1ReelFrame");
                style.marker = studio.Sprites().One("g1LineMarker");
                style.lineBar = studio.Sprites().One("lineBar");
                style.makeCell = [](Node& cell) -> IconCtrl& { return cell.AddComponent<IconCtrlHallo>(); };
                ReelWindow::Build(root, {0, 40}, style);
            });
            manager.LoadScene(name);
            manager.ApplyPendingLoad();
            auto* reels = manager.SceneRoot().GetComponentInChildren<SlotCtrl>();
            SlotCtrlConfig conf2;
            conf2.icons.assign(persistent.resources->game01->icons.begin(),
                               persistent.resources->game01->icons.end());
            reels->Init(conf2, conf.GetLineMax());
            reels->SetIcons(machine->GetData().slot);
            reels->SetLineCount(conf.GetLineMax(), 5.0f);
            manager.Tick();
            shot(std::string("lines-") + name);
        }
    }
    return 0;
}
