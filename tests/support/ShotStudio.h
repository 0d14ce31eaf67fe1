#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/MemorySettingsStore.h"
#include "platform/Random.h"
#include "scene/FakeFrameClock.h"
#include "scene/RecordingAudioOut.h"
#include "scene/SceneManager.h"
#include "scene/SoundBank.h"
#include "scene/SpriteStore.h"
#include "sdl/SdlRenderer.h"
#include "sdl/SdlTextures.h"
#include "sdl/TextCache.h"

class AudioOut;

// What the review-shot tools share: a scene manager over the game's assets that paints with the SDL
// software renderer into an off-screen surface, a fake frame clock, recorded sound, and a settings store
// and seeded generator in memory for the persistent object. Each tool builds its scenes on Manager(),
// steps them with Frames() and saves the moments it wants with Shot().
class ShotStudio {
  public:
    // The tools' common command line: ASSET_DIR OUT_DIR [en|pt|es].
    struct Args {
        std::filesystem::path assets;
        std::filesystem::path out;
        std::string lang;
    };
    // Reads the common command line; prints the usage (`more` names a tool's own arguments after the
    // common ones) and gives nothing when it is short. Makes OUT_DIR and sets the game's language.
    static std::optional<Args> ReadArgs(int argc, char** argv, const std::string& more = "");

    struct Options {
        int width = 1920;
        int height = 1080;
        uint64_t seed = 11;
        // Where the sounds go (null: a recording of the studio's own).
        AudioOut* audio = nullptr;
    };
    ShotStudio(const Args& args, const Options& options);
    ~ShotStudio();
    ShotStudio(const ShotStudio&) = delete;
    ShotStudio& operator=(const ShotStudio&) = delete;

    SceneManager& Manager() { return manager_; }
    SpriteStore& Sprites() { return sprites_; }
    SdlRenderer& Painter() { return painter_; }
    MemorySettingsStore& Store() { return store_; }
    Random& Generator() { return random_; }

    // Paints the current frame into OUT_DIR/<name>-<lang>.png and prints the file's path.
    void Shot(const std::string& name);
    // Steps the scenes `n` frames.
    void Frames(int32_t n);
    // Forgets the persistent object and starts it again from an empty store and the first seed.
    void FreshPersistent();

  private:
    struct Ttf {
        Ttf();
        ~Ttf();
        Ttf(const Ttf&) = delete;
        Ttf& operator=(const Ttf&) = delete;
    };
    struct SurfaceFree {
        void operator()(SDL_Surface* surface) const;
    };
    struct RendererFree {
        void operator()(SDL_Renderer* renderer) const;
    };

    std::filesystem::path out_;
    std::string lang_;
    uint64_t seed_;
    Ttf ttf_;
    std::unique_ptr<SDL_Surface, SurfaceFree> surface_;
    std::unique_ptr<SDL_Renderer, RendererFree> renderer_;
    SdlTextures textures_;
    TextCache texts_;
    SdlRenderer painter_;
    FakeFrameClock clock_;
    RecordingAudioOut audio_;
    SpriteStore sprites_;
    SoundBank sounds_;
    MemorySettingsStore store_;
    Random random_;
    SceneManager manager_;
    std::vector<DrawItem> items_;
};
