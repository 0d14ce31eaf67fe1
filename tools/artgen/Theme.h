#pragma once

#include <string>

#include "Color.h"

// The look of one machine: every painter of that machine takes its colours from here, so the
// four machines stay coherent and distinct. Machine 0 is the classic fruit machine, 1 Amazon,
// 2 Halloween, 3 Turf, 4 the main menu.
struct Theme {
    std::string name;
    Color backTop, backBottom;  // screen background gradient
    Color tileTop, tileBottom;  // reel icon tile gradient
    Color rim, rimDark;         // tile and frame borders
    Color accent, accent2;      // highlights, labels, sparkles
    Color panel, panelText;     // display panels and their text
    Color reelBack;             // inside of the reel window

    // The theme of a machine (0..4); out-of-range ids get the classic theme.
    static const Theme& ForMachine(int machine);
};
