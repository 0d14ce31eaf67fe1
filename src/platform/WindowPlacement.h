#pragma once

#include <cstdint>

class SettingsStore;

// Where the game's window was at the end of the last run: position and size in screen points and
// whether it was fullscreen. Kept in the settings store; a size that no window can have reads as
// unknown, so a damaged value never opens an unusable window.
struct WindowPlacement {
    static constexpr int32_t MIN_SIDE = 320;
    static constexpr int32_t MAX_SIDE = 16384;

    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool fullscreen = false;

    // False when nothing usable is stored.
    bool Known() const;
    static WindowPlacement Load(const SettingsStore& store);
    void Save(SettingsStore& store) const;
    bool operator==(const WindowPlacement&) const = default;
};
