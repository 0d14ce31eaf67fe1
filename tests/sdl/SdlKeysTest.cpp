/*
 * Checks that the quit chord takes Q together with a Ctrl key, and that neither is enough alone.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "sdl/SdlKeys.h"

namespace {

TEST(SdlKeys, CtrlQIsTheQuitChordWithEitherCtrlKey) {
    struct Case {
        SDL_Keycode key;
        // A mask of KMOD_ bits: an extra Shift bit must not spoil the chord, so comparing for
        // equality would fail.
        uint16_t mod;
        bool quits;
    };
    const Case cases[] = {
        {SDLK_q, KMOD_LCTRL, true},
        {SDLK_q, KMOD_RCTRL, true},
        {SDLK_q, KMOD_LCTRL | KMOD_LSHIFT, true},
        {SDLK_q, KMOD_NONE, false},
        {SDLK_q, KMOD_LSHIFT, false},
        {SDLK_q, KMOD_LALT, false},
        {SDLK_w, KMOD_LCTRL, false},
        {SDLK_ESCAPE, KMOD_LCTRL, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SdlKeys::IsQuitChord(c.key, c.mod), c.quits) << SDL_GetKeyName(c.key) << " mod " << c.mod;
}

}  // namespace
