/*
 * Recognises Ctrl+Q with a mask that covers both Ctrl bits.
 */
#include "sdl/SdlKeys.h"

#include <SDL.h>

bool SdlKeys::IsQuitChord(int32_t keycode, uint16_t modifiers) {
    return keycode == SDLK_q && (modifiers & KMOD_CTRL) != 0;
}
