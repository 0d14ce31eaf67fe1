#pragma once

#include <cstdint>

// The game's own key chords on SDL key codes.
class SdlKeys {
  public:
    // Ctrl+Q (either Ctrl key, with or without other modifiers): quit the game from any screen.
    static bool IsQuitChord(int32_t keycode, uint16_t modifiers);
};
