/*
 * Keeps SDL game controllers open while they are plugged in and translates their button presses
 * into Key values. The constructor opens the pads already present; Handle then takes SDL events,
 * opening and closing pads as they come and go and passing presses to KeyFor. pads_ is keyed by
 * instance id, because a device index can change when other pads are added or removed.
 */
#include "sdl/SdlGamepad.h"

#include <SDL.h>

#include <string>

#include "platform/Log.h"

SdlGamepad::SdlGamepad() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Write(std::string("No game controllers: ") + SDL_GetError());
        return;
    }
    ok_ = true;
    // Pads present at start arrive as device-added events too; opening them here as well is harmless
    // (the second open finds the pad by its instance id).
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        Open(i);
}

SdlGamepad::~SdlGamepad() {
    // Pads are closed while the subsystem still runs. If its start failed, Open added none and the
    // map is empty.
    for (auto& [id, pad] : pads_)
        SDL_GameControllerClose(pad);
    if (ok_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::optional<Key> SdlGamepad::KeyFor(int32_t button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return Key::Space;
        case SDL_CONTROLLER_BUTTON_X:
            return Key::Digit1;
        case SDL_CONTROLLER_BUTTON_Y:
            return Key::Digit2;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return Key::Digit3;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return Key::Digit4;
        case SDL_CONTROLLER_BUTTON_B:
            return Key::Escape;
        case SDL_CONTROLLER_BUTTON_START:
            return Key::A;
        default:
            return std::nullopt;
    }
}

void SdlGamepad::Open(int32_t deviceIndex) {
    // Joysticks for which SDL has no controller mapping are skipped here.
    if (!ok_ || !SDL_IsGameController(deviceIndex)) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (pads_.contains(id)) return;
    if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex)) {
        pads_[id] = pad;
        const char* name = SDL_GameControllerName(pad);
        Log::Write(std::string("Game controller connected: ") + (name ? name : "unnamed"));
    }
}

std::optional<Key> SdlGamepad::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device `which` is a device index, as Open expects; for a removed one it
            // is the instance id, which is the key of pads_.
            Open(event.cdevice.which);
            return std::nullopt;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = pads_.find(event.cdevice.which); it != pads_.end()) {
                SDL_GameControllerClose(it->second);
                pads_.erase(it);
                Log::Write("Game controller disconnected");
            }
            return std::nullopt;
        case SDL_CONTROLLERBUTTONDOWN:
            return KeyFor(event.cbutton.button);
        default:
            return std::nullopt;
    }
}
