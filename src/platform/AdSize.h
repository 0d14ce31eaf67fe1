#pragma once

// A banner's size in work-area units (1920 x 1080 is the whole screen).
struct AdSize {
    float width = 0.0f;
    float height = 0.0f;
};
