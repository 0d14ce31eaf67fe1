#pragma once

// An RGBA colour, each channel in [0, 1]; alpha 0 is invisible. Images and texts tint by it.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    friend bool operator==(const Color&, const Color&) = default;
};
