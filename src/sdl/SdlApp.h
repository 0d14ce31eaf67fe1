#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/WindowPlacement.h"
#include "scene/DrawItem.h"
#include "scene/DrawSnapshot.h"
#include "scene/Key.h"
#include "sdl/AppVisibility.h"

struct SDL_Renderer;
struct SDL_Window;
class AudioOut;
class FrameClock;
class SceneManager;
class SettingsStore;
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
    // What the game asks of the window and the loop (the app reads it from its command line).
    struct Settings {
        // Window size in pixels; the default size is the one a remembered placement may replace.
        int32_t width = 1280;
        int32_t height = 720;
        bool fullscreen = false;
        // A counted run: this many frames of a fixed 1/60 s each, then quit (0: until the window closes).
        int32_t frames = 0;
        // Written from the last frame of a counted run (empty: none).
        std::filesystem::path screenshot;
        // (frame, key) presses of a counted run, in order.
        std::vector<std::pair<int32_t, Key>> keys;
        // The log is mirrored on the terminal already (a failed screenshot is then not printed twice).
        bool logOnTerminal = false;
        // The window's class on X11 and app id on Wayland: the desktop entry's id, so that docks and
        // task switchers match the window to its entry and icon (empty: SDL's default).
        std::string windowClass;
        // Made once the mixer is open and put in front of it: every sound of the scenes goes through it
        // (none: the scenes play straight into the mixer).
        std::function<std::unique_ptr<AudioOut>(AudioOut& mixer)> audioFront;
    };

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
    // Where the last frame's wall time went, in milliseconds (for a host that shows its figures).
    struct FrameParts {
        double events = 0;   // the window's events
        double scene = 0;    // the scenes' frame and their draw list
        double prepare = 0;  // pictures made for a new screen
        double draw = 0;     // the draw calls (nothing when the picture had not changed)
        double present = 0;
    };

    // Opens the window and loads nothing yet. `started` is when the process began its work (main).
    SdlApp(Settings settings, const std::filesystem::path& assetDir,
           std::chrono::steady_clock::time_point started);
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    // False when no window could be opened (logged); Run must not be called then.
    bool Ok() const { return manager_ != nullptr; }
    // Register scenes here before Run.
    SceneManager& Manager() { return *manager_; }
    // Puts the window where the last run left it (unless the settings chose a size other than the
    // default or fullscreen) and keeps its placement in `store` from now on. Counted runs leave both alone.
    void RememberWindow(SettingsStore& store);

    // Loads `firstScene` and runs frames until the window closes, a scene asks to quit or the --frames
    // count is reached (then the screenshot is written). Returns the process exit code.
    int Run(const std::string& firstScene);
    // Run in steps, for a host that drives the frames itself (the browser): Start, then Frame until it
    // answers false, then Finish (its exit code).
    void Start(const std::string& firstScene);
    bool Frame();
    int Finish();
    // Indexes one more asset folder (one that arrived after the start), beside the first.
    void AddAssets(const std::filesystem::path& dir);
    const Stats& LastStats() const { return stats_; }
    const FrameParts& LastFrameParts() const { return parts_; }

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
    // Paces an interactive run between frames (60 a second, sleeping while nothing is due).
    void WaitForNextFrame();
    // Blocks until the window comes back and answers true; where the host drives the frames, it
    // answers false at once (this frame is skipped).
    bool WaitWhileMinimised();

    // Where a run is between frames.
    struct RunState {
        int32_t frame = 0;
        int exitCode = 0;
        double cpuAfterFirst = 0;
        double threadCpuAfterFirst = 0;
        double sceneCpu = 0;
        std::chrono::steady_clock::time_point wallAfterFirst;
        std::chrono::steady_clock::time_point nextFrame;
        std::string preparedScene;
        int32_t prepareFrames = 0;
        bool releaseAfterPrepare = false;  // a screen was left: its pictures go once the new one is made
        bool painted = false;
        bool resumed = false;  // back from minimised: the clock skips the time away
    };

    Settings settings_;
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
    std::unique_ptr<AudioOut> audioFront_;
    // Where the scenes' sounds go: the front, or the mixer itself.
    AudioOut* sceneAudio_ = nullptr;
    std::unique_ptr<SdlGamepad> gamepad_;
    std::unique_ptr<SpriteStore> sprites_;
    std::unique_ptr<SoundBank> sounds_;
    std::unique_ptr<FrameClock> clock_;
    std::unique_ptr<SceneManager> manager_;
    std::vector<DrawItem> items_;
    Stats stats_;
    FrameParts parts_;
    RunState run_;
};
