#include "web/WebPage.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "platform/Browser.h"
#include "scene/SceneManager.h"
#include "sdl/SdlApp.h"

// clang-format off
EM_JS(int, reelhouse_open_tab, (const char* address), {
    // With "noopener" the browser answers null even when it opened the tab: a refused pop-up says nothing.
    window.open(UTF8ToString(address), "_blank", "noopener");
    return 1;
});

EM_JS(void, reelhouse_frame_done, (double at, double ms, double events, double scene, double prepare,
                                   double draw, double present), {
    // The page keeps the last frames for its figures: when each began (performance.now()), its time on
    // the main thread and where that went, in milliseconds.
    var page = Module["page"] || (Module["page"] = {frames: []});
    page.frames.push({at: at, ms: ms, events: events, scene: scene, prepare: prepare, draw: draw, present: present});
    if (page.frames.length > 600) page.frames.shift();
    if (!page.firstFrameDone) {
        page.firstFrameDone = true;
        if (Module["onFirstFrame"]) Module["onFirstFrame"]();
    }
});

EM_JS(void, reelhouse_scene_shown, (const char* name), {
    Module["page"].scene = UTF8ToString(name);
});

EM_JS(void, reelhouse_screen_covered, (int covered), {
    Module["page"].covered = covered != 0;
    if (Module["onScreenCovered"]) Module["onScreenCovered"](covered != 0);
});

EM_JS(void, reelhouse_game_started, (), {
    if (Module["onGameStarted"]) Module["onGameStarted"]();
});
// clang-format on

namespace {
SdlApp* g_app = nullptr;
std::string g_scene;
std::function<bool()> g_screenCovered;
bool g_covered = false;

void Step(void*) {
    const double start = emscripten_get_now();
    const bool more = g_app->Frame();
    const SdlApp::FrameParts& parts = g_app->LastFrameParts();
    reelhouse_frame_done(start, emscripten_get_now() - start, parts.events, parts.scene, parts.prepare,
                         parts.draw, parts.present);
    // The page shows which screen is up (for its tests and figures).
    if (g_app->Manager().CurrentScene() != g_scene) {
        g_scene = g_app->Manager().CurrentScene();
        reelhouse_scene_shown(g_scene.c_str());
    }
    if (const bool covered = g_screenCovered(); covered != g_covered) {
        g_covered = covered;
        reelhouse_screen_covered(covered ? 1 : 0);
    }
    if (!more) {
        g_app->Finish();
        emscripten_cancel_main_loop();
    }
}
}  // namespace

// The page calls this when the tables' package is on the file system under `dir`.
extern "C" EMSCRIPTEN_KEEPALIVE void reelhouse_assets_arrived(const char* dir) {
    if (g_app) g_app->AddAssets(dir);
}

void WebPage::Install() {
    Browser::opener = [](const std::string& address) { return reelhouse_open_tab(address.c_str()) != 0; };
}

void WebPage::Run(SdlApp& app, const std::string& firstScene, std::function<bool()> screenCovered) {
    g_app = &app;
    g_screenCovered = std::move(screenCovered);
    app.Start(firstScene);
    reelhouse_game_started();
    // 0 frames a second: one frame per animation frame of the browser.
    emscripten_set_main_loop_arg(Step, nullptr, 0, 1);
    std::abort();  // not reached: the call above hands the thread to the browser
}
