#pragma once

#include "engine/SlotConfig.h"

// A machine that pays nothing on its lines: three equally likely icons, two pay lines, an all-zero
// prize table. Lottery and bonus tests add what they need on top.
inline SlotConfig QuietConfig() {
    SlotConfig config;
    config.gameID = "T01";
    config.basePrice = 1;
    config.betMax = 10;
    config.iconFrequence = {1, 1, 1};
    config.lines = {{1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}};
    config.CreateEmptyPrizeTable(3);
    return config;
}

// The lottery of the jungle machine: 20000 credits, hits voided at 100 - 2 x bet percent.
inline SlotConfig SenaConfig() {
    SlotConfig config = QuietConfig();
    config.senaBet = 1;
    config.senaMin = 2000000;
    config.senaMax = 2000000;
    config.senaDifficult = 100;
    config.senaDifficultBet = -2;
    return config;
}
