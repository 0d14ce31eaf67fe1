#pragma once

#include <cstdint>

// One line slot of a hand's result: whether and how that line won.
struct SlotResultLine {
    // How a line won (the values of `type`).
    static constexpr uint8_t TYPE_LEFT = 0;
    static constexpr uint8_t TYPE_RIGHT = 1;
    static constexpr uint8_t TYPE_CENTER = 3;
    static constexpr uint8_t TYPE_ANY = 4;
    static constexpr uint8_t TYPE_VERTICAL = 5;
    static constexpr uint8_t NO_ICON = 255;

    bool hasPrize = false;
    int32_t mask = 0;   // winning cells: bit (row * 5 + reel)
    int32_t value = 0;  // prize in bet units
    uint8_t icon = NO_ICON;
    uint8_t iconCount = 0;
    uint8_t bonusMultiplier = 0;
    uint8_t type = 0;
};
