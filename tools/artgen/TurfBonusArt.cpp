#include "TurfBonusArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "IconArt.h"
#include "Paint.h"
#include "Theme.h"

namespace {
constexpr double kPi = std::numbers::pi;
constexpr int kW = 1920, kH = 1080;
constexpr uint32_t kBrass = 0xd4a94a, kBrassDark = 0x6b4c12;
constexpr double kAbove = 40;  // a lane's top rail above its horses' centre

double LaneY(int lane) {
    return TurfBonusArt::kLaneTop + TurfBonusArt::kLaneStep * lane;
}

// A white running rail along y with posts every `step` pixels.
void Rail(cairo_t* cr, double y, double x0, double x1) {
    for (double x = x0 + 20; x < x1; x += 90) {
        cairo_rectangle(cr, x - 3, y - 10, 6, 16);
    }
    Paint::SetColor(cr, Color::Hex(0xdcdcdc));
    cairo_fill(cr);
    cairo_rectangle(cr, x0, y - 12, x1 - x0, 6);
    Paint::FillVertical(cr, Color::Hex(0xffffff), Color::Hex(0xbdbdbd), y - 12, y - 6);
    cairo_new_path(cr);
    cairo_rectangle(cr, x0, y - 6, x1 - x0, 3);
    Paint::SetColor(cr, Color::Hex(0x000000, 0.25));
    cairo_fill(cr);
}

void PaintCourse(cairo_t* cr) {
    // The whole picture is opaque: the table must not show through anywhere.
    cairo_rectangle(cr, 0, 0, kW, kH);
    Paint::FillVertical(cr, Color::Hex(0x1f5a24), Color::Hex(0x07200b), 0, kH);
    cairo_new_path(cr);
    // Sky and the grandstand behind the tote board.
    cairo_rectangle(cr, 0, 0, kW, 250);
    Paint::FillVertical(cr, Color::Hex(0x6fb6e8), Color::Hex(0xcfe8f5), 0, 250);
    cairo_new_path(cr);
    for (int k = 0; k < 9; ++k) {  // soft clouds
        Paint::Glow(cr, 120 + 230 * k + 60 * Paint::Hash(11, static_cast<uint32_t>(k)),
                    40 + 40 * Paint::Hash(12, static_cast<uint32_t>(k)), 90, Color::Hex(0xffffff, 0.55));
    }
    cairo_move_to(cr, 0, 250);
    cairo_line_to(cr, 0, 140);
    for (int k = 0; k <= 12; ++k) {
        cairo_line_to(cr, k * 160.0, 120 + (k % 2) * 14);
    }
    cairo_line_to(cr, kW, 250);
    cairo_close_path(cr);
    Paint::FillVertical(cr, Color::Hex(0x8a6a4a), Color::Hex(0x4a3422), 120, 250);
    cairo_new_path(cr);
    // Crowd: rows of little heads in bright clothes.
    for (int row = 0; row < 5; ++row) {
        for (int k = 0; k < 96; ++k) {
            const double x =
                k * 20.0 + (row % 2) * 10 + 4 * Paint::Hash(21, static_cast<uint32_t>(k + row * 97));
            const double y = 160 + row * 20.0;
            static const std::array<uint32_t, 6> shirts = {0xe53935, 0x1e63d8, 0xfdd835,
                                                           0xffffff, 0x2e9e46, 0x8e24aa};
            cairo_arc(cr, x, y, 6, 0, 2 * kPi);
            Paint::SetColor(cr, Color::Hex(shirts[static_cast<size_t>(k * 7 + row * 3) % 6], 0.8));
            cairo_fill(cr);
            cairo_arc(cr, x, y - 7, 4, 0, 2 * kPi);
            Paint::SetColor(cr, Color::Hex(0xf0c8a0, 0.9));
            cairo_fill(cr);
        }
    }
    // Roof of the stand with bunting.
    cairo_rectangle(cr, 0, 104, kW, 16);
    Paint::FillVertical(cr, Color::Hex(0x1b5e20), Color::Hex(0x0d3312), 104, 120);
    cairo_new_path(cr);
    for (int k = 0; k < 48; ++k) {
        cairo_move_to(cr, k * 40.0, 120);
        cairo_line_to(cr, k * 40.0 + 40, 120);
        cairo_line_to(cr, k * 40.0 + 20, 140);
        cairo_close_path(cr);
        static const std::array<uint32_t, 5> silks = {0xe53935, 0x1e63d8, 0xfdd835, 0x2e9e46, 0x8e24aa};
        Paint::SetColor(cr, Color::Hex(silks[static_cast<size_t>(k) % 5]));
        cairo_fill(cr);
    }
    // Hedge between the stand and the course.
    cairo_rectangle(cr, 0, 236, kW, 24);
    Paint::FillVertical(cr, Color::Hex(0x2e7d32), Color::Hex(0x0d3312), 236, 260);
    cairo_new_path(cr);

    // The turf: mown stripes across the course, five lanes.
    const double top = LaneY(0) - TurfBonusArt::kLaneStep / 2,
                 bottom = LaneY(4) + TurfBonusArt::kLaneStep / 2;
    for (int k = 0; k < 24; ++k) {
        cairo_rectangle(cr, k * 80.0, top, 80, bottom - top);
        Paint::FillVertical(cr, Color::Hex(k % 2 ? 0x3f9a45 : 0x4caf50),
                            Color::Hex(k % 2 ? 0x2f7d32 : 0x388e3c), top, bottom);
        cairo_new_path(cr);
    }
    // Worn lane centres where the hooves run.
    for (int lane = 0; lane < 5; ++lane) {
        cairo_rectangle(cr, 0, LaneY(lane) + 48, kW, 26);
        Paint::SetColor(cr, Color::Hex(0x6d8b3a, 0.35));
        cairo_fill(cr);
    }
    // Start and finish lines.
    cairo_rectangle(cr, TurfBonusArt::kStartX - 3, top, 6, bottom - top);
    Paint::SetColor(cr, Color::Hex(0xffffff, 0.7));
    cairo_fill(cr);
    for (int k = 0; k * 18 < bottom - top; ++k) {  // chequered finish
        for (int c = 0; c < 2; ++c) {
            cairo_rectangle(cr, TurfBonusArt::kFinishX - 9 + c * 9, top + k * 18, 9, 18);
            Paint::SetColor(cr, Color::Hex((k + c) % 2 ? 0x111111 : 0xffffff));
            cairo_fill(cr);
        }
    }
    // Furlong poles.
    for (double x = TurfBonusArt::kStartX + 330; x < TurfBonusArt::kFinishX - 100; x += 330) {
        cairo_rectangle(cr, x - 4, top - 40, 8, 40);
        Paint::SetColor(cr, Color::Hex(0xffffff));
        cairo_fill(cr);
        cairo_arc(cr, x, top - 44, 10, 0, 2 * kPi);
        Paint::SetColor(cr, Color::Hex(0xe53935));
        cairo_fill(cr);
    }
    // Rails: the inner rail above lane 1, dividers between lanes, the outer rail below lane 5.
    for (int k = 0; k <= 5; ++k) {
        Rail(cr, top + TurfBonusArt::kLaneStep * k, 0, kW);
    }
    // Below the course: the parade ring's dark grass under the bar.
    cairo_rectangle(cr, 0, bottom, kW, kH - bottom);
    Paint::FillVertical(cr, Color::Hex(0x1f5a24), Color::Hex(0x07200b), bottom, kH);
    cairo_new_path(cr);
}

// The finish post: a white pole with the round red-and-white judge's sign and a brass cap.
void PaintPost(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, w / 2 - 6, w * 0.8, 12, h - w * 0.8);
    Paint::FillVertical(cr, Color::Hex(0xffffff), Color::Hex(0xcfcfcf), w * 0.8, h);
    cairo_new_path(cr);
    cairo_arc(cr, w / 2, w / 2, w * 0.46, 0, 2 * kPi);
    Paint::SetColor(cr, Color::Hex(0xffffff));
    cairo_fill(cr);
    cairo_arc(cr, w / 2, w / 2, w * 0.30, 0, 2 * kPi);
    Paint::SetColor(cr, Color::Hex(0xd32f2f));
    cairo_fill(cr);
    cairo_arc(cr, w / 2, w / 2, w * 0.46, 0, 2 * kPi);
    Paint::SetColor(cr, Color::Hex(kBrassDark));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// The photo-finish flash: a white burst with rays and the camera at its heart.
void PaintFlash(cairo_t* cr, double size) {
    const double c = size / 2;
    Paint::Glow(cr, c, c, c, Color::Hex(0xffffff, 0.95));
    for (int k = 0; k < 16; ++k) {
        const double a = k * kPi / 8;
        const double r = c * (k % 2 ? 0.75 : 0.98);
        cairo_move_to(cr, c, c);
        cairo_line_to(cr, c + std::cos(a - 0.06) * r, c + std::sin(a - 0.06) * r);
        cairo_line_to(cr, c + std::cos(a + 0.06) * r, c + std::sin(a + 0.06) * r);
        cairo_close_path(cr);
    }
    Paint::SetColor(cr, Color::Hex(0xfffbe0, 0.7));
    cairo_fill(cr);
    Paint::Glow(cr, c, c, c * 0.35, Color::Hex(0xffffff, 1.0));
    IconArt::DrawEmoji(cr, 0x1F4F8, c, c, size * 0.18, 1.0, "FOTO");
}

// The marker under the player's horse: a brass ring with a pointer.
void PaintMarker(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w * 0.46, h * 0.38);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    Paint::SetColor(cr, Color::Hex(0xffe27a, 0.35));
    cairo_fill_preserve(cr);
    Paint::SetColor(cr, Color::Hex(0xffd24a));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    Paint::Star(cr, w * 0.9, h * 0.5, h * 0.3, h * 0.13, 5);
    Paint::SetColor(cr, Color::Hex(0xffe27a));
    cairo_fill(cr);
}

// A panel of dark racing green in a brass frame (tote board, prize display, instructions).
void PaintBoard(cairo_t* cr, double w, double h, bool columns) {
    Paint::RoundRect(cr, 4, 4, w - 8, h - 8, std::min(24.0, h * 0.15));
    Paint::FillVertical(cr, Color::Hex(0x14401a), Color::Hex(0x06180a), 4, h - 4);
    cairo_new_path(cr);
    if (columns) {
        for (int k = 1; k < 5; ++k) {
            cairo_rectangle(cr, w * k / 5.0 - 1.5, 14, 3, h - 28);
        }
        Paint::SetColor(cr, Color::Hex(kBrass, 0.45));
        cairo_fill(cr);
    }
    Paint::BevelFrame(cr, 4, 4, w - 8, h - 8, std::min(24.0, h * 0.15), std::min(12.0, h * 0.08),
                      Color::Hex(kBrass), Color::Hex(kBrassDark));
}

// The run-out past the finish: a clipped hedge the finished horses gallop on behind, fully opaque, with a
// white rail along the side that faces the course.
void PaintRunOut(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    Paint::FillVertical(cr, Color::Hex(0x2e7d32), Color::Hex(0x0d3312), 0, h);
    cairo_new_path(cr);
    for (int k = 0; k < 260; ++k) {  // leaves
        const double x = 14 + Paint::Hash(41, static_cast<uint32_t>(k)) * (w - 14);
        const double y = Paint::Hash(42, static_cast<uint32_t>(k)) * h;
        cairo_arc(cr, x, y, 6 + 8 * Paint::Hash(43, static_cast<uint32_t>(k)), 0, 2 * kPi);
        Paint::SetColor(cr, Color::Hex(k % 3 == 0 ? 0x4caf50 : 0x1b5e20, 0.45));
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, 0, 14, h);
    Paint::FillVertical(cr, Color::Hex(0xffffff), Color::Hex(0xbdbdbd), 0, h);
    cairo_new_path(cr);
    cairo_rectangle(cr, 14, 0, 6, h);
    Paint::SetColor(cr, Color::Hex(0x000000, 0.3));
    cairo_fill(cr);
}

// The stable behind the horse boxes: a timber wall under a green roof, straw on the floor.
void PaintStable(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kW, kH);
    Paint::FillVertical(cr, Color::Hex(0x7a4a24), Color::Hex(0x3a200c), 0, kH);
    cairo_new_path(cr);
    for (int k = 0; k < 30; ++k) {  // planks
        const double y = 140 + k * 34.0;
        cairo_rectangle(cr, 0, y, kW, 3);
        Paint::SetColor(cr, Color::Hex(0x2a1606, 0.5));
        cairo_fill(cr);
    }
    for (int k = 0; k < 240; ++k) {  // grain
        const double x = Paint::Hash(31, static_cast<uint32_t>(k)) * kW;
        const double y = 140 + Paint::Hash(32, static_cast<uint32_t>(k)) * 900;
        cairo_rectangle(cr, x, y, 40 + 80 * Paint::Hash(33, static_cast<uint32_t>(k)), 2);
        Paint::SetColor(cr, Color::Hex(0xb07a44, 0.25));
        cairo_fill(cr);
    }
    // Roof beam and the green eaves with the brass nameplate rail.
    cairo_rectangle(cr, 0, 0, kW, 140);
    Paint::FillVertical(cr, Color::Hex(0x2f7d32), Color::Hex(0x0d3312), 0, 140);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 132, kW, 14);
    Paint::FillVertical(cr, Color::Hex(0xffe27a), Color::Hex(kBrassDark), 132, 146);
    cairo_new_path(cr);
    // Lanterns between the boxes.
    for (int k = 0; k < 6; ++k) {
        const double x = 240 + k * 360.0 - 180;
        Paint::Glow(cr, x, 330, 110, Color::Hex(0xffd27a, 0.35));
        cairo_arc(cr, x, 330, 16, 0, 2 * kPi);
        Paint::FillRadial(cr, x - 4, 326, 18, Color::Hex(0xfff3c4), Color::Hex(0xd4a94a));
    }
    // Straw floor.
    cairo_rectangle(cr, 0, 800, kW, kH - 800);
    Paint::FillVertical(cr, Color::Hex(0xc9a24a), Color::Hex(0x6b4c12), 800, kH);
    cairo_new_path(cr);
    cairo_set_line_width(cr, 2);
    for (int k = 0; k < 500; ++k) {
        const double x = Paint::Hash(41, static_cast<uint32_t>(k)) * kW;
        const double y = 805 + Paint::Hash(42, static_cast<uint32_t>(k)) * 270;
        const double a = (Paint::Hash(43, static_cast<uint32_t>(k)) - 0.5) * 1.2;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(a) * 22, y + std::sin(a) * 22);
    }
    Paint::SetColor(cr, Color::Hex(0xfff3c4, 0.5));
    cairo_stroke(cr);
    // The racing emblem over the middle.
    IconArt::DrawEmoji(cr, 0x1F3C7, kW / 2.0, 58, 64, 0.9, "TURF");
}
}  // namespace

void TurfBonusArt::AddJobs(std::vector<SpriteJob>& jobs) {
    jobs.push_back({"g4RaceCourse", 0, kW, kH, [](cairo_t* cr, int) { PaintCourse(cr); }});
    jobs.push_back({"g4RacePost", 0, 70, 600, [](cairo_t* cr, int) { PaintPost(cr, 70, 600); }});
    jobs.push_back({"g4RaceFlash", 0, 700, 700, [](cairo_t* cr, int) { PaintFlash(cr, 700); }});
    jobs.push_back({"g4RaceMarker", 0, 180, 44, [](cairo_t* cr, int) { PaintMarker(cr, 180, 44); }});
    jobs.push_back({"g4RaceBoard", 0, 1250, 200, [](cairo_t* cr, int) { PaintBoard(cr, 1250, 200, true); }});
    jobs.push_back({"g4RacePanel", 0, 600, 200, [](cairo_t* cr, int) { PaintBoard(cr, 600, 200, false); }});
    jobs.push_back({"g4RaceRunOut", 0, 320, 660, [](cairo_t* cr, int) { PaintRunOut(cr, 320, 660); }});
    jobs.push_back({"g4BoxStable", 0, kW, kH, [](cairo_t* cr, int) { PaintStable(cr); }});
}
