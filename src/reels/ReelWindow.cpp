/*
 * Creates the node tree of a reel window and works out the positions and colours it needs. Build
 * adds the cells, spin images, frame, line drawings and markers, and stores the three container
 * nodes in the controller. It asks MarkerPositions for the badge places first, because each pay
 * line is drawn from or to its own badge. Coordinates are relative to the window's centre and y
 * grows upward.
 */
#include "reels/ReelWindow.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "reels/IconCtrl.h"
#include "reels/SlotCtrl.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Text.h"
#include "theme/Palette.h"

namespace {
constexpr float kIconShare = 1.0f / 1.12f;  // the blink background shows round the icon tile
constexpr int32_t kOneSideMax = 10;         // up to this many markers fit down the left side

// With an odd count the left side takes the extra marker: 25 lines split into 13 and 12.
int32_t LeftCount(int32_t payLineCount) {
    return payLineCount <= kOneSideMax ? payLineCount : (payLineCount + 1) / 2;
}
}  // namespace

// Reel 2, row 1 is the origin; reel 0, row 0 gives (-400, 200) and reel 4, row 2 gives (400,
// -200).
Vec2 ReelWindow::CellCentre(int32_t reel, int32_t row) {
    return {-2.0f * CELL + CELL * static_cast<float>(reel), CELL - CELL * static_cast<float>(row)};
}

// The count includes the column lines: 8 pay lines with columns make 13 and get the smaller badge,
// though all 8 still sit on the left.
float ReelWindow::MarkerSize(int32_t lineCount) {
    return lineCount <= kOneSideMax ? 64.0f : 44.0f;
}

// The result is indexed by line number, pay lines first and then the columns, even though each
// side is filled in sorted order.
std::vector<Vec2> ReelWindow::MarkerPositions(const std::vector<std::array<uint8_t, 5>>& payLines,
                                              bool verticalLines) {
    const auto payLineCount = static_cast<int32_t>(payLines.size());
    const int32_t lineCount = payLineCount + (verticalLines ? 5 : 0);
    std::vector<Vec2> out(static_cast<std::size_t>(lineCount));
    const int32_t left = LeftCount(payLineCount);
    for (int32_t side = 0; side < 2; ++side) {
        const int32_t first = side == 0 ? 0 : left;
        const int32_t last = side == 0 ? left : payLineCount;
        // Each side sorts by the row on the reel next to it, so lines on the right are ordered by
        // where they end.
        const std::size_t endReel = side == 0 ? 0 : 4;
        std::vector<int32_t> order;
        for (int32_t i = first; i < last; ++i)
            order.push_back(i);
        // A stable sort keeps lines that share a row in number order from top to bottom.
        std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
            return payLines[static_cast<std::size_t>(a)][endReel] <
                   payLines[static_cast<std::size_t>(b)][endReel];
        });
        const auto count = static_cast<int32_t>(order.size());
        // For 25 pay lines the left side has 13 markers over 560 units, a step of about 46.7,
        // which leaves a small gap between badges of 44.
        const float span = count <= 5 ? 460.0f : HEIGHT - 40.0f;
        // A single marker has no gap to divide by; it goes to mid-height.
        const float step = count > 1 ? span / static_cast<float>(count - 1) : 0.0f;
        const float x = WIDTH / 2.0f + 26.0f;
        for (int32_t k = 0; k < count; ++k) {
            const float y = count > 1 ? span / 2.0f - step * static_cast<float>(k) : 0.0f;
            // The entry in order turns the place k on this side back into the line number.
            out[static_cast<std::size_t>(order[static_cast<std::size_t>(k)])] = {side == 0 ? -x : x, y};
        }
    }
    // Runs five times with column lines and not at all without them. The y value leaves 4 units
    // between the window's top edge and the badge.
    for (int32_t reel = 0; reel < lineCount - payLineCount; ++reel)
        out[static_cast<std::size_t>(payLineCount + reel)] = {
            CellCentre(reel, 0).x, HEIGHT / 2.0f + MarkerSize(lineCount) / 2.0f + 4.0f};
    return out;
}

Color ReelWindow::LineColor(int32_t line) {
    // Hues round the wheel by the golden angle, so neighbouring lines never look alike.
    const float hue = std::fmod(static_cast<float>(line) * 137.508f + 10.0f, 360.0f) / 60.0f;
    // The channel that rises through even sixths and falls through odd ones, so colours join
    // without a jump.
    const float x = 1.0f - std::fabs(std::fmod(hue, 2.0f) - 1.0f);
    float r = 0, g = 0, b = 0;
    switch (static_cast<int32_t>(hue)) {
        case 0:
            r = 1, g = x;
            break;
        case 1:
            r = x, g = 1;
            break;
        case 2:
            g = 1, b = x;
            break;
        case 3:
            g = x, b = 1;
            break;
        case 4:
            r = x, b = 1;
            break;
        default:
            r = 1, b = x;
            break;
    }
    // Lift toward white a little: pure blues vanish on dark reels.
    return {0.25f + 0.75f * r, 0.25f + 0.75f * g, 0.25f + 0.75f * b, 1.0f};
}

// The bar is laid out flat around the midpoint and then turned. From (0, 0) to (200, 200) with
// thickness 12 it sits at (100, 100), is about 290 long and is rotated by 45 degrees.
Node& ReelWindow::AddBar(Node& parent, Vec2 a, Vec2 b, float thickness, Sprite bar, Color color) {
    Node& n = parent.AddChild("bar");
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    n.localPosition = {(a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f};
    // A little longer than the gap so the joints of a bent line close.
    n.size = {std::sqrt(dx * dx + dy * dy) + thickness * 0.6f, thickness};
    n.localRotation = std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float>;
    auto& image = n.AddComponent<Image>(bar, color);
    image.solid = bar.Empty();
    image.raycastTarget = false;
    return n;
}

SlotCtrl& ReelWindow::Build(Node& parent, Vec2 at, const Style& style) {
    Node& window = parent.AddChild("slot");
    window.localPosition = at;
    window.size = {WIDTH, HEIGHT};
    auto& ctrl = window.AddComponent<SlotCtrl>();

    // The reels have to be the first children of the window, because SlotCtrl::Init takes children
    // 0 to 4 as reels.
    for (int32_t r = 0; r < 5; ++r) {
        Node& reel = window.AddChild("reel" + std::to_string(r));
        reel.localPosition = {CellCentre(r, 1).x, 0.0f};
        reel.size = {CELL, HEIGHT};
        for (int32_t w = 0; w < 3; ++w) {
            Node& cell = reel.AddChild("cell" + std::to_string(w));
            // The reel already carries the x offset, so a cell adds only its row's y: 200, 0 or
            // -200.
            cell.localPosition = {0.0f, CellCentre(r, w).y};
            cell.size = {CELL, CELL};
            auto& back = cell.AddComponent<Image>();
            back.color = palette::tint::hidden;
            back.raycastTarget = false;
            if (style.iconChild) {
                Node& icon = cell.AddChild("icon");
                icon.size = {CELL * kIconShare, CELL * kIconShare};
                icon.AddComponent<Image>().raycastTarget = false;
            }
            // Comes after the background image and the icon child, so the component can find both
            // from the moment it is added.
            if (style.makeCell) style.makeCell(cell);
        }
    }

    Node& spins = window.AddChild("spins");
    ctrl.spinsObj = &spins;
    for (int32_t r = 0; r < 5; ++r) {
        Node& spin = spins.AddChild("spin" + std::to_string(r));
        spin.localPosition = {CellCentre(r, 1).x, 0.0f};
        spin.size = {CELL, HEIGHT};
        spin.AddComponent<Image>().raycastTarget = false;
    }

    Node& frame = window.AddChild("frame");
    frame.size = style.frameSize;
    frame.AddComponent<Image>(style.frame).raycastTarget = false;

    const auto payLines = static_cast<int32_t>(style.payLines.size());
    // SlotCtrl::Init fetches one marker and one drawing per line it is told of, so its line count
    // must not exceed this one.
    const int32_t lineCount = payLines + (style.verticalLines ? 5 : 0);
    const float markerSize = MarkerSize(lineCount);
    const std::vector<Vec2> markerAt = MarkerPositions(style.payLines, style.verticalLines);

    Node& lines = window.AddChild("lines");
    ctrl.linesObj = &lines;
    for (int32_t i = 0; i < lineCount; ++i) {
        Node& line = lines.AddChild("line" + std::to_string(i));
        const Color color = LineColor(i);
        std::vector<Vec2> points;
        if (i < payLines) {
            // Parallel lines over the same cells would hide each other: shift each a few units.
            const float shift = static_cast<float>((i % 5) - 2) * 5.0f;
            const auto& rows = style.payLines[static_cast<std::size_t>(i)];
            const Vec2 marker = markerAt[static_cast<std::size_t>(i)];
            const bool fromLeft = marker.x < 0.0f;
            const Vec2 first = CellCentre(0, rows[0]);
            const Vec2 last = CellCentre(4, rows[4]);
            // A pay line has seven points and so six segments: one end at the badge, five cell
            // centres and the opposite window edge. The badge point is not shifted, so the drawing
            // meets the badge at its centre.
            points.push_back(fromLeft ? marker : Vec2{-WIDTH / 2.0f, first.y + shift});
            for (int32_t r = 0; r < 5; ++r) {
                const Vec2 c = CellCentre(r, rows[static_cast<std::size_t>(r)]);
                points.push_back({c.x, c.y + shift});
            }
            points.push_back(fromLeft ? Vec2{WIDTH / 2.0f, last.y + shift} : marker);
        } else {
            // Column lines follow the pay lines, so subtracting their count gives the reel. The
            // drawing is one segment from the badge to the bottom edge.
            const float x = CellCentre(i - payLines, 0).x;
            points.push_back(markerAt[static_cast<std::size_t>(i)]);
            points.push_back({x, -HEIGHT / 2.0f});
        }
        // All edges are added before the first coloured bar. In a single loop, each segment's edge
        // would cover the end of the coloured segment before it at the joint.
        for (std::size_t p = 0; p + 1 < points.size(); ++p) {
            // A dark edge under the coloured bar keeps the line readable over any icon.
            AddBar(line, points[p], points[p + 1], style.lineThickness + 6.0f, style.lineBar,
                   palette::reels::lineEdge);
        }
        for (std::size_t p = 0; p + 1 < points.size(); ++p)
            AddBar(line, points[p], points[p + 1], style.lineThickness, style.lineBar, color);
    }

    Node& markers = window.AddChild("betIcons");
    ctrl.betIconsObj = &markers;
    for (int32_t i = 0; i < lineCount; ++i) {
        Node& marker = markers.AddChild("bet" + std::to_string(i));
        marker.localPosition = markerAt[static_cast<std::size_t>(i)];
        marker.size = {markerSize, markerSize};
        // Uses the same index as the drawing, so badge and line share a colour.
        auto& badge = marker.AddComponent<Image>(style.marker, LineColor(i));
        badge.raycastTarget = false;
        // Has to stay the marker's first child, where SlotCtrl::Init looks for the text it
        // recolours.
        Node& number = marker.AddChild("number");
        number.size = {markerSize, markerSize};
        auto& text =
            number.AddComponent<Text>(std::to_string(i + 1), markerSize * 0.5f, palette::reels::lineNumber);
        text.bold = true;
    }
    return ctrl;
}
