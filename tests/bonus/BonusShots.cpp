// Renders the roulette, dice, tiger and pool-table bonus screens at the moments a player sees them
// (turning, slowing / falling / running, at rest with the prize, the second-chance offer) into PNG
// files, for looking at both machines' variants without playing into each bonus by hand:
//   reelhouse_bonus_shots ASSET_DIR OUT_DIR [en|pt|es]
// Draws are scripted to a weak result, and a rewarded interstitial is ready, so the offer follows.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ads/MyAds.h"
#include "ads/ScriptedAdsSdk.h"
#include "bar/ButtonsCtrl.h"
#include "bonus/BonusCtrl.h"
#include "bonus/BonusScenes.h"
#include "engine/SlotMachine.h"
#include "machines/ForcedHand.h"
#include "platform/MemorySettingsStore.h"
#include "platform/ScriptedRandom.h"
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
#include "shell/ResourcesCtrl.h"
#include "table/TableSceneKit.h"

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
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s ASSET_DIR OUT_DIR [en|pt|es]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[2];
    std::filesystem::create_directories(out);
    const std::string lang = argc > 3 ? argv[3] : "en";
    Language::SetOverride(Language::FromCode(lang));

    TTF_Init();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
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
            MemorySettingsStore store;
            Random random(11);
            DontDestroy::ResetForTests();
            DontDestroy::settingsStore = &store;
            DontDestroy::random = &random;
            MyAds::ResetForTests();
            MyAds::RequestIntersRewarded();
            sdk.CompleteLoad(AdKind::RewardedInterstitial);
            const std::string scene = std::string("shot-") + s.name;
            ShotTable* table = nullptr;
            manager.RegisterBuilder(scene, [&](Node& root) {
                TableSceneKit kit(manager, s.halloween ? "g3" : "g2");
                Node& tableNode = root.AddChild("table");
                tableNode.size = {1920, 1080};
                table = &tableNode.AddComponent<ShotTable>();
                table->pick = [h = s.halloween](DontDestroy& d) -> SlotMachine* {
                    return h ? static_cast<SlotMachine*>(d.slotHalloEX.get()) : d.slotAmazon.get();
                };
                Node& holder = tableNode.AddChild("bonusHolder");
                BonusScenes::Build(s.id, holder.AddChild("screen"), manager);
                table->bar = &kit.ButtonBar(tableNode, -420.0f);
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

            std::vector<DrawItem> items;
            auto shot = [&](const std::string& moment) {
                items.clear();
                manager.CollectDrawItems(items);
                painter.Draw(items);
                const std::string file =
                    (out / (std::string(s.name) + "-" + moment + "-" + lang + ".png")).string();
                IMG_SavePNG(surface, file.c_str());
                std::printf("%s\n", file.c_str());
            };
            auto frames = [&](int32_t n) {
                for (int32_t i = 0; i < n; ++i)
                    manager.Tick();
            };
            frames(30);
            shot("ready");
            {
                ScriptedRandom script(random);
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
        DontDestroy::settingsStore = nullptr;
        DontDestroy::random = nullptr;
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    TTF_Quit();
    return 0;
}
