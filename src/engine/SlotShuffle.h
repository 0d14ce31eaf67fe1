#pragma once

#include <cstdint>

// How a machine draws its grid.
enum class SlotShuffle : int32_t {
    COMMON = 0,      // every cell drawn on its own
    NOT_REPEAT = 1,  // a reel's middle cell never repeats the cell above or below it
};
