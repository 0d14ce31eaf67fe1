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

// The bonus game (1..9) that `state` plays; 0 for BET, DOUBLE and any value that is no bonus state.
constexpr uint32_t BonusIdOf(SlotState state) {
    const auto value = static_cast<int32_t>(state);
    return value >= 11 && value <= 19 ? static_cast<uint32_t>(value - 10) : 0u;
}

// The state's name as the diagnostic lines write it ("BET", "BONUS1", ...).
constexpr const char* StateName(SlotState state) {
    switch (state) {
        case SlotState::BET:
            return "BET";
        case SlotState::DOUBLE:
            return "DOUBLE";
        case SlotState::BONUS1:
            return "BONUS1";
        case SlotState::BONUS2:
            return "BONUS2";
        case SlotState::BONUS3:
            return "BONUS3";
        case SlotState::BONUS4:
            return "BONUS4";
        case SlotState::BONUS5:
            return "BONUS5";
        case SlotState::BONUS6:
            return "BONUS6";
        case SlotState::BONUS7:
            return "BONUS7";
        case SlotState::BONUS8:
            return "BONUS8";
        case SlotState::BONUS9:
            return "BONUS9";
    }
    return "UNKNOWN";
}
