/*
 * Draws the racehorses and their starting gates, frame by frame. AddJobs queues three animations
 * per horse, and its lambdas turn a frame number into the values the painters need: PaintHorse
 * derives its motion from the frame itself, while PaintGate is given door, head and burst
 * positions. The painters keep nothing between calls, so a frame does not depend on the one before
 * it. Horses are counted from 0 in the code and from 1 in sprite names and painted numbers.
 */
#include "TurfArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "IconArt.h"
#include "Paint.h"

namespace {
constexpr double kPi = std::numbers::pi;

// Racing silks of horses 1..5.
const std::array<uint32_t, 5> kSilks = {0xe53935, 0x1e63d8, 0xfdd835, 0x2e9e46, 0x8e24aa};

void NumberCloth(cairo_t* cr, double cx, double cy, double size, int horse) {
    const Color silk = Color::Hex(kSilks[static_cast<size_t>(horse)]);
    Paint::RoundRect(cr, cx - size * 0.6, cy - size * 0.5, size * 1.2, size, size * 0.18);
    Paint::FillVertical(cr, silk.Shade(0.3), silk.Shade(-0.3), cy - size * 0.5, cy + size * 0.5);
    Paint::SetColor(cr, Color::Hex(0xffffff));
    cairo_set_line_width(cr, size * 0.1);
    // Strokes the outline of the cloth again, which relies on the gradient fill leaving the path
    // in place.
    cairo_stroke(cr);
    Paint::Text(cr, std::to_string(horse + 1), cx, cy, size * 0.7, Color::Hex(0xffffff), Color::Hex(0x000000),
                size * 0.12);
}

// Gallop picture f (0..10) of horse h, facing right (the race runs left to right).
void PaintHorse(cairo_t* cr, double w, double h, int horse, int f) {
    // Frame 11 would land on frame 0 again, so the loop closes without a doubled picture. The
    // absolute sine gives two hops per loop, each at most 0.07 h (15.4 px at 220), and the 0.6
    // offset keeps the tilt out of step with them.
    const double ph = 2 * kPi * f / TurfArt::kGallopFrames;
    const double lift = std::abs(std::sin(ph)) * h * 0.07;
    const double pitch = 0.08 * std::sin(ph + 0.6);
    // The shadow stays on the ground and narrows as the horse rises, its width factor going from
    // 0.3 towards 0.23.
    Paint::Ellipse(cr, w * 0.5, h * 0.92, w * (0.3 - lift / h), h * 0.04);
    Paint::SetColor(cr, Color::Hex(0x000000, 0.3));
    cairo_fill(cr);
    // Clods of turf thrown up behind.
    for (int k = 0; k < 4; ++k) {
        // The four clods sit a quarter of a cycle apart and wrap round: f = 9, k = 1 gives 1.068,
        // so t = 0.068. Opacity reaches zero as t nears 1, which hides the jump back to the start.
        const double t = std::fmod(static_cast<double>(f) / TurfArt::kGallopFrames + k / 4.0, 1.0);
        cairo_arc(cr, w * (0.22 - 0.18 * t), h * (0.86 - 0.18 * std::sin(t * kPi)), h * 0.02 * (1.2 - t), 0,
                  2 * kPi);
        Paint::SetColor(cr, Color::Hex(0x5a3a1a, 0.7 * (1 - t)));
        cairo_fill(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, w * 0.5, h * 0.5 - lift);
    cairo_rotate(cr, pitch);
    // cairo applies the last transform first, so the glyph is mirrored before it is tilted and the
    // pitch keeps its direction.
    cairo_scale(cr, -1, 1);
    IconArt::DrawEmojiRecoloured(cr, 0x1F3C7, 0, 0, h * 0.86, 20, 38,
                                 Color::Hex(kSilks[static_cast<size_t>(horse)]));
    cairo_restore(cr);
    // Saddle cloth in the owner's silks with the horse's number, moving with the horse.
    cairo_save(cr);
    // Repeats the horse's shift and tilt but not its mirroring, which would print the number
    // backwards.
    cairo_translate(cr, w * 0.5, h * 0.5 - lift);
    cairo_rotate(cr, pitch);
    NumberCloth(cr, -w * 0.07, h * 0.1, h * 0.17, horse);
    cairo_restore(cr);
}

// open runs from 0 (shut) to 1 (doors gone), bob from -1 to 1 moves the head by 3% of size, and
// burst from 0 to 1 drives glow and confetti, with 0 leaving both out. The head is drawn before
// the doors so that they cover it.
void PaintGate(cairo_t* cr, double size, int horse, double open, double bob, double burst) {
    const Color silk = Color::Hex(kSilks[static_cast<size_t>(horse)]);
    const double x = size * 0.1, y = size * 0.12, w = size * 0.8, h = size * 0.8;
    // Stall: dark inside, horse head looking out.
    Paint::RoundRect(cr, x, y, w, h, size * 0.05);
    Paint::FillVertical(cr, Color::Hex(0x1b3a1f), Color::Hex(0x06140a), y, y + h);
    cairo_new_path(cr);
    if (burst > 0)
        Paint::Glow(cr, size / 2, size * 0.5, size * 0.5 * std::min(1.0, 0.6 + burst),
                    Color::Hex(0xfff3a0, 0.8));
    IconArt::DrawEmoji(cr, 0x1F434, size / 2, size * (0.5 - 0.03 * bob) + size * 0.02,
                       size * (0.5 + 0.12 * open), 1.0, "HORSE");
    // Doors: two halves with the white-and-silk stripes, swinging open (narrowing) as open goes to 1.
    for (int side = 0; side < 2; ++side) {
        // Each half shrinks towards its outer edge: at size 260 a shut door is 104 px wide, at
        // open = 0.5 it is 52. Slivers under a pixel are skipped.
        const double dw = w / 2 * (1 - open);
        if (dw < 1) continue;
        const double dx = side == 0 ? x : x + w - dw;
        cairo_rectangle(cr, dx, y + h * 0.55, dw, h * 0.45);
        Paint::FillVertical(cr, Color::Hex(0xf4f4f4), Color::Hex(0xb8b8b8), y + h * 0.55, y + h);
        cairo_new_path(cr);
        for (int k = 0; k < 3; ++k) {
            cairo_rectangle(cr, dx, y + h * (0.6 + 0.13 * k), dw, h * 0.06);
        }
        Paint::SetColor(cr, silk);
        cairo_fill(cr);
    }
    // Gate frame in racing green with the number on top.
    Paint::BevelFrame(cr, x - size * 0.04, y - size * 0.04, w + size * 0.08, h + size * 0.08, size * 0.06,
                      size * 0.05, Color::Hex(0x3f9a45), Color::Hex(0x0d3312));
    cairo_arc(cr, size / 2, y, size * 0.1, 0, 2 * kPi);
    Paint::FillRadial(cr, size / 2, y - size * 0.03, size * 0.12, silk.Shade(0.4), silk.Shade(-0.3));
    Paint::SetColor(cr, Color::Hex(0xffffff));
    cairo_set_line_width(cr, size * 0.012);
    cairo_stroke(cr);
    Paint::Text(cr, std::to_string(horse + 1), size / 2, y, size * 0.11, Color::Hex(0xffffff),
                Color::Hex(0x000000), size * 0.015);
    if (burst > 0) {
        for (int k = 0; k < 14; ++k) {
            // Fourteen steps of pi/7 make a full circle; adding the horse number turns the pattern
            // so that the gates differ.
            const double a = k * kPi / 7 + horse;
            const double d = size * (0.15 + 0.35 * burst);
            cairo_save(cr);
            cairo_translate(cr, size / 2 + std::cos(a) * d, size * 0.55 + std::sin(a) * d);
            cairo_rotate(cr, a * 3 + burst * 4);
            cairo_rectangle(cr, -size * 0.018, -size * 0.008, size * 0.036, size * 0.016);
            Paint::SetColor(
                cr, Color::Hex(k % 2 == 0 ? kSilks[static_cast<size_t>(horse)] : 0xffe27a, 1 - burst * 0.5));
            cairo_fill(cr);
            cairo_restore(cr);
        }
    }
}
}  // namespace

void TurfArt::AddJobs(std::vector<SpriteJob>& jobs) {
    for (int h = 0; h < 5; ++h) {
        const std::string k = std::to_string(h + 1);
        // h is captured by value because the job runs after this loop has ended.
        jobs.push_back({"cavalo" + k, kGallopFrames, 300, 220,
                        [h](cairo_t* cr, int f) { PaintHorse(cr, 300, 220, h, f); }});
        jobs.push_back({"b2Wait_" + k, kWaitFrames, 260, 260,
                        [h](cairo_t* cr, int f) { PaintGate(cr, 260, h, 0, std::sin(f * kPi / 2), 0); }});
        jobs.push_back({"b2Open_" + k, kOpenFrames, 260, 260, [h](cairo_t* cr, int f) {
                            const double t = static_cast<double>(f) / (kOpenFrames - 1);
                            // The doors finish before the burst does: open reaches 1 at frame 9 of
                            // 0..14, and the confetti flies on alone. Frame 0 has every value at 0
                            // and so matches the first waiting picture.
                            const double open = std::min(1.0, t * 1.6);
                            // Smoothstep easing starts and stops the doors gently: frame 7 has
                            // open = 0.8, eased to 0.896.
                            PaintGate(cr, 260, h, open * open * (3 - 2 * open), 0, t);
                        }});
    }
}
