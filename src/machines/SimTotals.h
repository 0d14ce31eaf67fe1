#pragma once

#include <array>
#include <cstdint>

#include "engine/SlotData.h"

// The run counters of a machine that the simulator reports, in a form that several runs (threads)
// can be added into.
struct SimTotals {
    int64_t hands = 0;
    int64_t creditIn = 0;
    int64_t creditOut = 0;
    int64_t handsWithPrize = 0;
    std::array<int64_t, SlotData::BONUS_IDS> bonusCount{};
    std::array<int64_t, SlotData::BONUS_IDS> creditOutBonus{};
    std::array<int64_t, 5> jackpotCount{};
    std::array<int64_t, 5> creditOutJackpot{};
    int64_t senaCount = 0;
    int64_t creditOutSena = 0;

    static SimTotals From(const SlotData& data);
    void Add(const SimTotals& other);
    bool operator==(const SimTotals&) const = default;
};
