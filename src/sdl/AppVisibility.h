#pragma once

#include <optional>

union SDL_Event;

// Tells from window and app events when the game goes to the background and comes back. On a desktop
// that is the window being minimised or hidden and shown again; another window taking the keyboard
// focus (an alt-tab to a terminal and back) leaves the game in the foreground. On a phone SDL's own
// app events say it.
class AppVisibility {
  public:
    // The new state (true: foreground) when `e` changes it; nothing otherwise.
    std::optional<bool> OnEvent(const SDL_Event& e);
    bool Foreground() const { return foreground_; }

  private:
    std::optional<bool> Set(bool foreground);
    bool foreground_ = true;
};
