#pragma once

#include <cstdint>

// Whether the game's window is in front of the player (foreground) or not (background).
enum class AppState : int32_t { Background, Foreground };
