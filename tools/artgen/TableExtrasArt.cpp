/*
 * Paints two fixed pictures for the Turf table with cairo and queues them as sprite jobs. AddJobs
 * only stores lambdas; the drawing happens when a job is run with a cairo context. Both painters
 * work from back to front, so the brass frame goes on after the fills whose edges it covers, and
 * both take their brass from the same theme entry.
 */
#include "TableExtrasArt.h"

#include <array>
#include <cmath>
#include <numbers>

#include "Paint.h"
#include "Theme.h"

namespace {
constexpr double kPi = std::numbers::pi;
constexpr int kTurf = 3;

// The racecourse's tote board: a dark green slate in a brass frame, with rivets and a faint grid of
// bulbs behind the message.
void PaintBoard(cairo_t* cr, double w, double h) {
    const Theme& t = Theme::ForMachine(kTurf);
    Paint::RoundRect(cr, 4, 4, w - 8, h - 8, 26);
    Paint::FillVertical(cr, Color::Hex(0x0b2410), Color::Hex(0x04120a), 4, h - 4);
    // cairo_arc draws a line from any current point to its own start, so the board outline must be
    // dropped before the first bulb.
    cairo_new_path(cr);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            cairo_arc(cr, w * (0.12 + 0.095 * x), h * (0.14 + 0.09 * y), 3.5, 0, 2 * kPi);
            Paint::SetColor(cr, Color::Hex(0x2f7d32, 0.25));
            cairo_fill(cr);
        }
    }
    Paint::BevelFrame(cr, 4, 4, w - 8, h - 8, 26, 14, t.rim.Shade(0.35), t.rimDark);
    for (const auto& [x, y] :
         std::array<std::array<double, 2>, 4>{{{22, 22}, {w - 22, 22}, {22, h - 22}, {w - 22, h - 22}}}) {
        cairo_arc(cr, x, y, 5, 0, 2 * kPi);
        Paint::FillRadial(cr, x - 1, y - 1, 5, Color::Hex(0xfff3c4), t.rimDark);
        cairo_new_path(cr);
    }
}

// The announcement: racing silks in diagonal bands of the five horses' colours behind a cream
// ribbon, framed in brass, with a chequered finish strip along the bottom.
void PaintGoBonus(cairo_t* cr, double w, double h) {
    const Theme& t = Theme::ForMachine(kTurf);
    const std::array<uint32_t, 5> silks = {0xe53935, 0x1e63d8, 0xfdd835, 0x2e9e46, 0x8e24aa};
    cairo_save(cr);
    Paint::RoundRect(cr, 6, 6, w - 12, h - 12, 36);
    cairo_clip(cr);
    const double band = w / 10.0;
    // Each band leans left by 0.6 h, so the loop runs past both sides to leave no bare corner: at
    // 1000 x 340 the bands span -400 to 1400 along the top and -604 to 1196 along the bottom.
    for (int i = -4; i < 14; ++i) {
        cairo_move_to(cr, band * i, 0);
        cairo_line_to(cr, band * (i + 1), 0);
        cairo_line_to(cr, band * (i + 1) - h * 0.6, h);
        cairo_line_to(cr, band * i - h * 0.6, h);
        cairo_close_path(cr);
        // Adding 10 keeps the index from going negative, as % keeps the sign in C++: i = -4 gives
        // 6 % 5 = 1.
        Paint::SetColor(cr, Color::Hex(silks[static_cast<size_t>((i + 10) % 5)]).Shade(-0.15));
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, 0, w, h);
    Paint::FillVertical(cr, Color::Hex(0x000000, 0.15), Color::Hex(0x000000, 0.55), 0, h);
    cairo_new_path(cr);
    const double cell = h * 0.07;
    for (int x = 0; x * cell < w; ++x) {
        for (int y = 0; y < 2; ++y) {
            cairo_rectangle(cr, x * cell, h - 6 - cell * (2 - y), cell, cell);
            Paint::SetColor(cr, ((x + y) % 2) ? Color::Hex(0xffffff) : Color::Hex(0x111111));
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
    Paint::RoundRect(cr, w * 0.08, h * 0.16, w * 0.84, h * 0.5, 24);
    Paint::SetColor(cr, Color::Hex(0x0f2a14, 0.78));
    cairo_fill(cr);
    Paint::BevelFrame(cr, 6, 6, w - 12, h - 12, 36, 16, t.rim.Shade(0.35), t.rimDark);
}
}  // namespace

void TableExtrasArt::AddJobs(std::vector<SpriteJob>& jobs) {
    // The size stands both in the job and in the lambda, so change the two together.
    jobs.push_back({"g4Board", 0, 300, 300, [](cairo_t* cr, int) { PaintBoard(cr, 300, 300); }});
    jobs.push_back({"g4GoBonus", 0, 1000, 340, [](cairo_t* cr, int) { PaintGoBonus(cr, 1000, 340); }});
}
