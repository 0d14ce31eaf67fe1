/*
 * Reduces window and app events to changes between foreground and background. OnEvent picks the
 * state an event implies and Set reports it only if it differs from the stored one, so a caller
 * can act on each result without filtering repeats.
 */
#include "sdl/AppVisibility.h"

#include <SDL.h>

std::optional<bool> AppVisibility::Set(bool foreground) {
    // Restoring a window may send both SHOWN and RESTORED; only the first gets through.
    if (foreground == foreground_) return std::nullopt;
    foreground_ = foreground;
    return foreground;
}

std::optional<bool> AppVisibility::OnEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    return Set(false);
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    return Set(true);
                default:
                    return std::nullopt;
            }
        case SDL_APP_WILLENTERBACKGROUND:
            return Set(false);
        case SDL_APP_DIDENTERFOREGROUND:
            return Set(true);
        default:
            return std::nullopt;
    }
}
