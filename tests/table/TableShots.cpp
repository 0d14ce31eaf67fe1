// Renders the classic table in the moments a player sees (at rest, spinning, a prize, the jackpot
// count, a help page) into PNG files, for looking at the screen without playing it by hand:
//   reelhouse_table_shots ASSET_DIR OUT_DIR [en|pt|es] [WIDTHxHEIGHT]
// The hands are scripted, so the same pictures come out every time.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/SlotMachine.h"
#include "platform/MemorySettingsStore.h"
#include "platform/ScriptedRandom.h"
#include "reels/IconCtrlHallo.h"
#include "reels/ReelWindow.h"
#include "reels/SlotCtrl.h"
#include "scene/AssetFolder.h"
#include "scene/FakeFrameClock.h"
#include "scene/RecordingAudioOut.h"
#include "scene/SceneManager.h"
#include "scene/SoundBank.h"
#include "scene/SpriteStore.h"
#include "sdl/FontLocator.h"
#include "sdl/SdlRenderer.h"
#include "sdl/SdlTextures.h"
#include "sdl/TextCache.h"
#include "shell/DontDestroy.h"
#include "shell/Language.h"
#include "support/EngineRig.h"
#include "table/Game01Ctrl.h"
#include "table/GameClassicScene.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s ASSET_DIR OUT_DIR [en|pt|es]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[2];
    std::filesystem::create_directories(out);
    const std::string lang = argc > 3 ? argv[3] : "en";
    Language::SetOverride(Language::FromCode(lang));

    TTF_Init();
    int width = 1920;
    int height = 1080;
    if (argc > 4) std::sscanf(argv[4], "%dx%d", &width, &height);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        SdlTextures textures(renderer);
        const auto fonts = FontLocator::Find();
        TextCache texts(renderer, fonts.regular, fonts.bold);
        SdlRenderer painter(renderer, textures, texts);
        FakeFrameClock clock(1.0f / 60.0f);
        RecordingAudioOut audio;
        SpriteStore sprites(textures);
        SoundBank sounds(audio);
        const AssetFolder folder = AssetFolder::Scan(argv[1]);
        sprites.Index(folder);
        sounds.Index(folder);
        SceneManager manager(clock, sprites, sounds, audio);
        MemorySettingsStore store;
        Random random(11);
        DontDestroy::settingsStore = &store;
        DontDestroy::random = &random;
        GameClassicScene::Register(manager);
        manager.LoadScene("GameClassic");
        manager.ApplyPendingLoad();
        manager.Tick();
        auto* table = manager.SceneRoot().GetComponentInChildren<Game01Ctrl>();
        SlotMachine& slot = *table->slot;
        ScriptedRandom script(random);

        std::vector<DrawItem> items;
        auto shot = [&](const std::string& name) {
            items.clear();
            manager.CollectDrawItems(items);
            painter.Draw(items);
            const std::string file = (out / (name + "-" + lang + ".png")).string();
            IMG_SavePNG(surface, file.c_str());
            std::printf("%s\n", file.c_str());
        };
        auto frames = [&](int32_t n) {
            for (int32_t i = 0; i < n; ++i)
                manager.Tick();
        };
        auto press = [&](int32_t id) { table->OnButtonClick(id); };

        shot("rest");
        // What a spinning frame costs: the scene's frame (input, updates, routines) plus collecting
        // the draw items, and the software painter as an upper bound for the drawing.
        {
            const Rows any = {{{0, 1, 2, 3, 4}, {3, 4, 5, 0, 1}, {5, 0, 1, 2, 3}}};
            ScriptGrid(script, slot.GetConfig(), any);
            press(4);
            using Clock = std::chrono::steady_clock;
            std::chrono::duration<double, std::milli> scene{0}, paint{0};
            int32_t measured = 0;
            while (table->slotCtrl->IsSpinning()) {
                const auto t0 = Clock::now();
                manager.Tick();
                items.clear();
                manager.CollectDrawItems(items);
                const auto t1 = Clock::now();
                painter.Draw(items);
                paint += Clock::now() - t1;
                scene += t1 - t0;
                ++measured;
            }
            std::printf(
                "spinning: %d frames, %.3f ms scene + %.3f ms software painting per frame, %zu draw items\n",
                measured, scene.count() / measured, paint.count() / measured, items.size());
            frames(200);
        }
        const Rows lose = {{{0, 1, 2, 3, 4}, {3, 4, 5, 0, 1}, {5, 0, 1, 2, 3}}};
        Rows win = lose;
        win[1] = {2, 2, 2, 2, 0};
        win[2] = {5, 5, 5, 2, 3};
        ScriptGrid(script, slot.GetConfig(), win);
        press(4);
        frames(50);  // reels 0 stopped, the rest turning
        shot("spin");
        frames(100);
        shot("prize");
        frames(20);
        shot("prize-blink");
        frames(120);
        shot("paying");
        press(4);
        frames(30);

        press(1);  // bet max: the jackpot is open, lines drawn, the hint
        frames(20);
        shot("betmax");
        frames(100);
        press(3);  // one line in play: the other four are crossed out, the total bet stays 50
        frames(20);
        shot("lines1");
        for (int32_t i = 0; i < 4; ++i)
            press(3);
        frames(100);
        Rows jackpot = lose;
        jackpot[1] = {0, 0, 0, 0, 0};
        ScriptGrid(script, slot.GetConfig(), jackpot);
        press(4);
        frames(200);
        shot("jackpot");
        frames(200);
        shot("jackpot-count");
        frames(700);
        press(4);
        frames(60);
        press(0);
        frames(2);
        shot("help1");
        press(0);
        frames(2);
        shot("help2");
        press(0);
        frames(2);
        shot("help3");
        // Every machine's pay lines on a reel window, all drawn at once. The table goes with its scene;
        // the persistent object stays.
        DontDestroy* persistent = table->dontDestroy;
        const std::pair<const char*, SlotMachine*> machines[] = {{"amazon", persistent->slotAmazon.get()},
                                                                 {"halloween", persistent->slotHalloEX.get()},
                                                                 {"turf", persistent->slotTurfe.get()}};
        for (auto [name, machine] : machines) {
            const SlotConfig& conf = machine->GetConfig();
            manager.RegisterBuilder(name, [&, conf](Node& root) {
                ReelWindow::Style style;
                for (const auto& line : conf.lines)
                    style.payLines.push_back(line);
                style.verticalLines = conf.verticalLinesStart >= 0;
                style.frame = sprites.One("g1ReelFrame");
                style.marker = sprites.One("g1LineMarker");
                style.lineBar = sprites.One("lineBar");
                style.makeCell = [](Node& cell) -> IconCtrl& { return cell.AddComponent<IconCtrlHallo>(); };
                ReelWindow::Build(root, {0, 40}, style);
            });
            manager.LoadScene(name);
            manager.ApplyPendingLoad();
            auto* reels = manager.SceneRoot().GetComponentInChildren<SlotCtrl>();
            SlotCtrlConfig conf2;
            conf2.icons.assign(persistent->resources->game01->icons.begin(),
                               persistent->resources->game01->icons.end());
            reels->Init(conf2, conf.GetLineMax());
            reels->SetIcons(machine->GetData().slot);
            reels->SetLineCount(conf.GetLineMax(), 5.0f);
            manager.Tick();
            shot(std::string("lines-") + name);
        }
        // The hidden simulator mode, a few reports into a run.
        GameTableCtrl::simulatorOption = true;
        manager.LoadScene("GameClassic");
        manager.ApplyPendingLoad();
        manager.Tick();
        auto* simTable = manager.SceneRoot().GetComponentInChildren<Game01Ctrl>();
        simTable->OnButtonClick(4);
        const int64_t until = simTable->slot->GetData().hands + 300000;
        while (simTable->slot->GetData().hands < until)
            manager.Tick();
        simTable->OnButtonClick(4);  // stop
        frames(3);
        shot("simulator");
        GameTableCtrl::simulatorOption = false;
        DontDestroy::settingsStore = nullptr;
        DontDestroy::random = nullptr;
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    TTF_Quit();
    return 0;
}
