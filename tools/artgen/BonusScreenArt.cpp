/*
 * Paints the full-screen backgrounds of the bonus screens, plus a selection cursor and a
 * hidden-bonus mark for machines 1 and 2, all as cairo vector drawing. AddJobs only queues named
 * jobs; the painting happens when a job's lambda is called with a context. Each scene is built
 * from back to front, so the order of the calls decides what covers what. Scattered details take
 * their positions from Paint::Hash on fixed seeds and the loop index. Colour, line width and line
 * cap stay set on the shared context from one step to the next, and only Leaf saves and restores
 * it.
 */
#include "BonusScreenArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "IconArt.h"
#include "Paint.h"
#include "Theme.h"

namespace {
constexpr double kPi = std::numbers::pi;
// Serves both as the picture size given to the background jobs and as the coordinate space of
// their painters. Many heights are plain literals, such as the floor lines at 450 and 560, so
// changing these constants alone would not rescale the scenes.
constexpr int kW = 1920, kH = 1080;

// Draws one leaf with its base at (x, y), pointing along angle. The context is moved and turned
// first, so the blade and its vein can be drawn along the x axis; y grows downward, so a positive
// angle turns clockwise. The save and restore pair keeps that transform, the colour and the line
// width from leaking into the caller.
void Leaf(cairo_t* cr, double x, double y, double length, double angle, const Color& c) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    const double w = length * 0.3;
    Paint::Leaf(cr, length, w);
    Paint::FillVertical(cr, c.Shade(0.2), c.Shade(-0.35), -w, w);
    // Starts the vein from an empty path, so that the stroke below cannot outline the blade as
    // well.
    cairo_new_path(cr);
    Paint::SetColor(cr, c.Shade(0.45).WithAlpha(0.5));
    // The vein scales with the leaf but never gets thinner than 1.5: a length of 240 gives 3.6,
    // while the cursor's 46.4 would give about 0.7 and is raised to 1.5.
    cairo_set_line_width(cr, std::max(1.5, length * 0.015));
    cairo_move_to(cr, length * 0.03, 0);
    cairo_line_to(cr, length * 0.95, 0);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Leaves hanging from the top edge and climbing the sides, the jungle's frame around a bonus screen.
void JungleFrame(cairo_t* cr, uint32_t seed) {
    // Each property uses its own offset from seed, so position, length and tilt do not follow one
    // another. A tilt hash of 0.5 gives exactly pi / 2, a leaf hanging straight down; starting at
    // y = -10 hides its base above the edge.
    const Color greens[3] = {Color::Hex(0x2f8a3c), Color::Hex(0x1f6b2a), Color::Hex(0x4aa84a)};
    for (int k = 0; k < 34; ++k) {
        const double x = Paint::Hash(seed, static_cast<uint32_t>(k)) * kW;
        const double len = 120 + 120 * Paint::Hash(seed + 1, static_cast<uint32_t>(k));
        Leaf(cr, x, -10, len, kPi / 2 + (Paint::Hash(seed + 2, static_cast<uint32_t>(k)) - 0.5) * 1.4,
             greens[k % 3]);
    }
    for (int side = 0; side < 2; ++side) {
        for (int k = 0; k < 12; ++k) {
            const double y = 120 + k * 80.0;
            const double len = 140 + 90 * Paint::Hash(seed + 3, static_cast<uint32_t>(k + side * 20));
            // Bases sit 20 pixels outside the picture so that only the blades show. The right
            // side's angle is pi minus the left side's formula, which mirrors the spread; k + side
            // * 20 keeps the two sides' length hashes apart.
            const double x = side == 0 ? -20.0 : kW + 20.0;
            const double a = side == 0 ? -0.3 + 0.5 * Paint::Hash(seed + 4, static_cast<uint32_t>(k))
                                       : kPi + 0.3 - 0.5 * Paint::Hash(seed + 5, static_cast<uint32_t>(k));
            Leaf(cr, x, y, len, a, greens[(k + side) % 3]);
        }
    }
}

// Amazon chests: a temple floor of mossy flagstones under light falling through the canopy.
void PaintTempleFloor(cairo_t* cr) {
    const Theme& t = Theme::ForMachine(1);
    cairo_rectangle(cr, 0, 0, kW, kH);
    Paint::FillVertical(cr, t.backTop.Shade(0.1), t.backBottom, 0, kH);
    cairo_new_path(cr);
    // Carved wall with a doorway glow.
    cairo_rectangle(cr, 0, 120, kW, 330);
    Paint::FillVertical(cr, Color::Hex(0x4a5a3a), Color::Hex(0x23301c), 120, 450);
    cairo_new_path(cr);
    Paint::SetColor(cr, Color::Hex(0x10180c, 0.6));
    cairo_set_line_width(cr, 4);
    // Five courses of 66 fill the wall exactly, from 120 to 450. Odd rows shift by 65, half a
    // block, so the upright joints are staggered, and 16 joints at 130 apart reach past the right
    // edge even in unshifted rows (15 * 130 = 1950).
    for (int row = 0; row < 5; ++row) {
        const double y = 120 + row * 66.0;
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kW, y);
        for (int k = 0; k < 16; ++k) {
            const double x = k * 130.0 + (row % 2) * 65.0;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x, y + 66);
        }
    }
    cairo_stroke(cr);
    // Floor in perspective.
    cairo_move_to(cr, 0, 450);
    cairo_line_to(cr, kW, 450);
    cairo_line_to(cr, kW, kH);
    cairo_line_to(cr, 0, kH);
    cairo_close_path(cr);
    Paint::FillVertical(cr, Color::Hex(0x5c6446), Color::Hex(0x22281a), 450, kH);
    cairo_new_path(cr);
    Paint::SetColor(cr, Color::Hex(0x151a0e, 0.55));
    cairo_set_line_width(cr, 3);
    // Joints 60 apart at the back spread to 260 apart at the front, which makes the flagstones
    // seem to recede.
    for (int k = -12; k <= 12; ++k) {
        cairo_move_to(cr, kW / 2.0 + k * 60.0, 450);
        cairo_line_to(cr, kW / 2.0 + k * 260.0, kH);
    }
    // The distance from 400 grows by a factor of 1.35 each time, giving rows at 470, 494.5, 527.6
    // and so on, wider towards the viewer. The start must stay above 400: at 400 the step would be
    // zero and the loop would never end.
    for (double y = 470; y < kH; y += (y - 400) * 0.35) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kW, y);
    }
    cairo_stroke(cr);
    // Light rays and the glow where the chests stand.
    for (int k = 0; k < 5; ++k) {
        const double x0 = kW * (0.15 + 0.17 * k);
        cairo_move_to(cr, x0, 0);
        cairo_line_to(cr, x0 + 70, 0);
        cairo_line_to(cr, x0 + 260, kH);
        cairo_line_to(cr, x0 + 60, kH);
        cairo_close_path(cr);
    }
    // Fills all five rays at once, since the loop only gathered their outlines into one path.
    Paint::SetColor(cr, Color::Hex(0xfff3b0, 0.07));
    cairo_fill(cr);
    Paint::Glow(cr, kW / 2.0, 520, 900, Color::Hex(0xf2c744, 0.18));
    // Comes last so that the leaves lie over the wall, the floor and the light.
    JungleFrame(cr, 41);
}

// Amazon frogs: a jungle pond with lily pads and reeds.
void PaintPond(cairo_t* cr) {
    const Theme& t = Theme::ForMachine(1);
    cairo_rectangle(cr, 0, 0, kW, kH);
    Paint::FillVertical(cr, t.backTop.Shade(0.25), t.backBottom, 0, kH);
    cairo_new_path(cr);
    Paint::Ellipse(cr, kW / 2.0, 700, 1150, 420);
    Paint::FillRadial(cr, kW / 2.0, 650, 1150, Color::Hex(0x2f9db0), Color::Hex(0x0b3a48));
    cairo_new_path(cr);
    cairo_set_line_width(cr, 3);
    for (int k = 0; k < 14; ++k) {
        const double cx = Paint::Hash(77, static_cast<uint32_t>(k)) * kW;
        const double cy = 420 + Paint::Hash(78, static_cast<uint32_t>(k)) * 560;
        const double r = 40 + 70 * Paint::Hash(79, static_cast<uint32_t>(k));
        Paint::Ellipse(cr, cx, cy, r, r * 0.25);
        Paint::SetColor(cr, Color::Hex(0xc8f4ff, 0.18));
        // Stroking inside the loop also clears the path, so each ripple stays a separate ring.
        cairo_stroke(cr);
    }
    for (int k = 0; k < 9; ++k) {  // scattered pads
        const double cx = 80 + Paint::Hash(81, static_cast<uint32_t>(k)) * (kW - 160);
        const double cy = 330 + Paint::Hash(82, static_cast<uint32_t>(k)) * 700;
        const double r = 45 + 30 * Paint::Hash(83, static_cast<uint32_t>(k));
        Paint::Ellipse(cr, cx, cy, r, r * 0.33);
        Paint::FillRadial(cr, cx, cy, r, Color::Hex(0x6cb83a), Color::Hex(0x2c6b1a));
        cairo_new_path(cr);
    }
    for (int k = 0; k < 40; ++k) {  // reeds along the far bank
        const double x = Paint::Hash(85, static_cast<uint32_t>(k)) * kW;
        const double h = 120 + 160 * Paint::Hash(86, static_cast<uint32_t>(k));
        cairo_move_to(cr, x, 330);
        // Every reed is rooted at y = 330 and bends to the right, its tip 26 pixels from its root
        // whatever its height.
        cairo_curve_to(cr, x + 6, 330 - h * 0.5, x + 18, 330 - h * 0.8, x + 26, 330 - h);
        Paint::SetColor(cr, Color::Hex(0x3e7a2a, 0.9));
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
    }
    Paint::Glow(cr, kW / 2.0, 560, 800, Color::Hex(0xfff3a0, 0.12));
    JungleFrame(cr, 43);
}

// Halloween chests: a crypt with arches and candles.
void PaintCrypt(cairo_t* cr) {
    const Theme& t = Theme::ForMachine(2);
    cairo_rectangle(cr, 0, 0, kW, kH);
    Paint::FillVertical(cr, t.backTop, t.backBottom, 0, kH);
    cairo_new_path(cr);
    for (int k = 0; k < 5; ++k) {  // arches
        const double cx = kW * (0.1 + 0.2 * k), w = 300;
        cairo_move_to(cr, cx - w / 2, 560);
        cairo_line_to(cr, cx - w / 2, 250);
        // Going from pi to 2 * pi passes over the top, because y grows downward. The arc begins
        // where the left wall ends, at height 250, and peaks at 100, where the gradient starts.
        cairo_arc(cr, cx, 250, w / 2, kPi, 2 * kPi);
        cairo_line_to(cr, cx + w / 2, 560);
        cairo_close_path(cr);
        Paint::FillVertical(cr, Color::Hex(0x1a0a2a), Color::Hex(0x070210), 100, 560);
        cairo_new_path(cr);
    }
    cairo_rectangle(cr, 0, 560, kW, kH - 560);
    Paint::FillVertical(cr, Color::Hex(0x3a2450), Color::Hex(0x0c0416), 560, kH);
    cairo_new_path(cr);
    Paint::SetColor(cr, Color::Hex(0x000000, 0.35));
    cairo_set_line_width(cr, 3);
    for (int k = -14; k <= 14; ++k) {
        cairo_move_to(cr, kW / 2.0 + k * 70.0, 560);
        cairo_line_to(cr, kW / 2.0 + k * 240.0, kH);
    }
    cairo_stroke(cr);
    for (int k = 0; k < 6; ++k) {  // candles between the arches
        // Steps of 384 put the inner candles midway between arches: the first two arches end at
        // 342 and begin at 426, and the candle is at 384. The first and last stand on the
        // picture's edges, so half of each is cut off.
        const double x = kW * (0.2 * k), y = 520;
        cairo_rectangle(cr, x - 12, y - 70, 24, 70);
        Paint::FillVertical(cr, Color::Hex(0xf4e6c8), Color::Hex(0xa89878), y - 70, y);
        cairo_new_path(cr);
        Paint::Glow(cr, x, y - 90, 140, Color::Hex(0xff9a1f, 0.45));
        Paint::Ellipse(cr, x, y - 88, 9, 18);
        Paint::SetColor(cr, Color::Hex(0xffd27a));
        cairo_fill(cr);
    }
    // Cobwebs in the top corners.
    cairo_set_line_width(cr, 2);
    Paint::SetColor(cr, Color::Hex(0xd8d0e8, 0.35));
    for (int corner = 0; corner < 2; ++corner) {
        // One set of angles serves both corners: dir flips x, so the right web mirrors the left
        // one.
        const double ox = corner == 0 ? 0 : kW, dir = corner == 0 ? 1 : -1;
        for (int s = 0; s < 6; ++s) {
            // Six spokes 18 degrees apart cover the quarter turn from the top edge to the side
            // edge. The rings below join neighbouring spokes with straight threads at 75, 150, 225
            // and 300, inside the spoke length of 320.
            const double a = s * kPi / 10;
            cairo_move_to(cr, ox, 0);
            cairo_line_to(cr, ox + dir * std::cos(a) * 320, std::sin(a) * 320);
        }
        for (int r = 1; r <= 4; ++r) {
            for (int s = 0; s < 5; ++s) {
                const double a0 = s * kPi / 10, a1 = (s + 1) * kPi / 10, rr = r * 75.0;
                cairo_move_to(cr, ox + dir * std::cos(a0) * rr, std::sin(a0) * rr);
                cairo_line_to(cr, ox + dir * std::cos(a1) * rr, std::sin(a1) * rr);
            }
        }
    }
    // A single stroke for both webs keeps the translucent threads equally faint where they cross.
    cairo_stroke(cr);
    Paint::Glow(cr, kW / 2.0, 560, 900, Color::Hex(0x8a3cff, 0.14));
}

// Halloween cauldrons and pumpkins: a moonlit graveyard with an orange mist.
void PaintNight(cairo_t* cr) {
    const Theme& t = Theme::ForMachine(2);
    cairo_rectangle(cr, 0, 0, kW, kH);
    Paint::FillVertical(cr, t.backTop.Shade(0.1), t.backBottom, 0, kH);
    cairo_new_path(cr);
    for (int k = 0; k < 70; ++k) {  // stars
        const double x = Paint::Hash(91, static_cast<uint32_t>(k)) * kW;
        const double y = Paint::Hash(92, static_cast<uint32_t>(k)) * 500;
        Paint::Sparkle(cr, x, y, 4 + 6 * Paint::Hash(93, static_cast<uint32_t>(k)),
                       Color::Hex(0xfff6e0, 0.7));
    }
    Paint::Glow(cr, 1560, 230, 320, Color::Hex(0xfff2c0, 0.35));
    cairo_arc(cr, 1560, 230, 120, 0, 2 * kPi);
    Paint::FillRadial(cr, 1530, 200, 150, Color::Hex(0xfffbe8), Color::Hex(0xe8d9a0));
    cairo_new_path(cr);
    // Hills.
    cairo_move_to(cr, 0, 620);
    cairo_curve_to(cr, 400, 480, 800, 600, 1100, 540);
    cairo_curve_to(cr, 1400, 480, 1700, 560, kW, 520);
    cairo_line_to(cr, kW, kH);
    cairo_line_to(cr, 0, kH);
    cairo_close_path(cr);
    Paint::FillVertical(cr, Color::Hex(0x1c0c2e), Color::Hex(0x05020a), 480, kH);
    cairo_new_path(cr);
    for (int k = 0; k < 9; ++k) {  // tombstones on the hill line
        const double x = 90 + k * 220.0 + 40 * Paint::Hash(95, static_cast<uint32_t>(k));
        const double y = 600 - 30 * std::sin(k * 1.3), w = 60, h = 90;
        cairo_move_to(cr, x - w / 2, y);
        // The sides stop w / 2 below the full height to leave room for the round top: 60 pixels of
        // straight side plus a radius of 30 make h = 90.
        cairo_line_to(cr, x - w / 2, y - h + w / 2);
        cairo_arc(cr, x, y - h + w / 2, w / 2, kPi, 2 * kPi);
        cairo_line_to(cr, x + w / 2, y);
        cairo_close_path(cr);
        Paint::SetColor(cr, Color::Hex(0x0d0618));
        cairo_fill(cr);
    }
    // A bare tree against the moon.
    Paint::SetColor(cr, Color::Hex(0x07030c));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 26);
    cairo_move_to(cr, 1700, 560);
    cairo_line_to(cr, 1680, 300);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 10);
    for (int k = 0; k < 5; ++k) {
        // Even branches go left and odd ones right. All start at x = 1685, which stays within the
        // 26-pixel trunk although it leans, so no gap shows at the joints.
        const double y = 330 + k * 40.0, dir = k % 2 == 0 ? -1 : 1;
        cairo_move_to(cr, 1685, y);
        cairo_curve_to(cr, 1685 + dir * 60, y - 40, 1685 + dir * 110, y - 50, 1685 + dir * 160, y - 110);
    }
    cairo_stroke(cr);
    for (int k = 0; k < 4; ++k)
        Paint::Glow(cr, kW * (0.15 + 0.25 * k), 820, 420, Color::Hex(0xff8a1f, 0.12));
}

// Draws the cursor as a glow, an outline and four corner ornaments, with every measure a fraction
// of size. At 290 the outline runs 17.4 pixels in and is about 10 wide, so it is not clipped by
// the picture.
void PaintCursor(cairo_t* cr, int machine, double size) {
    const Theme& t = Theme::ForMachine(machine);
    const double m = size * 0.06;
    Paint::Glow(cr, size / 2, size / 2, size * 0.62, t.accent.WithAlpha(0.25));
    cairo_set_line_width(cr, size * 0.035);
    Paint::RoundRect(cr, m, m, size - 2 * m, size - 2 * m, size * 0.1);
    Paint::SetColor(cr, t.accent);
    cairo_stroke(cr);
    for (int k = 0; k < 4; ++k) {  // corner jewels
        const double x = k % 2 == 0 ? m : size - m, y = k < 2 ? m : size - m;
        if (machine == 1) {
            // The angle turns each leaf inward: 0.6 at top left, pi - 0.6 at top right, -0.6 at
            // bottom left and pi + 0.6 at bottom right.
            Leaf(cr, x, y, size * 0.16,
                 (k % 2 == 0 ? 0.0 : kPi) + (k < 2 ? 0.6 : -0.6) * (k % 2 == 0 ? 1 : -1),
                 Color::Hex(0x4aa84a));
        } else {
            Paint::Glow(cr, x, y, size * 0.09, t.accent2.WithAlpha(0.7));
        }
        Paint::Sparkle(cr, x, y, size * 0.07, Color::Hex(0xffffff, 0.9));
    }
}

// The mark a bonus 2 figure hides, on a glowing orb.
void PaintBonusMark(cairo_t* cr, int machine, double w, double h) {
    const Theme& t = Theme::ForMachine(machine);
    // At 190 by 150 the orb has its centre at (95, 66) and a radius of 60. The halo would be 90
    // wide but is held to 66 by the top edge; the bottom edge is 84 away, so it needs no check.
    const double cx = w / 2, cy = h * 0.44, r = h * 0.4;
    // The halo stays inside the picture: cut by its edges it would show as a square.
    Paint::Glow(cr, cx, cy, std::min({r * 1.5, cy, w / 2}), t.accent.WithAlpha(0.5));
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    if (machine == 1) {
        Paint::FillRadial(cr, cx - r * 0.3, cy - r * 0.3, r * 1.4, Color::Hex(0xfff1a0),
                          Color::Hex(0xb07800));
    } else {
        Paint::FillRadial(cr, cx - r * 0.3, cy - r * 0.3, r * 1.4, Color::Hex(0x9a5ad8),
                          Color::Hex(0x2a0b45));
    }
    cairo_new_path(cr);
    // What the mark leads to: the golden frogs, or the pumpkins the cauldron's caption promises.
    IconArt::DrawEmoji(cr, machine == 1 ? 0x1F438 : 0x1F383, cx, cy, r * 1.2, 1.0,
                       machine == 1 ? "FROG" : "PUMPKIN");
    // The plate starts at y = 105 while the orb reaches down to 126, so it must be drawn after the
    // orb to cover its lower rim.
    Paint::RoundRect(cr, w * 0.06, h * 0.7, w * 0.88, h * 0.26, h * 0.08);
    Paint::SetColor(cr, machine == 1 ? Color::Hex(0x1e3a10, 0.9) : Color::Hex(0x12061e, 0.9));
    cairo_fill(cr);
    // The plate's word is the scene's label, in the player's language.
}
}  // namespace

// Appends eight jobs and leaves those already in the list alone. The lambdas ignore their int
// argument, so it has no effect on the drawing.
void BonusScreenArt::AddJobs(std::vector<SpriteJob>& jobs) {
    jobs.push_back({"g2BoxBack", 0, kW, kH, [](cairo_t* cr, int) { PaintTempleFloor(cr); }});
    jobs.push_back({"g2PondBack", 0, kW, kH, [](cairo_t* cr, int) { PaintPond(cr); }});
    jobs.push_back({"g3BoxBack", 0, kW, kH, [](cairo_t* cr, int) { PaintCrypt(cr); }});
    jobs.push_back({"g3NightBack", 0, kW, kH, [](cairo_t* cr, int) { PaintNight(cr); }});
    for (int machine : {1, 2}) {
        // Sprite names count one higher than the theme index: machine 1 gives "g2" and machine 2
        // gives "g3".
        const std::string prefix = "g" + std::to_string(machine + 1);
        // The size is written in both the job and the painter call, and the two must agree or the
        // drawing will not fit its picture. machine is captured by value because the lambda
        // outlives this loop pass.
        jobs.push_back({prefix + "BoxCursor", 0, 290, 290,
                        [machine](cairo_t* cr, int) { PaintCursor(cr, machine, 290); }});
        jobs.push_back({prefix + "BonusMark", 0, 190, 150,
                        [machine](cairo_t* cr, int) { PaintBonusMark(cr, machine, 190, 150); }});
    }
}
