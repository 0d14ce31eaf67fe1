#pragma once

#include <array>
#include <cstdint>

#include "engine/SlotResult.h"
#include "engine/SlotState.h"

// A machine's mutable state: bets, grid, jackpots, lottery, bonus working values and run statistics.
// The tables read it directly and write the bet fields (lines, bet, lineBet).
struct SlotData {
    static constexpr int32_t REELS = 5;
    static constexpr int32_t ROWS = 3;
    static constexpr int32_t BONUS_VALUES = 20;
    static constexpr int32_t BONUS_IDS = 10;
    static constexpr int32_t SENA_NUMBERS = 6;

    uint32_t creditNoPrize = 0;
    std::array<int32_t, BONUS_VALUES> bonusValues{};
    std::array<int32_t, BONUS_VALUES> bonusValuesRand{};
    uint32_t lastDailyCredit = 0;
    std::array<uint32_t, SlotConfig::JACKPOT_COUNT_MAX> jackpot{};
    int64_t creditIn = 0;
    int64_t creditOut = 0;
    int64_t creditOutSlot = 0;
    int64_t hands = 0;
    int64_t handsWithPrize = 0;
    std::array<uint32_t, SlotConfig::JACKPOT_COUNT_MAX> jackpotCount{};
    std::array<uint32_t, SlotConfig::JACKPOT_COUNT_MAX> creditOutJackpot{};
    std::array<uint32_t, BONUS_IDS> bonusCount{};
    std::array<int64_t, BONUS_IDS> creditOutBonus{};
    SlotState state = SlotState::BET;
    uint16_t lines = 0;
    uint16_t bet = 0;
    SlotResult::LineBets lineBet{};
    uint16_t lastSena = 0;
    uint16_t senaMask = 0;
    uint32_t senaValue = 0;
    uint32_t creditOutSena = 0;
    uint32_t senaCount = 0;
    // slot[reel][row]; row 1 is the middle row.
    std::array<std::array<uint8_t, ROWS>, REELS> slot{};
    std::array<uint8_t, SENA_NUMBERS> senaNumber{};
    bool repetingBonus = true;
};
