/*
 * Paints the pictures of the bonus screens with cairo: lottery balls, chests, frogs, cauldrons,
 * pumpkins, a tiger, digit plates and a pool table set. AddJobs only queues jobs, each with a
 * name, a slice count, a size and a callback; the painting happens when a callback is run with a
 * picture number. The painters turn that number into a phase or a pose and keep nothing from one
 * picture to the next, so pictures can be made in any order. Shapes are layered back to front,
 * which makes the order of the drawing calls matter.
 */
#include "BonusArt.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "IconArt.h"
#include "Paint.h"
#include "Theme.h"

namespace {
constexpr double kPi = std::numbers::pi;

// With twoDigits, 1 becomes "M01" and 13 becomes "M13". The buffer holds 31 characters and
// snprintf cuts off the rest, so a very long prefix could lose its number and make names collide.
std::string Numbered(const char* prefix, int k, bool twoDigits) {
    char buf[32];
    std::snprintf(buf, sizeof buf, twoDigits ? "%s%02d" : "%s%d", prefix, k);
    return buf;
}

// Adds single sprites prefix+kk for k = first..last; the painter gets the 0-based index.
void AddSeries(std::vector<SpriteJob>& jobs, const char* prefix, int first, int last, int w, int h,
               std::function<void(cairo_t*, int)> paint) {
    // The file number and the index differ when a series does not start at 1: for M13..M25, M13 is
    // painted with index 0 and M25 with index 12.
    for (int k = first; k <= last; ++k) {
        const int index = k - first;
        // The painter and index are captured by value because the job outlives this call. The
        // job's own picture argument is ignored: a slice count of 0 marks a single sprite, whose
        // picture is already fixed by its name.
        jobs.push_back(
            {Numbered(prefix, k, true), 0, w, h, [paint, index](cairo_t* cr, int) { paint(cr, index); }});
    }
}

// ---- lottery balls -------------------------------------------------------------------------
void PaintBall(cairo_t* cr, int n, double size) {
    // At size 120 the radius is 54, which leaves 6 pixels around the ball. The shadow ellipse
    // reaches down to about 117, so it is not cut off either.
    const double c = size / 2, r = size * 0.45;
    Paint::Ellipse(cr, c, c + r * 0.92, r * 0.8, r * 0.14);
    Paint::SetColor(cr, Color::Hex(0x000000, 0.35));
    cairo_fill(cr);
    // The rim is stroked along the same arc that was just filled, so this relies on FillRadial
    // leaving the path in place. That is also why other shapes call cairo_new_path after a fill:
    // without it the old outline would join the next shape.
    if (n == 0) {  // empty socket
        cairo_arc(cr, c, c, r, 0, 2 * kPi);
        Paint::FillRadial(cr, c, c - r * 0.3, r * 1.2, Color::Hex(0x3b4a3a), Color::Hex(0x0b120a));
        Paint::SetColor(cr, Color::Hex(0xf2c744, 0.8));
        cairo_set_line_width(cr, size * 0.03);
        cairo_stroke(cr);
        return;
    }
    // Has to be handled before the colour lookup, since (91 - 1) / 10 is 9 and the table ends at
    // index 8.
    if (n == 91) {  // lottery closed
        cairo_arc(cr, c, c, r, 0, 2 * kPi);
        Paint::FillRadial(cr, c - r * 0.3, c - r * 0.4, r * 1.5, Color::Hex(0x8a8a8a), Color::Hex(0x202020));
        cairo_new_path(cr);
        IconArt::DrawEmoji(cr, 0x1F512, c, c, r * 1.15, 1.0, "LOCK");
        return;
    }
    static const std::array<uint32_t, 9> decade = {0xe53935, 0xfb8c00, 0xfdd835, 0x43a047, 0x1e88e5,
                                                   0x8e24aa, 0x00acc1, 0x6d4c41, 0xd81b60};
    // Valid for 1..90. Subtracting 1 first keeps the round numbers with their decade: 10 gives
    // index 0, 11 gives 1 and 90 gives 8.
    const Color band = Color::Hex(decade[static_cast<size_t>((n - 1) / 10)]);
    cairo_arc(cr, c, c, r, 0, 2 * kPi);
    Paint::FillRadial(cr, c - r * 0.35, c - r * 0.4, r * 1.6, band.Shade(0.45), band.Shade(-0.45));
    cairo_new_path(cr);
    cairo_arc(cr, c, c, r * 0.62, 0, 2 * kPi);
    Paint::FillRadial(cr, c - r * 0.2, c - r * 0.25, r * 0.9, Color::Hex(0xffffff), Color::Hex(0xdcdcdc));
    cairo_new_path(cr);
    Paint::Text(cr, std::to_string(n), c, c, n < 10 ? r * 0.8 : r * 0.62, Color::Hex(0x141414));
    Paint::Ellipse(cr, c - r * 0.35, c - r * 0.55, r * 0.32, r * 0.16);
    Paint::SetColor(cr, Color::Hex(0xffffff, 0.55));
    cairo_fill(cr);
}

// ---- chests (Amazon treasure chest, Halloween coffin-chest) --------------------------------
enum class Content { None, Gold, Ghost, Empty };

// Draws one chest, back to front: shadow, glow, raised lid, contents, box front, then either the
// closed lid or the value plaque. An open value of 0 or less means closed, and the contents are
// then not drawn whatever content says. The wobble is an angle in radians, glow scales the halo's
// opacity, and phase, a fraction of one loop, moves the glint or the sparkles.
void PaintChest(cairo_t* cr, double size, bool spooky, double open, Content content, double glow,
                double wobble, double phase) {
    const Color wood = spooky ? Color::Hex(0x3a1d52) : Color::Hex(0x8a5526);
    const Color woodDark = spooky ? Color::Hex(0x170a24) : Color::Hex(0x3e220b);
    const Color band = spooky ? Color::Hex(0xff8a1f) : Color::Hex(0xf2c744);
    const double w = size * 0.78, h = size * 0.38, x = (size - w) / 2, y = size * 0.5;
    cairo_save(cr);
    // Rotates about the middle of the box's bottom edge (0.5 + 0.38 = 0.88 of the size), so the
    // chest rocks on its base. Without the translation back, everything below would be drawn off
    // its place.
    cairo_translate(cr, size / 2, size * 0.88);
    cairo_rotate(cr, wobble);
    cairo_translate(cr, -size / 2, -size * 0.88);
    Paint::Ellipse(cr, size / 2, y + h + size * 0.02, w * 0.55, size * 0.05);
    Paint::SetColor(cr, Color::Hex(0x000000, 0.4));
    cairo_fill(cr);
    if (glow > 0) Paint::Glow(cr, size / 2, y, size * 0.5, band.WithAlpha(0.55 * glow));
    if (open > 0) {
        // Lid raised: its inside shows behind the box, the contents rise out of the opening.
        const double lidH = h * 0.75 * open;
        // At size 240 a fully open lid stands 68.4 pixels above the box. The 4 extra pixels reach
        // below the box's top edge, where the body painted later covers them, so no gap shows
        // between the two.
        Paint::RoundRect(cr, x, y - lidH, w, lidH + 4, size * 0.03);
        Paint::FillVertical(cr, woodDark.Shade(0.2), woodDark, y - lidH, y);
        cairo_new_path(cr);
        Paint::Ellipse(cr, size / 2, y, w * 0.48, h * 0.16);
        Paint::SetColor(cr, Color::Hex(0x000000, 0.85));
        cairo_fill(cr);
        if (content == Content::Gold) {
            Paint::Glow(cr, size / 2, y - size * 0.05, size * 0.42 * open, Color::Hex(0xfff3a0, 0.9));
            for (int k = 0; k < 6; ++k) {
                // Six narrow wedges fan out around straight up: the outer two lean 2.5 * 0.35 =
                // 0.875 radians to either side. Up is -kPi / 2 because y grows downwards.
                const double a = -kPi / 2 + (k - 2.5) * 0.35;
                const double len = size * 0.42 * open;
                cairo_move_to(cr, size / 2, y);
                cairo_line_to(cr, size / 2 + std::cos(a - 0.06) * len, y + std::sin(a - 0.06) * len);
                cairo_line_to(cr, size / 2 + std::cos(a + 0.06) * len, y + std::sin(a + 0.06) * len);
                cairo_close_path(cr);
            }
            Paint::SetColor(cr, Color::Hex(0xfff8c0, 0.45 * open));
            cairo_fill(cr);
            IconArt::DrawEmoji(cr, 0x1F4B0, size / 2, y - size * 0.08 * open, size * 0.34, open, "GOLD");
            for (int k = 0; k < 5; ++k) {
                // Five sparkles sit 72 degrees apart on a flat ellipse, and a phase going from 0
                // to 1 carries them round once. Their size swings between 0.01 and 0.05 of the
                // chest and so never reaches zero.
                const double a = phase * 2 * kPi + k * 2 * kPi / 5;
                Paint::Sparkle(cr, size / 2 + std::cos(a) * size * 0.3,
                               y - size * 0.18 + std::sin(a) * size * 0.12,
                               size * (0.03 + 0.02 * std::sin(a * 2)), Color::Hex(0xffffff));
            }
        } else if (content == Content::Ghost) {
            // The ghost grows and rises with the lid. The added pixel keeps the glyph's size above
            // zero even when the lid has barely opened.
            IconArt::DrawEmoji(cr, 0x1F47B, size / 2, y - size * 0.22 * open, size * 0.4 * open + 1, open,
                               "BOO");
        } else if (content == Content::Empty) {
            // Placed so that the lower part of the glyph falls behind the body, which is painted
            // afterwards; the snake seems to look out of the box.
            IconArt::DrawEmoji(cr, 0x1F40D, size / 2 + size * 0.18, y - size * 0.06, size * 0.26, 1.0,
                               "SNAKE");
        }
    }
    // Body.
    Paint::RoundRect(cr, x, y, w, h, size * 0.04);
    Paint::FillVertical(cr, wood.Shade(0.15), wood.Shade(-0.35), y, y + h);
    cairo_new_path(cr);
    cairo_set_line_width(cr, 1.5);
    Paint::SetColor(cr, woodDark.WithAlpha(0.5));
    for (int k = 1; k < 4; ++k) {
        cairo_move_to(cr, x + 6, y + h * k / 4);
        cairo_line_to(cr, x + w - 6, y + h * k / 4);
    }
    cairo_stroke(cr);
    for (double bx : {x + w * 0.12, x + w * 0.88}) {
        cairo_rectangle(cr, bx - size * 0.025, y, size * 0.05, h);
        Paint::FillVertical(cr, band.Shade(0.4), band.Shade(-0.3), y, y + h);
        cairo_new_path(cr);
    }
    if (open <= 0) {
        // Closed lid, rounded on top, with the lock.
        const double lidH = h * 0.6;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x, y - lidH * 0.45);
        // The control points lie above the lid's nominal height, but the curve does not reach
        // them: its top is at 0.25 * 0.45 + 0.75 * 1.15 = 0.975 of lidH, still inside the
        // gradient's span.
        cairo_curve_to(cr, x, y - lidH * 1.15, x + w, y - lidH * 1.15, x + w, y - lidH * 0.45);
        cairo_line_to(cr, x + w, y);
        cairo_close_path(cr);
        Paint::FillVertical(cr, wood.Shade(0.3), wood.Shade(-0.2), y - lidH, y);
        Paint::SetColor(cr, woodDark);
        cairo_set_line_width(cr, size * 0.012);
        cairo_stroke(cr);
        for (double bx : {x + w * 0.12, x + w * 0.88}) {
            cairo_rectangle(cr, bx - size * 0.025, y - lidH * 0.8, size * 0.05, lidH * 0.8);
            Paint::FillVertical(cr, band.Shade(0.4), band.Shade(-0.3), y - lidH, y);
            cairo_new_path(cr);
        }
        Paint::RoundRect(cr, size / 2 - size * 0.06, y - size * 0.05, size * 0.12, size * 0.13, size * 0.02);
        Paint::FillVertical(cr, band.Shade(0.5), band.Shade(-0.4), y - size * 0.05, y + size * 0.08);
        cairo_new_path(cr);
        // Only the closed chest carries this face, as an open one has its plaque in the same
        // place.
        if (spooky) IconArt::DrawEmoji(cr, 0x1F383, size / 2, y + h * 0.55, size * 0.16, 1.0, "");
        // A glint travelling over the lid.
        const double gx = x + w * std::fmod(phase, 1.0);
        Paint::Sparkle(cr, gx, y - lidH * 0.7, size * 0.05, Color::Hex(0xffffff, 0.9));
    } else {
        // Plaque on the front where the screen writes the box's value.
        Paint::RoundRect(cr, x + w * 0.22, y + h * 0.16, w * 0.56, h * 0.68, size * 0.03);
        Paint::SetColor(cr, content == Content::Empty ? Color::Hex(0x5a0a0a, 0.9) : woodDark.WithAlpha(0.75));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// ---- frogs ---------------------------------------------------------------------------------
// Picture f of a frog animation: 0 sitting, 1 a croak (throat puffed), then crouch, hop, land, splash.
void PaintFrog(cairo_t* cr, double size, int f, const Color* tint) {
    const double cx = size / 2, ground = size * 0.78;
    // Lily pad, its notch cut out of it (the pond shows through), never past its rim.
    cairo_save(cr);
    // The pad's outline serves as the fill and then as the clip. The notch wedge runs out to 0.42
    // of the size, past the rim at 0.4, to cut right through it, and the clip confines the erasing
    // to the pad. This must come before the frog and the splash, or CLEAR would wipe them out too;
    // the restore ends both the clip and the operator.
    Paint::Ellipse(cr, cx, ground, size * 0.4, size * 0.12);
    Paint::FillRadial(cr, cx, ground, size * 0.4, Color::Hex(0x7cc043), Color::Hex(0x2c6b1a));
    cairo_clip(cr);
    cairo_move_to(cr, cx, ground);
    cairo_line_to(cr, cx + size * 0.42, ground - size * 0.03);
    cairo_line_to(cr, cx + size * 0.42, ground + size * 0.03);
    cairo_close_path(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_restore(cr);
    // The neutral pose of picture 0: on the ground, unscaled. The negative splash means no rings
    // or drops, as 0 would already draw them.
    double lift = 0, sx = 1, sy = 1, splash = -1;
    if (f == 1) {
        sx = 1.06;
        sy = 0.92;
    } else if (f >= 2 && f <= 4) {  // crouch
        // Pictures 2, 3 and 4 give k = 1/3, 2/3 and 1, so the frog widens to 1.12 and flattens to
        // 0.82 just before it jumps.
        const double k = (f - 1) / 3.0;
        sx = 1 + 0.12 * k;
        sy = 1 - 0.18 * k;
    } else if (f >= 5 && f <= 11) {  // hop: up and down on a parabola
        // Pictures 5 to 11 give t = 1/8 to 7/8. The top is at picture 8, where t is 0.5 and the
        // lift is 0.22 of the size; pictures 4 and 12 on either side are on the ground.
        const double t = (f - 4) / 8.0;
        lift = 4 * t * (1 - t) * size * 0.22;
        sx = 0.9;
        sy = 1.12;
    } else if (f >= 12) {  // land and splash
        // Picture 12 gives k = 0.25 and picture 15 gives 1, where both scales are back to 1. The
        // same k spreads and fades the rings.
        const double k = (f - 11) / 4.0;
        sx = 1.1 - 0.1 * k;
        sy = 0.9 + 0.1 * k;
        splash = k;
    }
    if (splash >= 0) {
        cairo_set_line_width(cr, size * 0.012);
        for (int ring = 0; ring < 3; ++ring) {
            const double rr = size * (0.2 + 0.12 * ring + 0.15 * splash);
            Paint::Ellipse(cr, cx, ground, rr, rr * 0.28);
            Paint::SetColor(cr, Color::Hex(0xd8f4ff, 0.7 * (1 - splash * 0.6)));
            cairo_stroke(cr);
        }
        for (int k = 0; k < 7; ++k) {
            // Angles from kPi to 2 * kPi have a sine of zero or less, so the drops form an arch
            // above the water line and not below it.
            const double a = kPi + k * kPi / 6;
            const double d = size * (0.15 + 0.2 * splash);
            cairo_arc(cr, cx + std::cos(a) * d * 1.4, ground + std::sin(a) * d * 0.8, size * 0.018, 0,
                      2 * kPi);
            Paint::SetColor(cr, Color::Hex(0xbfe8ff, 0.8));
            cairo_fill(cr);
        }
    }
    cairo_save(cr);
    // The origin is moved to the feet before scaling, so that squashing and stretching leave the
    // frog standing on the pad. Scaling about the corner of the picture would shift it sideways
    // and off the ground.
    cairo_translate(cr, cx, ground - lift);
    cairo_scale(cr, sx, sy);
    const double art = size * 0.5;
    if (tint != nullptr) {
        IconArt::DrawEmojiTinted(cr, 0x1F438, 0, -art * 0.45, art, *tint);
    } else {
        IconArt::DrawEmoji(cr, 0x1F438, 0, -art * 0.45, art, 1.0, "FROG");
    }
    cairo_restore(cr);
    if (f >= 14) Paint::Glow(cr, cx, ground - size * 0.25, size * 0.45, Color::Hex(0xfff3a0, 0.45));
}

// ---- cauldron ------------------------------------------------------------------------------
void PaintCauldron(cairo_t* cr, double size, int f, int frames) {
    const double cx = size / 2, top = size * 0.5;
    // Dividing by frames, not frames - 1, stops one step short of 1: the last picture leads into
    // the first instead of repeating it.
    const double ph = static_cast<double>(f) / frames;
    // Fire.
    for (int k = 0; k < 5; ++k) {
        const double fx = cx + (k - 2) * size * 0.09;
        // The flame height swings between 0.07 and 0.17 of the size, with k * 1.7 setting the five
        // flames out of step. The sine must run a whole number of times per loop, here two, or the
        // fire would jump when the loop restarts.
        const double fh = size * (0.12 + 0.05 * std::sin(ph * 2 * kPi * 2 + k * 1.7));
        cairo_move_to(cr, fx - size * 0.05, size * 0.93);
        cairo_curve_to(cr, fx - size * 0.05, size * 0.93 - fh * 0.6, fx, size * 0.93 - fh, fx,
                       size * 0.93 - fh);
        cairo_curve_to(cr, fx, size * 0.93 - fh, fx + size * 0.05, size * 0.93 - fh * 0.6, fx + size * 0.05,
                       size * 0.93);
        cairo_close_path(cr);
    }
    Paint::FillVertical(cr, Color::Hex(0xfff176), Color::Hex(0xff5722), size * 0.75, size * 0.93);
    cairo_new_path(cr);
    // Pot.
    cairo_move_to(cr, cx - size * 0.38, top);
    cairo_curve_to(cr, cx - size * 0.46, size * 0.95, cx + size * 0.46, size * 0.95, cx + size * 0.38, top);
    cairo_close_path(cr);
    Paint::FillRadial(cr, cx - size * 0.12, top + size * 0.12, size * 0.5, Color::Hex(0x4a4a58),
                      Color::Hex(0x0c0c12));
    cairo_new_path(cr);
    // Potion surface and rim.
    Paint::Ellipse(cr, cx, top, size * 0.38, size * 0.08);
    Paint::FillRadial(cr, cx, top, size * 0.38, Color::Hex(0xb6ff5a), Color::Hex(0x2e8b1e));
    cairo_new_path(cr);
    Paint::Ellipse(cr, cx, top, size * 0.4, size * 0.09);
    Paint::SetColor(cr, Color::Hex(0x2a2a34));
    cairo_set_line_width(cr, size * 0.03);
    cairo_stroke(cr);
    Paint::Glow(cr, cx, top - size * 0.05, size * 0.35, Color::Hex(0x9dff6a, 0.35));
    // Bubbles rising and looping with the frame.
    for (int k = 0; k < 6; ++k) {
        // The six bubbles are a sixth of the cycle apart. In picture 0, bubble 3 has t = 0.5:
        // halfway up, at opacity 0.4. Opacity falls to zero as t nears 1, which hides the jump
        // back to the surface.
        const double t = std::fmod(ph + k / 6.0, 1.0);
        const double bx = cx + size * 0.25 * std::sin(k * 2.4 + t * 3);
        const double by = top - t * size * 0.35;
        cairo_arc(cr, bx, by, size * (0.02 + 0.02 * (1 - t)), 0, 2 * kPi);
        Paint::SetColor(cr, Color::Hex(0xc8ff8a, 0.8 * (1 - t)));
        cairo_fill(cr);
    }
}

// The magic bubble that grows over a picked cauldron, bursts at picture 7 and leaves a halo.
void PaintCauldronBubble(cairo_t* cr, double size, int f) {
    const double cx = size / 2, cy = size * 0.42;
    if (f <= 6) {
        // Grows from 0.1 to 0.4 of the size. At 260 the last radius is 104 around a centre 109.2
        // from the top, so the bubble still just fits in the picture.
        const double r = size * (0.1 + 0.05 * f);
        cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
        Paint::FillRadial(cr, cx - r * 0.3, cy - r * 0.3, r * 1.3, Color::Hex(0xeaffd0, 0.55),
                          Color::Hex(0x5acf2a, 0.35));
        Paint::SetColor(cr, Color::Hex(0xd8ffb0, 0.9));
        cairo_set_line_width(cr, size * 0.012);
        cairo_stroke(cr);
        Paint::Ellipse(cr, cx - r * 0.4, cy - r * 0.45, r * 0.22, r * 0.12);
        Paint::SetColor(cr, Color::Hex(0xffffff, 0.8));
        cairo_fill(cr);
        return;
    }
    // Picture 7 gives k = 0.5 and picture 8 gives 1, as f counts from 0 and the series ends at 8.
    // Between the two the halo's opacity drops from 0.6 to 0.48 while the sparkles move from 0.36
    // to 0.42 of the size.
    const double k = (f - 6) / 2.0;
    Paint::Glow(cr, cx, cy, size * 0.48, Color::Hex(0xd8ffb0, 0.6 * (1.2 - k * 0.4)));
    for (int s = 0; s < 10; ++s) {
        const double a = s * kPi / 5 + 0.3;
        const double d = size * (0.3 + 0.12 * k);
        Paint::Sparkle(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, size * 0.04, Color::Hex(0xeaffd0));
    }
}

// ---- pumpkins ------------------------------------------------------------------------------
void PaintPumpkin(cairo_t* cr, double size, int f, int frames) {
    const double ph = static_cast<double>(f) / frames;
    // Stays between 0.4 and 1, so the light never goes out. Multiplying waves of three and two
    // turns per loop looks irregular, yet both come back to their start when the loop closes.
    const double flicker = 0.7 + 0.3 * std::sin(ph * 2 * kPi * 3) * std::sin(ph * 2 * kPi * 2 + 1);
    Paint::Glow(cr, size / 2, size * 0.55, size * 0.5, Color::Hex(0xff9a1f, 0.55 * flicker));
    cairo_save(cr);
    // The pivot is near the pumpkin's bottom, so it sways on the spot by at most 0.05 radians. The
    // glow was drawn before this and stays still.
    cairo_translate(cr, size / 2, size * 0.9);
    cairo_rotate(cr, 0.05 * std::sin(ph * 2 * kPi));
    IconArt::DrawEmoji(cr, 0x1F383, 0, -size * 0.36, size * 0.7, 1.0, "PUMPKIN");
    cairo_restore(cr);
}

// The burst over a picked pumpkin: sparks fly out, then a golden halo stays (last picture held).
void PaintPumpkinBurst(cairo_t* cr, double size, int f, int frames) {
    // Unlike the idle loops this divides by frames - 1, so the last picture, the one that is held,
    // gets t = 1 exactly (36 / 36 for the 37 pictures). It needs at least two frames.
    const double t = static_cast<double>(f) / (frames - 1);
    const double cx = size / 2, cy = size * 0.5;
    Paint::Glow(cr, cx, cy, size * (0.2 + 0.3 * std::min(1.0, t * 2)), Color::Hex(0xffd27a, 0.35 + 0.3 * t));
    // The square root makes the ring shoot out and then slow down: at t = 0.25 it has covered half
    // its way. It ends at 0.48 of the size, just inside the picture, and the 1.2 - t below keeps
    // its line from thinning to nothing.
    const double ring = size * (0.1 + 0.38 * std::sqrt(t));
    cairo_set_line_width(cr, size * 0.02 * (1.2 - t));
    cairo_arc(cr, cx, cy, ring, 0, 2 * kPi);
    Paint::SetColor(cr, Color::Hex(0xff8a1f, 0.8 * (1 - t) + 0.2));
    cairo_stroke(cr);
    for (int s = 0; s < 12; ++s) {
        const double a = s * kPi / 6 + t * 1.5;
        const double d = size * (0.12 + 0.34 * t);
        const Color c = (s % 2 == 0) ? Color::Hex(0xffe27a) : Color::Hex(0x9dff6a);
        Paint::Sparkle(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, size * (0.05 - 0.02 * t), c);
    }
}

// ---- tiger and digit plates ----------------------------------------------------------------
void PaintTiger(cairo_t* cr, double w, double h, int f) {
    // A four-step run cycle: stretch, gather, leap, land; the tiger faces left (it runs right to left).
    static const std::array<double, 4> lift = {0.02, 0.0, 0.09, 0.04};
    static const std::array<double, 4> stretch = {1.08, 0.94, 1.12, 0.98};
    static const std::array<double, 4> tilt = {-0.04, 0.03, -0.09, 0.06};
    const size_t i = static_cast<size_t>(f % 4);
    // The shadow narrows as the tiger rises: in the leap, with a lift of 0.09, it is 0.82 of its
    // full width.
    Paint::Ellipse(cr, w * 0.5, h * 0.9, w * 0.32 * (1 - lift[i] * 2), h * 0.05);
    Paint::SetColor(cr, Color::Hex(0x000000, 0.35));
    cairo_fill(cr);
    // Dust kicked up behind (to the right).
    for (int k = 0; k < 3; ++k) {
        cairo_arc(cr, w * (0.8 + 0.06 * k), h * (0.84 - 0.03 * ((f + k) % 3)), h * (0.05 + 0.02 * k), 0,
                  2 * kPi);
        Paint::SetColor(cr, Color::Hex(0xc8a070, 0.35 - 0.08 * k));
        cairo_fill(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, w * 0.5, h * (0.55 - lift[i]));
    cairo_rotate(cr, tilt[i]);
    // What is gained in length is taken from the height, 1.12 against 0.88 in the leap, so the
    // tiger seems to keep its bulk.
    cairo_scale(cr, stretch[i], 2.0 - stretch[i]);
    IconArt::DrawEmoji(cr, 0x1F405, 0, 0, w * 0.8, 1.0, "TIGER");
    cairo_restore(cr);
}

void PaintDigitPlate(cairo_t* cr, double w, double h, int d) {
    Paint::RoundRect(cr, 4, 4, w - 8, h - 8, w * 0.12);
    Paint::FillVertical(cr, Color::Hex(0x2b1a0a), Color::Hex(0x120a03), 4, h - 4);
    cairo_new_path(cr);
    Paint::BevelFrame(cr, 4, 4, w - 8, h - 8, w * 0.12, w * 0.07, Color::Hex(0xf2c744), Color::Hex(0x7a4a00));
    Paint::Text(cr, std::to_string(d), w / 2, h / 2, h * 0.62, Color::Hex(0xffe27a), Color::Hex(0x7a4a00), 3);
}

// ---- pool table set (loaded only by the pool-table bonus) -----------------------------------
void PaintPoolBall(cairo_t* cr, double size, int digit, int f) {
    // Indexed directly by the digit, so it needs one entry for each of 0..9, and the digit passed
    // in must stay in that range.
    static const std::array<uint32_t, 10> colours = {0x111111, 0xf4c20d, 0x1e5fd8, 0xd8281e, 0x6a1b9a,
                                                     0xfb8c00, 0x2e7d32, 0x8d1b1b, 0x222222, 0xf4c20d};
    const double c = size / 2, r = size * 0.44;
    cairo_arc(cr, c, c, r, 0, 2 * kPi);
    const Color col = Color::Hex(colours[static_cast<size_t>(digit)]);
    Paint::FillRadial(cr, c - r * 0.3, c - r * 0.35, r * 1.5, col.Shade(0.5), col.Shade(-0.5));
    cairo_new_path(cr);
    cairo_arc(cr, c, c, r * 0.45, 0, 2 * kPi);
    Paint::SetColor(cr, Color::Hex(0xffffff));
    cairo_fill(cr);
    Paint::Text(cr, std::to_string(digit), c, c, r * 0.6, Color::Hex(0x111111));
    // The glint moves 60 degrees per picture, so the six pictures of a ball sheet take it round
    // once and join up again.
    const double a = f * kPi / 3;
    Paint::Sparkle(cr, c + std::cos(a) * r * 0.55, c + std::sin(a) * r * 0.55 - r * 0.2, size * 0.08,
                   Color::Hex(0xffffff, 0.8));
}

void PaintSpinBlur(cairo_t* cr, double size, int f) {
    const double c = size / 2, r = size * 0.44;
    cairo_arc(cr, c, c, r, 0, 2 * kPi);
    Paint::FillRadial(cr, c, c, r, Color::Hex(0xffffff, 0.9), Color::Hex(0x9a9a9a, 0.9));
    cairo_new_path(cr);
    cairo_set_line_width(cr, size * 0.05);
    for (int k = 0; k < 3; ++k) {
        // Three arcs 120 degrees apart, each 1.2 radians long, turn 45 degrees per picture. The
        // eight pictures make one full turn.
        const double a = f * kPi / 4 + k * 2 * kPi / 3;
        cairo_arc(cr, c, c, r * 0.65, a, a + 1.2);
        Paint::SetColor(cr, Color::Hex(0x333333, 0.6));
        cairo_stroke(cr);
    }
}

void PaintPoolDecor(cairo_t* cr, double w, double h, int kind, int f) {
    // Gives 0, 1, 0, -1 for pictures 0 to 3: the player moves 4.8 pixels down and up again at a
    // height of 240.
    const double bob = std::sin(f * kPi / 2) * h * 0.02;
    switch (kind) {
        case 0:  // player
            IconArt::DrawEmoji(cr, 0x1F9D1, w / 2, h / 2 + bob, h * 0.8, 1.0, "PLAYER");
            break;
        case 1: {  // cue, drawn back and pushed
            cairo_save(cr);
            // Even pictures pull the cue 18 pixels to the left and odd ones push it 18 to the
            // right, at a width of 300.
            cairo_translate(cr, w / 2 + (f % 2 == 0 ? -w * 0.06 : w * 0.06), h / 2);
            cairo_rotate(cr, -0.3);
            cairo_rectangle(cr, -w * 0.42, -h * 0.03, w * 0.84, h * 0.06);
            Paint::FillVertical(cr, Color::Hex(0xe0b070), Color::Hex(0x7a4a1a), -h * 0.03, h * 0.03);
            cairo_restore(cr);
            break;
        }
        case 2:  // rack of balls: the ten digits, each once, turning one place per picture
            for (int row = 0; row < 4; ++row) {
                for (int k = 0; k <= row; ++k) {
                    cairo_save(cr);
                    const double bs = w * 0.16;
                    // PaintPoolBall draws in a square that starts at the origin, hence the half
                    // ball taken off. Row 3 has four balls of 48 pixels and starts at 150 - 72 -
                    // 24 = 54. The row spacing of 0.87, about half the square root of 3, is that
                    // of circles packed in a triangle.
                    cairo_translate(cr, w / 2 + (k - row / 2.0) * bs - bs / 2, h * 0.15 + row * bs * 0.87);
                    PaintPoolBall(cr, bs, BonusArt::RackDigit(row, k, f), f);
                    cairo_restore(cr);
                }
            }
            break;
        default:  // table
            Paint::RoundRect(cr, w * 0.05, h * 0.15, w * 0.9, h * 0.7, h * 0.08);
            Paint::FillVertical(cr, Color::Hex(0x7a4a1a), Color::Hex(0x3e220b), h * 0.15, h * 0.85);
            cairo_new_path(cr);
            Paint::RoundRect(cr, w * 0.1, h * 0.22, w * 0.8, h * 0.56, h * 0.04);
            // The cloth is a little lighter in odd pictures, the only thing that changes in the
            // table's animation.
            Paint::FillRadial(cr, w / 2, h / 2, w * 0.5, Color::Hex(0x2fa84f).Shade(0.1 * (f % 2)),
                              Color::Hex(0x0e5a26));
            cairo_new_path(cr);
            break;
    }
}
}  // namespace

// row * (row + 1) / 2 counts the balls in the rows above, so the ten places are numbered 0..9, and
// adding the picture number shifts them together, keeping each digit unique. Row 3, k 3, picture 1
// gives 6 + 3 + 1 = 10, which wraps to 0. The picture must not be negative, since the remainder
// could then be negative and is used as a colour index.
int BonusArt::RackDigit(int row, int k, int picture) {
    return (row * (row + 1) / 2 + k + picture) % 10;
}

// Appends to the caller's list. The names and slice counts are a contract with the code that loads
// the sprites, and the order of a sheet's pictures is what its reader indexes. The picture size
// appears both in the job and in its callback; change the two together, or the drawing will no
// longer fit its cell.
void BonusArt::AddJobs(std::vector<SpriteJob>& jobs) {
    // Amazon lottery balls: 0 empty, 1..90 the numbers, 91 closed.
    jobs.push_back({"bolas", 92, 120, 120, [](cairo_t* cr, int f) { PaintBall(cr, f, 120); }});

    // Amazon box pick: 0..3 closed chest (glint), 4..7 open with gold, 8 the end box.
    jobs.push_back({"_MOR", 9, 240, 240, [](cairo_t* cr, int f) {
                        if (f < 4) {
                            // The wobble runs 0, 0.03, 0, -0.03 while the glint moves a quarter of
                            // the lid per picture, so the four pictures can repeat.
                            PaintChest(cr, 240, false, 0, Content::None, 0, 0.03 * std::sin(f * kPi / 2),
                                       f / 4.0);
                        } else if (f < 8) {
                            PaintChest(cr, 240, false, 1, Content::Gold, 0.6 + 0.4 * std::sin(f * kPi / 2), 0,
                                       (f - 4) / 4.0);
                        } else {
                            PaintChest(cr, 240, false, 1, Content::Empty, 0, 0, 0);
                        }
                    }});
    // Halloween box pick: M01..M12 closed (pulsing glow), M13..M25 opening with gold, MI01..MI12
    // opening on a ghost.
    AddSeries(jobs, "M", 1, 12, 240, 240, [](cairo_t* cr, int i) {
        const double ph = i / 12.0;
        // Over the twelve pictures the glow pulses once and the chest rocks twice, both whole
        // cycles, so M12 runs on into M01.
        PaintChest(cr, 240, true, 0, Content::None, 0.5 + 0.5 * std::sin(ph * 2 * kPi),
                   0.025 * std::sin(ph * 4 * kPi), ph);
    });
    AddSeries(jobs, "M", 13, 25, 240, 240, [](cairo_t* cr, int i) {
        // The index is 0 for M13, which therefore still shows the closed lid. The chest is fully
        // open at index 8, M21, and the remaining pictures only move the sparkles.
        PaintChest(cr, 240, true, std::min(1.0, i / 8.0), Content::Gold, 0.8, 0, i / 13.0);
    });
    AddSeries(jobs, "MI", 1, 12, 240, 240, [](cairo_t* cr, int i) {
        // Opens at the same pace as the gold chest. From index 8, MI09, on nothing changes any
        // more, so the last four pictures are the same.
        PaintChest(cr, 240, true, std::min(1.0, i / 8.0), Content::Ghost, 0.2, 0, 0);
    });

    // Amazon frogs: green for bonus 2, a golden frog for bonus 3.
    jobs.push_back(
        {"_AN1", kFrogFrames, 260, 260, [](cairo_t* cr, int f) { PaintFrog(cr, 260, f, nullptr); }});
    jobs.push_back({"_AN2", kFrogFrames, 260, 260, [](cairo_t* cr, int f) {
                        // PaintFrog takes a pointer and treats null as the untinted frog, so the
                        // colour needs an object to point at; static builds it once for all
                        // pictures.
                        static const Color gold = Color::Hex(0xffa000);
                        PaintFrog(cr, 260, f, &gold);
                    }});

    // Halloween cauldrons (idle loop) and their bubble; pumpkins (idle flicker) and their burst.
    AddSeries(jobs, "CAL", 1, 16, 260, 260, [](cairo_t* cr, int i) { PaintCauldron(cr, 260, i, 16); });
    AddSeries(jobs, "AN", 1, 9, 260, 260, [](cairo_t* cr, int i) { PaintCauldronBubble(cr, 260, i); });
    AddSeries(jobs, "AB", 1, 15, 260, 260, [](cairo_t* cr, int i) { PaintPumpkin(cr, 260, i, 15); });
    // The 37 must match the length of the series, as must the 16 and 15 above: it decides which
    // picture reaches t = 1 and is held.
    AddSeries(jobs, "ANB", 1, 37, 260, 260, [](cairo_t* cr, int i) { PaintPumpkinBurst(cr, 260, i, 37); });

    // Amazon tiger run: digit plates 0..9 and four run pictures (picture 1 is the standing pose).
    jobs.push_back({"_N_B5", 10, 120, 160, [](cairo_t* cr, int f) { PaintDigitPlate(cr, 120, 160, f); }});
    jobs.push_back({"_B5", 4, 340, 240, [](cairo_t* cr, int f) { PaintTiger(cr, 340, 240, f); }});

    // Pool table set: six pictures per digit ball, the spin overlay and four decorations.
    for (int d = 0; d <= 9; ++d) {
        // The digit is captured by value, because the loop variable is gone by the time the job
        // paints.
        jobs.push_back({"_BALL" + std::to_string(d), 6, 120, 120,
                        [d](cairo_t* cr, int f) { PaintPoolBall(cr, 120, d, f); }});
    }
    jobs.push_back({"_BALL_M", 8, 120, 120, [](cairo_t* cr, int f) { PaintSpinBlur(cr, 120, f); }});
    // The position in this table is the kind that PaintPoolDecor switches on: 0 player, 1 cue, 2
    // rack, 3 table. Reordering the names would put the wrong drawing under a name.
    static const std::array<const char*, 4> decor = {"_PLAYER", "_TACO", "_BALLS", "_MESA"};
    for (int k = 0; k < 4; ++k) {
        jobs.push_back({decor[static_cast<size_t>(k)], 4, 300, 240,
                        [k](cairo_t* cr, int f) { PaintPoolDecor(cr, 300, 240, k, f); }});
    }
}
