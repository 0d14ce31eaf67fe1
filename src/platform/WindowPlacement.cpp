/*
 * Keeps a window's position, size and fullscreen flag in the settings store and adapts them to the
 * screens present. Loading and saving share one range check, so a placement outside it is neither
 * written nor handed out. Fitting works on a copy, while observation tracks windowed geometry
 * apart from the fullscreen flag.
 */
#include "platform/WindowPlacement.h"

#include <algorithm>

#include "platform/SettingsStore.h"

namespace {
constexpr const char* KEY_X = "WINX";
constexpr const char* KEY_Y = "WINY";
constexpr const char* KEY_W = "WINW";
constexpr const char* KEY_H = "WINH";
constexpr const char* KEY_FULL = "WINFULL";
}  // namespace

bool WindowPlacement::Known() const {
    return width >= MIN_SIDE && width <= MAX_SIDE && height >= MIN_SIDE && height <= MAX_SIDE &&
           x > -MAX_SIDE && x < MAX_SIDE && y > -MAX_SIDE && y < MAX_SIDE;
}

WindowPlacement WindowPlacement::Load(const SettingsStore& s) {
    WindowPlacement p;
    p.x = s.GetInt(KEY_X, 0);
    p.y = s.GetInt(KEY_Y, 0);
    p.width = s.GetInt(KEY_W, 0);
    p.height = s.GetInt(KEY_H, 0);
    p.fullscreen = s.GetInt(KEY_FULL, 0) != 0;
    // One value out of range discards all five, the fullscreen flag included.
    return p.Known() ? p : WindowPlacement{};
}

void WindowPlacement::Save(SettingsStore& s) const {
    if (!Known()) return;
    // One transaction, so a new position is not stored beside an older size.
    SettingsTransaction transaction(s);
    s.SetInt(KEY_X, x);
    s.SetInt(KEY_Y, y);
    s.SetInt(KEY_W, width);
    s.SetInt(KEY_H, height);
    s.SetInt(KEY_FULL, fullscreen ? 1 : 0);
}

bool ScreenArea::Contains(int32_t px, int32_t py) const {
    return px >= x && px < x + width && py >= y && py < y + height;
}

WindowPlacement WindowPlacement::FittedTo(const std::vector<ScreenArea>& areas) const {
    if (areas.empty()) return *this;
    const int32_t centreX = x + width / 2;
    const int32_t centreY = y + height / 2;
    const auto under = std::find_if(areas.begin(), areas.end(),
                                    [&](const ScreenArea& a) { return a.Contains(centreX, centreY); });
    const ScreenArea& area = under != areas.end() ? *under : areas.front();
    WindowPlacement fitted = *this;
    fitted.width = std::min(width, area.width);
    fitted.height = std::min(height, area.height);
    // Shrinking comes first so that the upper bound is not below the lower, as std::clamp
    // requires. With an area 1920 wide from 0, an 800-wide window at 1800 moves to 1120.
    fitted.x = std::clamp(x, area.x, area.x + area.width - fitted.width);
    fitted.y = std::clamp(y, area.y, area.y + area.height - fitted.height);
    return fitted;
}

void WindowedPlacement::Observe(const WindowPlacement& now, bool maximised) {
    stored_.fullscreen = now.fullscreen;
    if (now.fullscreen) {
        fullscreenWidth_ = now.width;
        fullscreenHeight_ = now.height;
        return;
    }
    // A maximised window, or one reporting the last fullscreen size, must not overwrite the
    // windowed geometry noted earlier.
    if (maximised || (now.width == fullscreenWidth_ && now.height == fullscreenHeight_)) return;
    stored_.x = now.x;
    stored_.y = now.y;
    stored_.width = now.width;
    stored_.height = now.height;
}
