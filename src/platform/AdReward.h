#pragma once

#include <cstdint>
#include <string>

// What a rewarded ad says the player earned (the game grants its own amounts and only checks that a
// reward came).
struct AdReward {
    std::string type;
    int32_t amount = 0;
};
