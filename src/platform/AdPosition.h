#pragma once

#include <cstdint>

// Where a banner is anchored on the screen.
enum class AdPosition : int32_t { Bottom, Top };
