#include "platform/WindowPlacement.h"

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
    return p.Known() ? p : WindowPlacement{};
}

void WindowPlacement::Save(SettingsStore& s) const {
    if (!Known()) return;
    SettingsTransaction transaction(s);
    s.SetInt(KEY_X, x);
    s.SetInt(KEY_Y, y);
    s.SetInt(KEY_W, width);
    s.SetInt(KEY_H, height);
    s.SetInt(KEY_FULL, fullscreen ? 1 : 0);
}
