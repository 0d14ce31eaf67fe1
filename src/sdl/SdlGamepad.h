#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "scene/Key.h"

struct _SDL_GameController;
union SDL_Event;

// Game controllers through SDL's game-controller layer: every pad plugged in (also while the game
// runs) is opened, and its buttons become the keys of the bar: A the main button, X / Y / the
// shoulders the other four, B back to the menu, Start autoplay.
class SdlGamepad {
  public:
    SdlGamepad();
    ~SdlGamepad();
    SdlGamepad(const SdlGamepad&) = delete;
    SdlGamepad& operator=(const SdlGamepad&) = delete;

    // The key a controller button (SDL_GameControllerButton) stands for.
    static std::optional<Key> KeyFor(int32_t button);
    // Opens and closes pads on hot-plug events; returns the key of a button press, if any.
    std::optional<Key> Handle(const SDL_Event& event);
    int32_t Connected() const { return static_cast<int32_t>(pads_.size()); }

  private:
    void Open(int32_t deviceIndex);
    bool ok_ = false;
    std::map<int32_t, _SDL_GameController*> pads_;  // by joystick instance id
};
