#pragma once

#include <cstdint>
#include <vector>

class SettingsStore;

// The part of one display a window may use (without the panels and docks), in screen points.
struct ScreenArea {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool Contains(int32_t px, int32_t py) const;
};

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
    // This placement on `areas`: a window larger than the area of its display (the one under its
    // centre, else the first) shrinks to that area, and one not wholly on it moves onto it. Unchanged
    // when there is no area to fit.
    WindowPlacement FittedTo(const std::vector<ScreenArea>& areas) const;
    bool operator==(const WindowPlacement&) const = default;
};

// Follows the window through fullscreen and maximised spells and keeps the placement worth storing:
// whether it is fullscreen, and where the window was and how big it was the last time it was an
// ordinary window. Leaving fullscreen, some window managers report the fullscreen size for a while
// (or keep it): a windowed report of the size the window had in fullscreen is not taken as its own.
class WindowedPlacement {
  public:
    explicit WindowedPlacement(const WindowPlacement& stored) : stored_(stored) {}
    // The window as reported now (`now.fullscreen` included).
    void Observe(const WindowPlacement& now, bool maximised);
    const WindowPlacement& Stored() const { return stored_; }

  private:
    WindowPlacement stored_;
    int32_t fullscreenWidth_ = 0;
    int32_t fullscreenHeight_ = 0;
};
