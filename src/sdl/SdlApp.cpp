/*
 * Builds the SDL window, renderer and game services, then turns SDL events into queued input and
 * scene draw lists into presented frames. Each pass of Frame polls events, ticks the scene
 * manager, makes pictures for a newly entered scene, and paints if the draw list differs from the
 * picture on screen. WaitForNextFrame then sleeps until the next frame or an event. The steps
 * share run_ (pacing, scene preparation, exit code), painted_ (what the screen shows) and
 * minimised_. The constructor must have reached the scene manager (Ok) before Start, Frame and
 * Finish are called, in that order.
 */
#include "sdl/SdlApp.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>

#include "platform/Log.h"
#include "scene/AssetFolder.h"
#include "scene/FakeFrameClock.h"
#include "scene/SceneManager.h"
#include "scene/SoundBank.h"
#include "scene/SpriteStore.h"
#include "scene/SteadyFrameClock.h"
#include "sdl/FontLocator.h"
#include "sdl/Letterbox.h"
#include "sdl/SdlAudio.h"
#include "sdl/SdlGamepad.h"
#include "sdl/SdlKeys.h"
#include "sdl/SdlRenderer.h"
#include "sdl/SdlTextures.h"
#include "sdl/TextCache.h"

namespace {
// The absolute value has no use here; callers subtract two readings of the same clock. The default
// counts every thread of the process, while CLOCK_THREAD_CPUTIME_ID counts just the calling
// thread.
double CpuSeconds(clockid_t clock = CLOCK_PROCESS_CPUTIME_ID) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Milliseconds of wall time since the last call (or since it was made).
class Lap {
  public:
    // Reading the clock once for both the result and the new start leaves no gap between laps, so
    // successive calls split a frame's time into adjoining parts.
    double Next() {
        const auto now = std::chrono::steady_clock::now();
        const double ms = std::chrono::duration<double, std::milli>(now - last_).count();
        last_ = now;
        return ms;
    }

  private:
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

// Reads the kernel's high-water mark for resident memory. After the six characters of "VmHWM:",
// stoll skips the padding and stops at the unit, so "VmHWM:   20480 kB" gives 20480. Where /proc
// is absent the stream fails to open, the loop never runs and the answer is 0.
int64_t PeakResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stoll(line.substr(6));
    return 0;
}

// Maps by key symbol and ignores modifiers, so callers must pick out chords first. On false, `key`
// is left untouched and must not be read.
bool ToKey(SDL_Keycode code, Key& key) {
    switch (code) {
        case SDLK_SPACE:
            key = Key::Space;
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            key = Key::Enter;
            return true;
        case SDLK_1:
        case SDLK_KP_1:
            key = Key::Digit1;
            return true;
        case SDLK_2:
        case SDLK_KP_2:
            key = Key::Digit2;
            return true;
        case SDLK_3:
        case SDLK_KP_3:
            key = Key::Digit3;
            return true;
        case SDLK_4:
        case SDLK_KP_4:
            key = Key::Digit4;
            return true;
        case SDLK_5:
        case SDLK_KP_5:
            key = Key::Digit5;
            return true;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            key = Key::Escape;
            return true;
        case SDLK_LEFT:
            key = Key::Left;
            return true;
        case SDLK_RIGHT:
            key = Key::Right;
            return true;
        case SDLK_m:
            key = Key::M;
            return true;
        case SDLK_F2:
            key = Key::F2;
            return true;
        case SDLK_a:
            key = Key::A;
            return true;
        case SDLK_q:
            key = Key::Q;
            return true;
        case SDLK_s:
            key = Key::S;
            return true;
        default:
            return false;
    }
}
}  // namespace

// Each failure that leaves the game without video, a window or a renderer returns early, with
// manager_ still null; that is what Ok() tests. A missing icon, font or text library is logged and
// start-up goes on.
SdlApp::SdlApp(Settings settings, const std::filesystem::path& assetDir,
               std::chrono::steady_clock::time_point started)
    : settings_(std::move(settings)), started_(started) {
    // SDL reads this hint when a texture is created, so it has to be set before the first one is
    // made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The window's class (X11) and app id (Wayland), unless the player set them; SDL reads them when
    // the window is made.
    if (!settings_.windowClass.empty()) {
        // The final 0 means "do not overwrite": a value already in the environment stays.
        SDL_setenv("SDL_VIDEO_X11_WMCLASS", settings_.windowClass.c_str(), 0);
        SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", settings_.windowClass.c_str(), 0);
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Write(std::string("No video: ") + SDL_GetError());
        return;
    }
    // Nothing follows the pointer: motion would only wake the idle loop.
    SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
    SDL_EventState(SDL_FINGERMOTION, SDL_IGNORE);
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (settings_.fullscreen ? static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP) : 0u);
    const WindowPlacement asked = AskedPlacement();
    window_ = SDL_CreateWindow("Reelhouse", asked.x, asked.y, asked.width, asked.height, flags);
    if (!window_) {
        Log::Write(std::string("No window: ") + SDL_GetError());
        return;
    }
    IMG_Init(IMG_INIT_PNG);
    SetWindowIcon(assetDir / "icon.png");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    vsync_ = renderer_ != nullptr;
    // The software renderer is the fallback when no accelerated one with vsync can be had; it is
    // asked for without vsync.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Log::Write(std::string("No renderer: ") + SDL_GetError());
        return;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    // Takes what the renderer reports rather than what was requested, because WaitForNextFrame
    // relies on this flag to know whether a present has already waited.
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    Log::Write(std::string("Renderer: ") + info.name + (vsync_ ? ", vsync" : ", no vsync"));
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    std::filesystem::path regular;
    std::filesystem::path bold;
    // Without SDL_ttf both font paths stay empty, and the text cache is still built with them so
    // that the painter has one to refer to.
    if (TTF_Init() != 0) {
        Log::Write(std::string("No text drawing: ") + TTF_GetError());
    } else {
        const auto fonts = FontLocator::Find({assetDir / "fonts"});
        regular = fonts.regular;
        bold = fonts.bold;
        if (regular.empty()) Log::Write("No font found; texts are not drawn (install fonts-dejavu-core)");
    }
    textures_ = std::make_unique<SdlTextures>(renderer_);
    texts_ = std::make_unique<TextCache>(renderer_, regular, bold);
    painter_ = std::make_unique<SdlRenderer>(renderer_, *textures_, *texts_);
    audio_ = std::make_unique<SdlAudio>();
    if (settings_.audioFront) audioFront_ = settings_.audioFront(*audio_);
    // A plain pointer, not an owner: audioFront_ or audio_ owns the object. It must be set before
    // the sound bank and the scene manager, which are both given it by reference.
    sceneAudio_ = audioFront_ ? audioFront_.get() : audio_.get();
    gamepad_ = std::make_unique<SdlGamepad>();
    sprites_ = std::make_unique<SpriteStore>(*textures_);
    sounds_ = std::make_unique<SoundBank>(*sceneAudio_);
    AddAssets(assetDir);
    // A fixed frame length makes counted runs (screenshots, smoke tests) the same every time.
    if (settings_.frames > 0) {
        // Every frame counts as 1/60 s however long it really took, so 120 frames are two seconds
        // of game time on a fast or slow machine.
        clock_ = std::make_unique<FakeFrameClock>(1.0f / 60.0f);
    } else {
        clock_ = std::make_unique<SteadyFrameClock>();
    }
    // Made last because it is given references to the clock, sprites, sounds and audio. From here
    // on Ok() answers true, and UpdateScreenSize has a manager to talk to.
    manager_ = std::make_unique<SceneManager>(*clock_, *sprites_, *sounds_, *sceneAudio_);
    UpdateScreenSize();
}

// Takes things down in the reverse order of use: the manager before the stores it refers to, the
// audio front before the mixer it was built on, and textures before the renderer that made them.
// The clock is left to member destruction, which comes after this body, so it outlives the
// manager. After a failed start the resets meet null pointers and do nothing.
SdlApp::~SdlApp() {
    manager_.reset();
    sounds_.reset();
    sprites_.reset();
    gamepad_.reset();
    audioFront_.reset();
    audio_.reset();
    painter_.reset();
    texts_.reset();
    textures_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (TTF_WasInit()) TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

// Needs sprites_ and sounds_, so the constructor calls it after making both. The counts logged are
// those of this folder alone.
void SdlApp::AddAssets(const std::filesystem::path& dir) {
    const AssetFolder folder = AssetFolder::Scan(dir);
    sprites_->Index(folder);
    sounds_->Index(folder);
    Log::Write("Assets: " + dir.string() + " (" + std::to_string(folder.Sprites().size()) + " sprites, " +
               std::to_string(folder.Sounds().size()) + " sounds)");
}

// Uses the renderer's output size in pixels, not the window size in points; the two differ on a
// high-DPI display.
void SdlApp::UpdateScreenSize() {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    manager_->SetScreenSize(w, h);
}

void SdlApp::SetWindowIcon(const std::filesystem::path& file) {
    SDL_Surface* icon = IMG_Load(file.c_str());
    if (!icon) {
        Log::Write("No window icon: " + file.string() + " (" + IMG_GetError() + ")");
        return;
    }
    // SDL makes its own copy of the icon, so the surface can be freed straight after.
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

std::vector<ScreenArea> SdlApp::UsableAreas() {
    std::vector<ScreenArea> areas;
    // On an error SDL gives a negative count, so the loop does not run and the list is empty.
    // Displays whose bounds can't be read or are empty are left out, so positions in the list need
    // not match SDL's display numbers.
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r{};
        if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0)
            areas.push_back({r.x, r.y, r.w, r.h});
    }
    return areas;
}

WindowPlacement SdlApp::AskedPlacement() const {
    WindowPlacement asked{static_cast<int32_t>(SDL_WINDOWPOS_CENTERED),
                          static_cast<int32_t>(SDL_WINDOWPOS_CENTERED), settings_.width, settings_.height,
                          false};
    // Counted runs keep the asked size whatever the screen: their screenshots match on every machine.
    const auto areas = UsableAreas();
    // With no known display there is nothing to centre on, so SDL's own "centred" position values
    // are handed back.
    if (settings_.frames > 0 || areas.empty()) return asked;
    // The area's origin is added because it may not be 0,0 (a panel, or a display placed beside
    // another). A 1280 x 720 window in a 1920 x 1040 area at 0,40 goes to x = 320, y = 40 + 160 =
    // 200. This may fall outside the area when the window is larger, which the fitting below deals
    // with.
    asked.x = areas.front().x + (areas.front().width - asked.width) / 2;
    asked.y = areas.front().y + (areas.front().height - asked.height) / 2;
    return asked.FittedTo(areas);
}

WindowPlacement SdlApp::CurrentPlacement() const {
    WindowPlacement now;
    SDL_GetWindowPosition(window_, &now.x, &now.y);
    SDL_GetWindowSize(window_, &now.width, &now.height);
    // The desktop fullscreen constant includes the plain fullscreen bit, so either kind of
    // fullscreen gives a non-zero result.
    now.fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    return now;
}

// The mode is read once before the switch, and that value decides every later step. The output
// size changes with the mode, so the scene manager is told and the next frame is painted even if
// its draw list is the same. The second save records the mode just entered.
void SdlApp::ToggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (!full) SaveWindow();  // the windowed placement to come back to
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    const WindowPlacement& windowed = windowed_.Stored();
    if (full && windowed.Known()) {
        // Back to the window's own size and place rather than whatever the window manager restores.
        SDL_SetWindowSize(window_, windowed.width, windowed.height);
        SDL_SetWindowPosition(window_, windowed.x, windowed.y);
    }
    UpdateScreenSize();
    painted_.Invalidate();
    SaveWindow();
}

void SdlApp::RememberWindow(SettingsStore& store) {
    // Returning before windowStore_ is set also turns SaveWindow off for the whole counted run, as
    // it does nothing without a store.
    if (!window_ || settings_.frames > 0) return;
    windowStore_ = &store;
    // Kept as loaded, not as fitted, so that SaveWindow compares with what the store really holds
    // and writes a placement that had to be moved.
    savedWindow_ = WindowPlacement::Load(store);
    const WindowPlacement fitted = savedWindow_.FittedTo(UsableAreas());
    // A size or fullscreen asked for wins over the last run's.
    const Settings defaults;
    // The test is on values: asking for exactly 1280 x 720 in a window looks the same as asking
    // for nothing, and the stored placement is then used.
    const bool defaultSize =
        settings_.width == defaults.width && settings_.height == defaults.height && !settings_.fullscreen;
    const bool restore = defaultSize && savedWindow_.Known();
    windowed_ = WindowedPlacement(restore ? fitted : CurrentPlacement());
    if (!restore) return;
    // Size and place are set before going fullscreen, so the window has its windowed geometry to
    // return to.
    SDL_SetWindowSize(window_, fitted.width, fitted.height);
    SDL_SetWindowPosition(window_, fitted.x, fitted.y);
    if (fitted.fullscreen) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    UpdateScreenSize();
}

void SdlApp::SaveWindow() {
    if (!windowStore_ || !window_) return;
    const Uint32 flags = SDL_GetWindowFlags(window_);
    // A minimised window has no placement worth keeping, so the last one stands.
    if ((flags & SDL_WINDOW_MINIMIZED) != 0) return;
    windowed_.Observe(CurrentPlacement(), (flags & SDL_WINDOW_MAXIMIZED) != 0);
    const WindowPlacement& keep = windowed_.Stored();
    // Moving or resizing brings a stream of events; a placement equal to the last one stored is
    // not written again.
    if (!keep.Known() || keep == savedWindow_) return;
    keep.Save(*windowStore_);
    savedWindow_ = keep;
}

void SdlApp::SetMinimised(bool minimised) {
    // Several window events can report the same change, such as restored and then maximised.
    // Acting on real changes alone keeps the pause calls and log lines paired.
    if (minimised == minimised_) return;
    minimised_ = minimised;
    sceneAudio_->SetPaused(minimised);
    Log::Write(minimised ? "Minimised: paused" : "Restored: going on");
}

// Empties the queue before the scene manager's Tick. Input is queued on the manager rather than
// acted on here, while window matters are handled on the spot. It is also called from
// WaitWhileMinimised, where it is what notices the window coming back.
void SdlApp::PollEvents() {
    SDL_Event e;
    int winW = 1;
    int winH = 1;
    int outW = 1;
    int outH = 1;
    SDL_GetWindowSize(window_, &winW, &winH);
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    const Letterbox box(outW, outH);
    // Mouse positions come in window points; the output may have more pixels (high DPI).
    auto toWork = [&](int x, int y) {
        // Scales points to pixels, then undoes the letterbox. With a 1280 x 720 window and a 2560
        // x 1440 output, a click at 640,360 becomes pixel 1280,720, the centre, which is work-area
        // 0,0. The max keeps a zero-sized window from causing a division by zero.
        return box.ToWork(
            static_cast<float>(x) * static_cast<float>(outW) / static_cast<float>(std::max(1, winW)),
            static_cast<float>(y) * static_cast<float>(outH) / static_cast<float>(std::max(1, winH)));
    };
    while (SDL_PollEvent(&e)) {
        // Looks at the event without consuming it; the switch below still handles the same event.
        if (const auto foreground = visibility_.OnEvent(e)) manager_->QueueFocus(*foreground);
        switch (e.type) {
            case SDL_QUIT:
                // Does not leave at once: the frame in progress runs to its end and then counts as
                // the last. It also ends the wait of a minimised window.
                closing_ = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    manager_->QueuePointerDown(toWork(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    manager_->QueuePointerUp(toWork(e.button.x, e.button.y));
                break;
            case SDL_KEYDOWN: {
                // A held key counts as one press; otherwise holding F11 would flip fullscreen back
                // and forth.
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_F11) {
                    ToggleFullscreen();
                    break;
                }
                // Tested before ToKey, which ignores modifiers and could pass a chord's letter to
                // the scene as a plain key. Quitting this way goes through the scene manager, and
                // Frame sees it by QuitRequested.
                if (SdlKeys::IsQuitChord(e.key.keysym.sym, e.key.keysym.mod)) {
                    manager_->QueueKey(Key::Quit);
                    break;
                }
                Key key;
                if (ToKey(e.key.keysym.sym, key)) manager_->QueueKey(key);
                break;
            }
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) SetMinimised(true);
#ifdef __EMSCRIPTEN__
                // A page has no minimise: hidden (another tab, the phone's home screen) is the same.
                if (e.window.event == SDL_WINDOWEVENT_HIDDEN) SetMinimised(true);
                if (e.window.event == SDL_WINDOWEVENT_SHOWN) SetMinimised(false);
#endif
                // A minimised window may come back maximised, so that event also ends the pause.
                if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                    SetMinimised(false);
                if (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    SaveWindow();
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
                // The window's contents may be lost: paint the next frame whatever it shows.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                    painted_.Invalidate();
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                painted_.Invalidate();
                break;
            default:
                // Whatever the cases above don't take is offered to the gamepad; a press it
                // recognises joins the same key queue as the keyboard.
                if (auto pad = gamepad_->Handle(e)) manager_->QueueKey(*pad);
                break;
        }
    }
}

// Reads the back buffer, so it must run after the draw and before the present. `problem` doubles
// as the result: empty means the file was written.
bool SdlApp::WriteScreenshot(const std::filesystem::path& file) {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    std::string problem;
    // Surface and read-back use the same 32-bit format, so the pixels land in the surface without
    // a conversion here.
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!shot) {
        problem = SDL_GetError();
    } else if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, shot->pixels,
                                    shot->pitch) != 0) {
        problem = SDL_GetError();
    } else {
        // The folder must be there already: a screenshot never creates one.
        errno = 0;
        if (IMG_SavePNG(shot, file.c_str()) != 0) {
            // Copied at once, because the calls and string building that follow may change errno.
            const int saved = errno;
            problem = SDL_GetError();
            if (saved != 0) problem += std::string(": ") + std::strerror(saved);
        }
    }
    // Freeing a null surface does nothing, so the path where none could be made may pass through
    // here too.
    SDL_FreeSurface(shot);
    if (problem.empty()) return true;
    const std::string line = "Screenshot could not be written: " + file.string() + " (" + problem + ")";
    Log::Write(line);
    // The reason goes to the terminal even without --verbose (which already mirrors the log there).
    if (!settings_.logOnTerminal) std::fprintf(stderr, "reelhouse: %s\n", line.c_str());
    return false;
}

void SdlApp::WaitUntil(std::chrono::steady_clock::time_point until) {
    // Rounds up to whole milliseconds: with 0.4 ms left, rounding down would give a wait of 0 and
    // the frame would start early.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    // A deadline already past must not reach SDL, which takes a timeout of -1 as "wait for ever".
    if (left.count() <= 0) return;
    // With a null event pointer SDL leaves the event in the queue, where the next PollEvents finds
    // it.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count()));
}

bool SdlApp::WaitWhileMinimised() {
#ifdef __EMSCRIPTEN__
    // The browser runs no frames for a hidden page; the frame after it comes back starts afresh.
    run_.resumed = true;
    return false;
#else
    while (minimised_ && !closing_) {
        // Wakes on an event or after a quarter of a second. The event stays queued, and PollEvents
        // then clears minimised_ or sets closing_, which ends the loop.
        SDL_WaitEventTimeout(nullptr, 250);
        PollEvents();
    }
    run_.resumed = true;
    return true;
#endif
}

// Works on its own copy of the list, adding the textures of the sprites in items_. It must
// therefore run after CollectDrawItems and before the draw, so that nothing about to be painted is
// freed.
void SdlApp::ReleasePicturesOfOtherScreens(std::vector<int32_t> pictures) {
    // What the screen holds and what it drew stay; the screen left behind (a table with its bonus
    // screens) lets its pictures go, to be made again when it is entered again.
    for (const DrawItem& item : items_)
        if (item.kind == DrawItem::Kind::Sprite && !item.sprite.Empty())
            pictures.push_back(item.sprite.texture);
    const int64_t freed = textures_->ReleaseAllBut(std::move(pictures));
    // Adding half a megabyte before the shift rounds to the nearest one: 1.5 MB is 1572864 bytes,
    // plus 524288 makes 2097152, which prints as 2.
    if (freed > 0)
        Log::Write("Pictures of the screen left released: " + std::to_string((freed + (1 << 19)) >> 20) +
                   " MB");
}

int SdlApp::Run(const std::string& firstScene) {
    Start(firstScene);
    while (Frame())
        WaitForNextFrame();
    return Finish();
}

void SdlApp::Start(const std::string& firstScene) {
    // Loaded before the run state is reset, so the load does not count against the first frame's
    // deadline.
    manager_->LoadScene(firstScene);
    run_ = RunState{};
    run_.wallAfterFirst = std::chrono::steady_clock::now();
    run_.nextFrame = run_.wallAfterFirst;
}

bool SdlApp::Frame() {
    // Frames count from 1, so a key listed for frame 1 is pressed in the very first one.
    const int32_t frame = ++run_.frame;
    Lap lap;
    // Cleared each time, so a frame that isn't painted reports 0 for draw and present rather than
    // the figures of an earlier one.
    parts_ = {};
    PollEvents();
    parts_.events = lap.Next();
    for (const auto& [at, key] : settings_.keys)
        if (at == frame) manager_->QueueKey(key);
    // Counted runs carry on while minimised. When the host drives the frames the wait answers
    // false: the count is put back, as no frame was run, and true tells the host to call again.
    // Otherwise the wait has blocked until the window returned or closed, and this frame goes on.
    if (minimised_ && settings_.frames == 0 && !WaitWhileMinimised()) {
        --run_.frame;
        return true;
    }
    if (run_.resumed) {
        run_.resumed = false;
        // The result is dropped on purpose: reading the clock uses up the time away, so Tick
        // starts from now instead of taking one huge step.
        clock_->FrameTime();  // the time spent minimised is not game time
        run_.nextFrame = std::chrono::steady_clock::now();
    }
    const double sceneStart = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    manager_->Tick();
    manager_->CollectDrawItems(items_);
    // The first frame is left out, in line with the averages in Finish, which divide by the frames
    // after it.
    if (frame > 1) run_.sceneCpu += CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - sceneStart;
    parts_.scene = lap.Next();
    // Must be read before preparedScene is overwritten. It is false for the first scene of a run,
    // when there is no earlier screen to release.
    const bool leaving = !run_.preparedScene.empty();
    if (manager_->CurrentScene() != run_.preparedScene) {
        run_.preparedScene = manager_->CurrentScene();
        run_.prepareFrames = 2;  // a load at the end of a frame starts its components in the next one
        run_.releaseAfterPrepare = leaving;
    }
    if (run_.prepareFrames > 0) {
        // A new screen: every picture it holds, shown now or later (spin strips, help pages), is
        // made at once, so that nothing is decoded in the middle of an animation.
        --run_.prepareFrames;
        std::vector<int32_t> pictures;
        manager_->CollectTextures(pictures);
        textures_->Prepare(pictures);
        // Release waits for the second pass. If the scene changes at frame 10, the counter goes
        // from 2 to 1 there and to 0 at frame 11, when the new components have started and their
        // pictures are in the list. Releasing at frame 10 could drop pictures they are about to
        // ask for.
        if (run_.prepareFrames == 0 && run_.releaseAfterPrepare)
            ReleasePicturesOfOtherScreens(std::move(pictures));
    }
    parts_.prepare = lap.Next();
    const bool last =
        closing_ || manager_->QuitRequested() || (settings_.frames > 0 && frame >= settings_.frames);
    // A still picture is left on screen as it is. The last frame of a counted run is always painted:
    // after a present the back buffer holds nothing to take a screenshot of.
    run_.painted = painted_.Changed(items_) || (last && settings_.frames > 0);
    // A skipped frame makes no present and so gets no vsync wait; WaitForNextFrame reads
    // run_.painted to make up for that.
    if (run_.painted) {
        ++stats_.paintedFrames;
        painter_->Draw(items_);
        // Taken before the screenshot and the read-back, so their time is counted under present,
        // not draw.
        parts_.draw = lap.Next();
        if (last && !settings_.screenshot.empty() && !WriteScreenshot(settings_.screenshot))
            run_.exitCode = 1;
        if (settings_.frames > 0) {
            // Unpaced runs wait for each frame to be painted: otherwise a GL driver queues frame
            // after frame, and memory grows with the frame count.
            SDL_Rect one{0, 0, 1, 1};
            Uint32 pixel = 0;
            // The pixel's value is never used; reading it back is what makes the driver finish.
            // The 4 is the row length in bytes of one 32-bit pixel.
            SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        }
        SDL_RenderPresent(renderer_);
        parts_.present = lap.Next();
    }
    if (frame == 1) {
        stats_.firstFrameMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started_).count();
        // Starting points for Finish, taken once start-up and the first scene's opening work are
        // over, so that they don't weigh on the per-frame averages.
        run_.cpuAfterFirst = CpuSeconds();
        run_.threadCpuAfterFirst = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        run_.wallAfterFirst = std::chrono::steady_clock::now();
    }
    stats_.frames = frame;
    return !last;
}

void SdlApp::WaitForNextFrame() {
    // Interactive runs keep to 60 frames a second. A present with vsync already waited; the loose
    // 240 Hz cap only stops a driver that claims vsync and never waits (offscreen) from spinning. When
    // nothing is due for a while (no input, nothing animating, routines waiting on time), the loop
    // sleeps until then; an event wakes it at once.
    if (settings_.frames != 0) return;
    const auto framePeriod = std::chrono::microseconds(16667);
    const auto fastPeriod = std::chrono::microseconds(4167);
    const auto now = std::chrono::steady_clock::now();
    // Steps from the previous deadline, not from now, so small delays don't add up. An unpainted
    // frame gets the full period even with vsync, since no present has waited for it.
    run_.nextFrame += run_.painted && vsync_ ? fastPeriod : framePeriod;
    // Missed frames are dropped, not caught up: with a deadline of 100 ms and the time now 130,
    // the next would be 116.7 and is moved to 130.
    if (run_.nextFrame < now) run_.nextFrame = now;
    const auto idle = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(manager_->NextFrameIn()));
    // The later of the two wins: a short idle time can't push the rate above the cap, and a long
    // one stretches the sleep.
    const auto until = std::max(run_.nextFrame, now + idle);
    WaitUntil(until);
    // Moves the base on after a long sleep. With a deadline at 10 ms, sleep planned to 500 and an
    // event at 200, the base becomes 200, so the next period counts from the wake-up. Sleeping
    // past 500 still gives 500, which keeps the overshoot out of the schedule. An event at 4
    // leaves it at 10, so early wake-ups don't raise the average rate.
    run_.nextFrame = std::max(run_.nextFrame, std::min(until, std::chrono::steady_clock::now()));
}

int SdlApp::Finish() {
    // A run of a single frame has nothing to average; the test avoids dividing by zero and leaves
    // those figures at 0.
    if (stats_.frames > 1) {
        const double n = stats_.frames - 1;
        stats_.cpuMsPerFrame = (CpuSeconds() - run_.cpuAfterFirst) * 1000.0 / n;
        stats_.sceneCpuMsPerFrame = run_.sceneCpu * 1000.0 / n;
        stats_.mainThreadCpuMsPerFrame =
            (CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - run_.threadCpuAfterFirst) * 1000.0 / n;
        // Unlike the CPU figures, this includes the time asleep between frames and any time spent
        // minimised.
        stats_.wallMsPerFrame =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - run_.wallAfterFirst)
                .count() /
            n;
    }
    stats_.peakResidentKb = PeakResidentKb();
    char line[320];
    std::snprintf(
        line, sizeof line,
        "First frame after %.1f ms; %d frames (%d painted), per frame %.2f ms CPU (%.2f ms on the main "
        "thread, %.3f ms in the scene), %.2f ms wall; peak resident %.1f MB; %d of %d pictures made "
        "(%.1f MB)",
        stats_.firstFrameMs, stats_.frames, stats_.paintedFrames, stats_.cpuMsPerFrame,
        stats_.mainThreadCpuMsPerFrame, stats_.sceneCpuMsPerFrame, stats_.wallMsPerFrame,
        static_cast<double>(stats_.peakResidentKb) / 1024.0, textures_->LiveCount(), textures_->KnownCount(),
        static_cast<double>(textures_->LiveBytes()) / (1024.0 * 1024.0));
    Log::Write(line);
    // 0 unless a screenshot could not be written, which makes it 1.
    return run_.exitCode;
}
