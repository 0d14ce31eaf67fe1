#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "scene/Color.h"
#include "scene/Sprite.h"
#include "scene/Vec2.h"

class IconCtrl;
class Node;
class SlotCtrl;

// Builds a reel window in a scene (design time): the SlotCtrl node with its 5 reels of 3 cells, the
// spin images, the frame, one line drawing per pay line and one numbered bet marker per line, in the
// child order SlotCtrl::Init reads. The window is 1000 x 600 units (cells 200 x 200) round its centre.
class ReelWindow {
  public:
    static constexpr float CELL = 200.0f;
    static constexpr float WIDTH = 1000.0f;
    static constexpr float HEIGHT = 600.0f;

    struct Style {
        // Rows crossed by each pay line, reel by reel (0 top .. 2 bottom), as the machine defines them.
        std::vector<std::array<uint8_t, 5>> payLines;
        // The machine also pays the five reel columns (drawn as lines after the pay lines).
        bool verticalLines = false;
        Sprite frame;    // drawn round the window, over the cells' edges
        Sprite marker;   // the bet marker badge
        Sprite lineBar;  // a white bar, tinted, stretched and turned into line segments
        Vec2 frameSize{1100.0f, 700.0f};
        float lineThickness = 12.0f;
        // Adds the cell component to a cell node (the node's own image is the cell background, and
        // for the background kinds child 0 carries the icon image).
        std::function<IconCtrl&(Node& cell)> makeCell;
        // Whether the cells get an icon child (the background kinds) or show the icon themselves.
        bool iconChild = true;
    };

    // Builds the window under `parent`, centred at `at`; returns its controller (not yet initialised).
    static SlotCtrl& Build(Node& parent, Vec2 at, const Style& style);
    // Where each bet marker sits, relative to the window's centre: pay lines down the left side (the
    // right side takes half of them when there are more than ten), each side ordered by the row its
    // lines start on so a marker sits next to its line's first cell; column lines above the reels.
    static std::vector<Vec2> MarkerPositions(const std::vector<std::array<uint8_t, 5>>& payLines,
                                             bool verticalLines);
    // The marker badge's side length for a window with `lineCount` lines.
    static float MarkerSize(int32_t lineCount);
    // A distinct colour per pay line, bright enough to read over the icons.
    static Color LineColor(int32_t line);
    // The centre of cell [reel, row] relative to the window's centre.
    static Vec2 CellCentre(int32_t reel, int32_t row);
    // Adds a straight bar from `a` to `b` (parent coordinates) under `parent`.
    static Node& AddBar(Node& parent, Vec2 a, Vec2 b, float thickness, Sprite bar, Color color);
};
