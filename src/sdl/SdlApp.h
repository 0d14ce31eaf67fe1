#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "comfort/WindowPlacement.h"
#include "scene/DrawItem.h"
#include "scene/DrawSnapshot.h"
#include "sdl/AppVisibility.h"
#include "shell/AppOptions.h"

struct SDL_Renderer;
struct SDL_Window;
class FrameClock;
class SceneManager;
class SettingsStore;
class SoundLevels;
class SdlAudio;
class SdlGamepad;
class SdlRenderer;
class SdlTextures;
class SoundBank;
class SpriteStore;
class TextCache;

// The game's window and frame loop on SDL2: a resizable window (F11 fullscreen) showing the 1920 x 1080
// work area letterboxed, vsync, mouse and keys into the scene manager, minimising / restoring as app
// background / foreground, SDL_mixer sound, and the sprites and clips of one asset folder. A frame whose
// picture is the one on screen is not painted, and while nothing is due the loop sleeps until an event
// or the next routine wait.
class SdlApp {
  public:
    // What a run measured (shown with --verbose).
    struct Stats {
        double firstFrameMs = 0;             // from `started` to the first presented frame
        double cpuMsPerFrame = 0;            // process CPU time per frame after the first (all threads)
        double mainThreadCpuMsPerFrame = 0;  // of that, the frame loop's own thread
        double sceneCpuMsPerFrame = 0;       // of that, the scene frame and its draw list (no painting)
        double wallMsPerFrame = 0;
        int64_t peakResidentKb = 0;
        int32_t frames = 0;
        int32_t paintedFrames = 0;  // frames whose picture changed (the others were not presented)
    };

    // Opens the window and loads nothing yet. `started` is when the process began its work (main).
    SdlApp(const AppOptions& options, const std::filesystem::path& assetDir,
           std::chrono::steady_clock::time_point started);
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    // False when no window could be opened (logged); Run must not be called then.
    bool Ok() const { return manager_ != nullptr; }
    // Register scenes here before Run.
    SceneManager& Manager() { return *manager_; }
    // The player's sound levels, in front of the mixer.
    SoundLevels& Levels() { return *levels_; }
    // Puts the window where the last run left it (unless the command line chose a size or fullscreen)
    // and keeps its placement in `store` from now on. Counted runs (--frames) leave both alone.
    void RememberWindow(SettingsStore& store);

    // Loads `firstScene` and runs frames until the window closes, a scene asks to quit or the --frames
    // count is reached (then the --screenshot is written). Returns the process exit code.
    int Run(const std::string& firstScene);
    const Stats& LastStats() const { return stats_; }

  private:
    void PollEvents();
    void ToggleFullscreen();
    void UpdateScreenSize();
    void SaveWindow();
    void SetWindowIcon(const std::filesystem::path& file);
    // The usable areas of every display.
    static std::vector<ScreenArea> UsableAreas();
    // Where the window opens: the asked size centred on the first display and fitted to the displays.
    WindowPlacement AskedPlacement() const;
    WindowPlacement CurrentPlacement() const;
    // Minimised: sounds held, no frames (so no hand runs unseen) until the window comes back.
    void SetMinimised(bool minimised);
    bool WriteScreenshot(const std::filesystem::path& file);
    // After a new screen has made its pictures: frees the textures of every other picture.
    void ReleasePicturesOfOtherScreens(std::vector<int32_t> pictures);
    // Waits until `until` or the next event, whichever comes first.
    void WaitUntil(std::chrono::steady_clock::time_point until);

    AppOptions options_;
    std::chrono::steady_clock::time_point started_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
    bool closing_ = false;
    AppVisibility visibility_;
    DrawSnapshot painted_;
    bool minimised_ = false;
    SettingsStore* windowStore_ = nullptr;
    WindowPlacement savedWindow_;  // as last stored
    WindowedPlacement windowed_{WindowPlacement{}};
    std::unique_ptr<SdlTextures> textures_;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<SdlRenderer> painter_;
    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<SoundLevels> levels_;
    std::unique_ptr<SdlGamepad> gamepad_;
    std::unique_ptr<SpriteStore> sprites_;
    std::unique_ptr<SoundBank> sounds_;
    std::unique_ptr<FrameClock> clock_;
    std::unique_ptr<SceneManager> manager_;
    std::vector<DrawItem> items_;
    Stats stats_;
};
