/*
 * Feeds one AppVisibility a run of SDL events and checks what each call reports: the new state
 * when the app goes to the background or comes back, and nothing when the state stays as it was.
 * The steps share that one object, so each expected value depends on the steps above it and their
 * order matters.
 */
#include "sdl/AppVisibility.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <optional>
#include <string>

namespace {

SDL_Event Window(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    return e;
}

SDL_Event App(SDL_EventType type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// A desktop game goes to the background when its window is minimised or hidden, not when another
// window takes the keyboard (alt-tab): that would show the welcome-back ad on every switch.
TEST(AppVisibilityTest, MinimiseAndHideAreTheBackgroundFocusIsNot) {
    struct Step {
        const char* what;
        SDL_Event event;
        // nullopt means the event changes nothing, false that the app has just gone to the
        // background, true that it has just come back.
        std::optional<bool> change;
    };
    // Shown and restored can both end the background: whichever comes first gives true, and the
    // other then gives nothing.
    const Step steps[] = {
        {"shown at start", Window(SDL_WINDOWEVENT_SHOWN), std::nullopt},
        {"focus lost (alt-tab away)", Window(SDL_WINDOWEVENT_FOCUS_LOST), std::nullopt},
        {"focus gained (alt-tab back)", Window(SDL_WINDOWEVENT_FOCUS_GAINED), std::nullopt},
        {"mouse leaves", Window(SDL_WINDOWEVENT_LEAVE), std::nullopt},
        {"minimised", Window(SDL_WINDOWEVENT_MINIMIZED), false},
        {"hidden as well", Window(SDL_WINDOWEVENT_HIDDEN), std::nullopt},
        {"focus gained while minimised", Window(SDL_WINDOWEVENT_FOCUS_GAINED), std::nullopt},
        {"shown", Window(SDL_WINDOWEVENT_SHOWN), true},
        {"restored", Window(SDL_WINDOWEVENT_RESTORED), std::nullopt},
        {"hidden", Window(SDL_WINDOWEVENT_HIDDEN), false},
        {"restored", Window(SDL_WINDOWEVENT_RESTORED), true},
        {"maximised", Window(SDL_WINDOWEVENT_MAXIMIZED), std::nullopt},
        {"phone: to the background", App(SDL_APP_WILLENTERBACKGROUND), false},
        {"phone: back", App(SDL_APP_DIDENTERFOREGROUND), true},
        {"a key", App(SDL_KEYDOWN), std::nullopt},
    };
    AppVisibility visibility;
    for (const Step& step : steps) {
        EXPECT_EQ(visibility.OnEvent(step.event), step.change) << step.what;
        // The stored state must already be the new one when OnEvent returns.
        if (step.change) {
            EXPECT_EQ(visibility.Foreground(), *step.change) << step.what;
        }
    }
}

}  // namespace
