#pragma once

#include <cstdint>

// An RGBA colour in 0..1, what every painter passes around.
struct Color {
    double r = 0, g = 0, b = 0, a = 1;

    // Builds a colour from 0xRRGGBB and an alpha in 0..1.
    static constexpr Color Hex(uint32_t rgb, double alpha = 1.0) {
        return Color{static_cast<double>((rgb >> 16) & 0xFFu) / 255.0,
                     static_cast<double>((rgb >> 8) & 0xFFu) / 255.0,
                     static_cast<double>(rgb & 0xFFu) / 255.0, alpha};
    }
    // The same colour lightened (amount > 0) towards white or darkened (amount < 0) towards black.
    constexpr Color Shade(double amount) const {
        if (amount >= 0) return Color{r + (1 - r) * amount, g + (1 - g) * amount, b + (1 - b) * amount, a};
        return Color{r * (1 + amount), g * (1 + amount), b * (1 + amount), a};
    }
    // The same colour with another alpha.
    constexpr Color WithAlpha(double alpha) const { return Color{r, g, b, alpha}; }
};
