// Renders what the comforts outside the tables look like into PNG files, for review:
//   reelhouse_comfort_shots ASSET_DIR OUT_DIR [en|pt|es]
// the menu's more-credit screen with its disclosure, the muted speaker, and the sound settings panel
// over the menu. (The tables' comforts are reachable with the game's --keys: a, q, s, f2, m.)
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "comfort/PlayerSettings.h"
#include "comfort/SoundLevels.h"
#include "comfort/SoundPanelCtrl.h"
#include "platform/MemorySettingsStore.h"
#include "platform/Random.h"
#include "scene/AssetFolder.h"
#include "scene/Button.h"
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
#include "shell/MenuCtrl.h"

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
        SoundLevels levels(audio);
        SpriteStore sprites(textures);
        SoundBank sounds(levels);
        const AssetFolder folder = AssetFolder::Scan(argv[1]);
        sprites.Index(folder);
        sounds.Index(folder);
        SceneManager manager(clock, sprites, sounds, levels);
        MemorySettingsStore store;
        Random random(11);
        DontDestroy::settingsStore = &store;
        DontDestroy::random = &random;
        PlayerSettings::store = &store;
        MenuCtrl::Register(manager);
        SoundPanelCtrl& sound = SoundPanelCtrl::Install(manager, &levels);
        manager.LoadScene("MainMenu");
        manager.ApplyPendingLoad();
        for (int i = 0; i < 3; ++i)
            manager.Tick();

        std::vector<DrawItem> items;
        auto shot = [&](const std::string& name) {
            for (int i = 0; i < 2; ++i)
                manager.Tick();
            items.clear();
            manager.CollectDrawItems(items);
            painter.Draw(items);
            const std::string file = (out / (name + "-" + lang + ".png")).string();
            IMG_SavePNG(surface, file.c_str());
            std::printf("%s\n", file.c_str());
        };
        if (Node* more = manager.SceneRoot().Find("menu/mainMenu/buttons/moreCredit"))
            if (auto* button = more->GetComponent<Button>()) button->Press();
        shot("more-credit");
        sound.OnSpeakerClick();  // muted: the speaker shows its cross
        sound.OnGearClick();
        sound.OnPanelClick(SoundPanelCtrl::MUSIC_DOWN);
        sound.OnPanelClick(SoundPanelCtrl::MUSIC_DOWN);
        shot("sound-panel");
        PlayerSettings::store = nullptr;
        DontDestroy::settingsStore = nullptr;
        DontDestroy::random = nullptr;
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    TTF_Quit();
    return 0;
}
