#include <gtest/gtest.h>

#include <SDL.h>

#include <optional>
#include <vector>

#include "sdl/SdlGamepad.h"

namespace {
// Runs the queued events through the pads; returns the keys they gave.
std::vector<Key> Drain(SdlGamepad& pads) {
    std::vector<Key> keys;
    SDL_Event e;
    SDL_PumpEvents();
    while (SDL_PollEvent(&e))
        if (const auto key = pads.Handle(e)) keys.push_back(*key);
    return keys;
}
}  // namespace

// A pad plugged in while the game runs is opened, its buttons press the bar's keys, and pulling it
// out closes it (SDL's virtual joystick stands in for the hardware).
TEST(SdlGamepad, HotPluggedPadPressesTheBarKeys) {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    {
        SdlGamepad pads;
        Drain(pads);
        const int32_t before = pads.Connected();
        const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                                     SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(device, 0) << SDL_GetError();
        Drain(pads);
        ASSERT_EQ(pads.Connected(), before + 1);

        SDL_Joystick* stick = SDL_JoystickOpen(device);
        ASSERT_NE(stick, nullptr);
        struct Press {
            SDL_GameControllerButton button;
            Key key;
        };
        for (const Press p :
             {Press{SDL_CONTROLLER_BUTTON_A, Key::Space}, Press{SDL_CONTROLLER_BUTTON_B, Key::Escape},
              Press{SDL_CONTROLLER_BUTTON_X, Key::Digit1}, Press{SDL_CONTROLLER_BUTTON_Y, Key::Digit2},
              Press{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::Digit3},
              Press{SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::Digit4},
              Press{SDL_CONTROLLER_BUTTON_START, Key::A}}) {
            SDL_JoystickSetVirtualButton(stick, p.button, SDL_PRESSED);
            SDL_JoystickUpdate();
            EXPECT_EQ(Drain(pads), std::vector<Key>{p.key}) << p.button;
            SDL_JoystickSetVirtualButton(stick, p.button, SDL_RELEASED);
            SDL_JoystickUpdate();
            EXPECT_TRUE(Drain(pads).empty());  // a release presses nothing
        }
        SDL_JoystickClose(stick);
        ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0);
        Drain(pads);
        EXPECT_EQ(pads.Connected(), before);
    }
    SDL_Quit();
}
