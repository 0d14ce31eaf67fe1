/*
 * Copies a machine's run counters into a plain struct and adds such structs field by field, so
 * runs can be counted apart and summed later. A new counter must go into both From and Add, or it
 * is lost on the way.
 */
#include "machines/SimTotals.h"

SimTotals SimTotals::From(const SlotData& data) {
    SimTotals t;
    t.hands = data.hands;
    t.creditIn = data.creditIn;
    t.creditOut = data.creditOut;
    t.handsWithPrize = data.handsWithPrize;
    // The bounds are this struct's array sizes, so the machine's arrays must be at least as long.
    for (std::size_t k = 0; k < t.bonusCount.size(); ++k) {
        t.bonusCount[k] = data.bonusCount[k];
        t.creditOutBonus[k] = data.creditOutBonus[k];
    }
    for (std::size_t j = 0; j < t.jackpotCount.size(); ++j) {
        t.jackpotCount[j] = data.jackpotCount[j];
        t.creditOutJackpot[j] = data.creditOutJackpot[j];
    }
    t.senaCount = data.senaCount;
    t.creditOutSena = data.creditOutSena;
    return t;
}

// These are plain sums, so the order of merging does not matter and empty totals change nothing.
void SimTotals::Add(const SimTotals& o) {
    hands += o.hands;
    creditIn += o.creditIn;
    creditOut += o.creditOut;
    handsWithPrize += o.handsWithPrize;
    for (std::size_t k = 0; k < bonusCount.size(); ++k) {
        bonusCount[k] += o.bonusCount[k];
        creditOutBonus[k] += o.creditOutBonus[k];
    }
    for (std::size_t j = 0; j < jackpotCount.size(); ++j) {
        jackpotCount[j] += o.jackpotCount[j];
        creditOutJackpot[j] += o.creditOutJackpot[j];
    }
    senaCount += o.senaCount;
    creditOutSena += o.creditOutSena;
}
