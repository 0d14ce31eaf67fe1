#pragma once

#include <cstddef>
#include <cstdint>

// What a machine is doing: betting, or playing bonus game n (state value 10 + n). One numbering for
// a bonus: its state BONUSn, its bonus id n (1..9, what the screens and the engine's Bonus0n operations
// name) and its index n - 1 (0..8, where the engine counts and pays each bonus and a table keeps its
// screen); convert only with the helpers below.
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

// True for BONUS1..BONUS9.
constexpr bool IsBonus(SlotState state) {
    return state >= SlotState::BONUS1 && state <= SlotState::BONUS9;
}

// The bonus game (1..9) that `state` plays; 0 for BET, DOUBLE and any value that is no bonus state.
constexpr uint32_t BonusIdOf(SlotState state) {
    return IsBonus(state) ? static_cast<uint32_t>(static_cast<int32_t>(state) - 10) : 0u;
}

// The index (0..8) of bonus game `bonusId` (1..9) in the arrays kept per bonus: bonus id - 1. For a
// state, BonusIndex(BonusIdOf(state)), once IsBonus(state) holds.
constexpr std::size_t BonusIndex(uint32_t bonusId) {
    return static_cast<std::size_t>(bonusId) - 1;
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
