#pragma once

#include "sdl/SdlApp.h"
#include "shell/AppOptions.h"

// The window's and the frame loop's share of the game's command line (the bonus preview reads the
// same options).
inline SdlApp::Settings BackendSettings(const AppOptions& options) {
    SdlApp::Settings settings;
    settings.width = options.width;
    settings.height = options.height;
    settings.fullscreen = options.fullscreen;
    settings.frames = options.frames;
    settings.screenshot = options.screenshot;
    settings.keys = options.keys;
    settings.logOnTerminal = options.verbose;
    return settings;
}
