#pragma once

#include <cstdint>

// What a machine is doing: betting, or playing bonus game n (state value 10 + n).
enum class SlotState : int32_t {
    BET = 0,
    DOUBLE = 1,  // never entered
    BONUS1 = 11,
    BONUS2 = 12,
    BONUS3 = 13,
    BONUS4 = 14,
    BONUS5 = 15,
    BONUS6 = 16,
    BONUS7 = 17,
    BONUS8 = 18,
    BONUS9 = 19,
};

// The bonus state of bonus game `bonusId` (1..9).
constexpr SlotState BonusState(uint32_t bonusId) {
    return static_cast<SlotState>(10 + static_cast<int32_t>(bonusId));
}
