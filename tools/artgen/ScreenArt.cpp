/*
 * Draws the backgrounds, frames, panels, buttons and logo with cairo and registers them as sprite
 * jobs. AddJobs binds a machine number and a size into a lambda per picture, and nothing is drawn
 * until a job's painter is called with a context. Painters that follow a machine look up its
 * colours with Theme::ForMachine; machines count from 0 to 3, and 4 stands for the menu. The two
 * decoration lists feed the night background. Cairo's current path and source colour carry over
 * from one step to the next, so the order of calls inside a painter matters.
 */
#include "ScreenArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "IconArt.h"
#include "Paint.h"
#include "Theme.h"

namespace {
constexpr double kPi = std::numbers::pi;
constexpr int kW = 1920, kH = 1080;

// A pointed jungle leaf of the given length, with its midrib and a few veins.
void PaintLeaf(cairo_t* cr, double x, double y, double length, double angle, const Color& c) {
    // From here the origin is the stem end and the leaf runs along +x. The restore at the end
    // undoes the move and turn, so leaves can be painted in a row without their transforms adding
    // up.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    const double w = length * 0.32;
    Paint::Leaf(cr, length, w);
    // The gradient is set up in the turned coordinates, so the light half stays on the same side
    // of the midrib whatever the angle.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, -w, 0, w);
    cairo_pattern_add_color_stop_rgba(p, 0, c.Shade(0.25).r, c.Shade(0.25).g, c.Shade(0.25).b, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 1, c.Shade(-0.3).r, c.Shade(-0.3).g, c.Shade(-0.3).b, 0.9);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    Paint::SetColor(cr, c.Shade(0.45).WithAlpha(0.6));
    cairo_set_line_width(cr, std::max(1.5, length * 0.015));
    cairo_move_to(cr, length * 0.02, 0);
    cairo_line_to(cr, length * 0.95, 0);
    // Four vein pairs start at 18, 36, 54 and 72 percent of the length, and the sine makes them
    // longest near the middle. For length 90, w is 28.8; the third pair starts at x = 48.6 and
    // ends at x = 59.4, about 21.4 to either side.
    for (int k = 1; k < 5; ++k) {
        const double vx = length * 0.18 * k;
        const double vw = w * 0.75 * std::sin(kPi * vx / length);
        cairo_move_to(cr, vx, 0);
        cairo_line_to(cr, vx + length * 0.12, -vw);
        cairo_move_to(cr, vx, 0);
        cairo_line_to(cr, vx + length * 0.12, vw);
    }
    // Midrib and veins go out in one stroke: with a translucent colour, separate strokes would
    // show darker or lighter spots where they meet.
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The background behind a machine's table (machine 0..3) or the menu (4).
void PaintBackground(cairo_t* cr, int machine) {
    const Theme& t = Theme::ForMachine(machine);
    cairo_rectangle(cr, 0, 0, kW, kH);
    Paint::FillVertical(cr, t.backTop, t.backBottom, 0, kH);
    // The fill helpers can leave the path in place (PaintPlate strokes its circle after filling
    // it), so the full-screen rectangle is dropped here before it can join the next shape.
    cairo_new_path(cr);
    // A fixed seed per machine, 7922 for machine 1, gives each background its own scatter without
    // any random source. The offsets added to k below keep position, size and angle from sharing
    // hash inputs.
    const uint32_t seed = static_cast<uint32_t>(machine) * 7919u + 3u;
    switch (machine) {
        case 0: {  // casino: spotlight and a gold diamond lattice
            Paint::Glow(cr, kW / 2.0, kH * 0.42, kW * 0.55, Color::Hex(0xff3040, 0.35));
            cairo_set_line_width(cr, 2);
            Paint::SetColor(cr, Color::Hex(0xffd24a, 0.09));
            // Each line shifts 1080 sideways over the full height. Starts run from -1600 to 3120,
            // which covers the -1080 needed by lines leaning right and the 3000 needed by lines
            // leaning left, so no corner stays empty.
            for (int k = -20; k < 40; ++k) {
                cairo_move_to(cr, k * 80.0, 0);
                cairo_line_to(cr, k * 80.0 + kH, kH);
                cairo_move_to(cr, k * 80.0, 0);
                cairo_line_to(cr, k * 80.0 - kH, kH);
            }
            cairo_stroke(cr);
            // Bulb centres run from x = 24 to 24 + 39 * 48 = 1896, leaving the same 24 pixels at
            // both ends.
            for (int k = 0; k < 40; ++k) {  // marquee bulbs along top and bottom
                for (double y : {18.0, kH - 18.0}) {
                    Paint::Glow(cr, 24 + k * 48.0, y, 16, Color::Hex(0xffe27a, 0.8));
                }
            }
            break;
        }
        case 1: {  // jungle: light rays through layers of leaves
            // Each ray is 96 pixels wide at both ends, but the spacing grows from 12 to 16 percent
            // of the width on the way down, so the rays fan out. Ray 0 goes from x = 384 at the
            // top to 0 at the bottom; ray 5 stands upright at 1536.
            for (int k = 0; k < 6; ++k) {
                cairo_move_to(cr, kW * (0.2 + 0.12 * k), 0);
                cairo_line_to(cr, kW * (0.25 + 0.12 * k), 0);
                cairo_line_to(cr, kW * (0.05 + 0.16 * k), kH);
                cairo_line_to(cr, kW * (0.0 + 0.16 * k), kH);
                cairo_close_path(cr);
            }
            Paint::SetColor(cr, Color::Hex(0xf6f0a0, 0.06));
            cairo_fill(cr);
            // Back to front: leaves of length 90 in the darkest green first, then 140, then 190 in
            // the lightest, so later layers cover earlier ones.
            for (int layer = 0; layer < 3; ++layer) {
                for (int k = 0; k < 70; ++k) {
                    const double x =
                        Paint::Hash(seed + static_cast<uint32_t>(layer), static_cast<uint32_t>(k)) * kW;
                    // Even leaves go to the top band and odd ones to the bottom band, leaving the
                    // middle free for the table. The height hash leaves out the layer, so leaf k
                    // keeps its y in all three layers while x and angle change.
                    const bool edge = k % 2 == 0;
                    const double y = edge
                                         ? Paint::Hash(seed, static_cast<uint32_t>(k + 500)) * kH * 0.25
                                         : kH - Paint::Hash(seed, static_cast<uint32_t>(k + 900)) * kH * 0.22;
                    const double angle =
                        Paint::Hash(seed, static_cast<uint32_t>(k + 1300 + layer * 77)) * 2 * kPi;
                    const Color leaf = Color::Hex(layer == 0 ? 0x0b3a16 : (layer == 1 ? 0x15602a : 0x2f8a3c));
                    PaintLeaf(cr, x, y, 90 + 50 * layer, angle, leaf);
                }
            }
            break;
        }
        case 2: {  // Halloween night: stars, a big moon, bats
            for (int k = 0; k < 160; ++k) {
                const double x = Paint::Hash(seed, static_cast<uint32_t>(k)) * kW;
                // The factor 0.8 aims the stars at y below 864, above the hills, whose highest
                // point is near 910.
                const double y = Paint::Hash(seed, static_cast<uint32_t>(k + 400)) * kH * 0.8;
                cairo_arc(cr, x, y, 1 + 2 * Paint::Hash(seed, static_cast<uint32_t>(k + 800)), 0, 2 * kPi);
                Paint::SetColor(cr, Color::Hex(0xffffff, 0.5));
                cairo_fill(cr);
            }
            Paint::Glow(cr, kW * 0.85, kH * 0.2, 320, Color::Hex(0xffb347, 0.4));
            cairo_arc(cr, kW * 0.85, kH * 0.2, 120, 0, 2 * kPi);
            // The gradient centre sits up and to the left of the disc's centre, which makes the
            // moon look round instead of flat.
            Paint::FillRadial(cr, kW * 0.83, kH * 0.18, 140, Color::Hex(0xfff1c0), Color::Hex(0xffb347));
            cairo_new_path(cr);
            // Drawn after the moon, because the bat at (1600, 190) overlaps the disc around (1632,
            // 216) and has to show in front of it.
            for (const ScreenArt::Decoration& bat : ScreenArt::NightBats())
                IconArt::DrawEmoji(cr, bat.emoji, bat.x, bat.y, bat.size, 0.6);
            // Hills and graves along the bottom.
            cairo_move_to(cr, 0, kH);
            // The ridge swings 40 pixels around y = 950.4; at x = 400 the sine is almost 1 and the
            // hill reaches about 910. As 1920 is a multiple of 40, the last point lands exactly on
            // the right edge and leaves no gap.
            for (int x = 0; x <= kW; x += 40)
                cairo_line_to(cr, x, kH * 0.88 - 40 * std::sin(x * 0.004));
            cairo_line_to(cr, kW, kH);
            cairo_close_path(cr);
            Paint::SetColor(cr, Color::Hex(0x07020f));
            cairo_fill(cr);
            for (const ScreenArt::Decoration& pumpkin : ScreenArt::NightPumpkins())
                IconArt::DrawEmoji(cr, pumpkin.emoji, pumpkin.x, pumpkin.y, pumpkin.size, 0.9);
            break;
        }
        case 3: {  // racecourse: sky, stands, rails and turf
            // The sky covers just the top 35 percent; the theme gradient painted first stays
            // visible below it as the ground. The stands then cover the sky's lower part, from y =
            // 237.6 to 378.
            cairo_rectangle(cr, 0, 0, kW, kH * 0.35);
            Paint::FillVertical(cr, Color::Hex(0x6ec6ff), Color::Hex(0xd8f0ff), 0, kH * 0.35);
            cairo_new_path(cr);
            cairo_rectangle(cr, 0, kH * 0.22, kW, kH * 0.13);
            Paint::FillVertical(cr, Color::Hex(0x8a6a4a), Color::Hex(0x4a3420), kH * 0.22, kH * 0.35);
            cairo_new_path(cr);
            for (int k = 0; k < 96; ++k) {  // crowd in the stands
                const double x = k * 20.0 + 10;
                cairo_arc(cr, x, kH * 0.26 + 8 * Paint::Hash(seed, static_cast<uint32_t>(k)), 7, 0, 2 * kPi);
                static const std::array<uint32_t, 5> tops = {0xe53935, 0x1e63d8, 0xfdd835, 0xffffff,
                                                             0x8e24aa};
                Paint::SetColor(cr, Color::Hex(tops[static_cast<size_t>(k % 5)], 0.8));
                cairo_fill(cr);
            }
            // Stripes 30 high every 60 pixels, starting at the foot of the stands; the last spans
            // y = 1038 to 1068. They don't overlap, so one translucent fill tints them evenly.
            for (int k = 0; k < 12; ++k) {  // mown stripes
                cairo_rectangle(cr, 0, kH * 0.35 + k * 60.0, kW, 30);
            }
            Paint::SetColor(cr, Color::Hex(0xffffff, 0.05));
            cairo_fill(cr);
            for (double y : {kH * 0.36, kH * 0.97}) {  // white rails
                cairo_rectangle(cr, 0, y - 6, kW, 12);
                Paint::SetColor(cr, Color::Hex(0xffffff, 0.9));
                cairo_fill(cr);
                // The posts use the rail's white, since cairo_fill clears the path but keeps the
                // source. On the lower rail they run from 1041.6 to 1081.6, just past the bottom
                // edge.
                for (int x = 0; x < kW; x += 120) {
                    cairo_rectangle(cr, x, y - 6, 10, 40);
                    cairo_fill(cr);
                }
            }
            break;
        }
        default: {  // menu: deep night-blue with gold confetti and light beams
            // The beams share an apex 200 pixels above the picture. Cairo angles grow clockwise
            // from +x with y down, so 0.1 to 0.89 pi points downwards, from 18 to about 160
            // degrees. The radius of 2880 puts the arcs well outside the picture: its bottom
            // corners are 1600 from the apex.
            for (int k = 0; k < 12; ++k) {
                cairo_move_to(cr, kW / 2.0, -200);
                cairo_arc(cr, kW / 2.0, -200, kW * 1.5, kPi * (0.1 + 0.07 * k), kPi * (0.12 + 0.07 * k));
                cairo_close_path(cr);
            }
            Paint::SetColor(cr, Color::Hex(0x9a8aff, 0.06));
            cairo_fill(cr);
            for (int k = 0; k < 120; ++k) {
                const double x = Paint::Hash(seed, static_cast<uint32_t>(k)) * kW;
                const double y = Paint::Hash(seed, static_cast<uint32_t>(k + 300)) * kH;
                Paint::Sparkle(cr, x, y, 4 + 8 * Paint::Hash(seed, static_cast<uint32_t>(k + 600)),
                               Color::Hex(k % 3 == 0 ? 0xffe27a : 0xffffff, 0.5));
            }
            break;
        }
    }
    // Vignette.
    cairo_pattern_t* v =
        cairo_pattern_create_radial(kW / 2.0, kH / 2.0, kH * 0.45, kW / 2.0, kH / 2.0, kW * 0.62);
    // Clear up to 486 pixels from the centre, then darkening until 1190. A corner is about 1101
    // away, so it gets an alpha near 0.48, while the middle of the top edge gets about 0.04.
    cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, 0.55);
    cairo_rectangle(cr, 0, 0, kW, kH);
    cairo_set_source(cr, v);
    cairo_fill(cr);
    cairo_pattern_destroy(v);
}

// The frame around the 5 x 3 reel window (1000 x 600 inside, transparent).
void PaintReelFrame(cairo_t* cr, int machine, int w, int h) {
    const Theme& t = Theme::ForMachine(machine);
    // The border width comes from w alone but is used for the top as well, so h has to be 600 + 2
    // * b to centre the window: 1100 x 700 gives b = 50 on every side.
    const double b = (w - 1000) / 2.0;
    cairo_save(cr);
    Paint::RoundRect(cr, 0, 0, w, h, 40);
    Paint::RoundRect(cr, b, b, 1000, 600, 16);
    // Under the even-odd rule the inner rectangle, lying inside the outer one, becomes a hole, so
    // the reels can show through. The restore below brings back the former rule but not the path,
    // which is why cairo_new_path is called as well.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Paint::FillVertical(cr, t.rim.Shade(0.3), t.rimDark, 0, h);
    cairo_new_path(cr);
    cairo_restore(cr);
    Paint::BevelFrame(cr, 0, 0, w, h, 40, 14, t.rim, t.rimDark);
    Paint::BevelFrame(cr, b - 10, b - 10, 1020, 620, 22, 10, t.accent, t.rimDark);
    // Dividers between the reels.
    for (int k = 1; k < 5; ++k) {
        // Centred on the joint between two 200-pixel reels: the first covers x = 248 to 252 when b
        // is 50.
        cairo_rectangle(cr, b + k * 200 - 2, b, 4, 600);
    }
    Paint::SetColor(cr, Color::Hex(0x000000, 0.35));
    cairo_fill(cr);
    // The machine's emblem on the four corners.
    static const std::array<char32_t, 4> emblems = {0x2B50, 0x1F33F, 0x1F987, 0x1F40E};
    // Clamped because there are four emblems; a machine number above 3 would get the last one.
    const char32_t emblem = emblems[static_cast<size_t>(std::clamp(machine, 0, 3))];
    for (int k = 0; k < 4; ++k) {
        // Even k is left and k below 2 is top. With b = 50 the corners are (29, 29), (1071, 29),
        // (29, 671) and (1071, 671).
        const double ex = (k % 2 == 0) ? b / 2 + 4 : w - b / 2 - 4, ey = (k < 2) ? b / 2 + 4 : h - b / 2 - 4;
        Paint::Glow(cr, ex, ey, b * 0.8, t.accent.WithAlpha(0.5));
        IconArt::DrawEmoji(cr, emblem, ex, ey, b * 1.1);
    }
    // Lights along the frame.
    for (int k = 0; k < 14; ++k) {
        for (double y : {b / 2, h - b / 2}) {
            // Dividing by 13 puts the first and last of the 14 lights at x = 110 and w - 110,
            // clear of the corner emblems.
            const double x = 110 + k * (w - 220) / 13.0;
            Paint::Glow(cr, x, y, 14, t.accent.WithAlpha(0.9));
            cairo_arc(cr, x, y, 5, 0, 2 * kPi);
            Paint::SetColor(cr, Color::Hex(0xffffff));
            cairo_fill(cr);
        }
    }
}

// One painter serves displays, jackpot panels and help pages. Corner radius grows with the height,
// but the bevel stops at 12: a height of 110 gives 11, and 320 gives 12 instead of 32.
void PaintPanel(cairo_t* cr, int machine, int w, int h) {
    const Theme& t = Theme::ForMachine(machine);
    Paint::RoundRect(cr, 4, 4, w - 8, h - 8, h * 0.2);
    Paint::FillVertical(cr, t.panel.Shade(0.15), t.panel.Shade(-0.3), 4, h - 4);
    cairo_new_path(cr);
    Paint::BevelFrame(cr, 4, 4, w - 8, h - 8, h * 0.2, std::min(12.0, h * 0.1), t.rim, t.rimDark);
}

void PaintButton(cairo_t* cr, int machine, int w, int h, bool main) {
    const Theme& t = Theme::ForMachine(machine);
    // Bar buttons in the machine's second colour; the main (play) button stands out from them.
    static const std::array<uint32_t, 5> faces = {0xd8283a, 0x8a5526, 0x5a2585, 0x8e1b2a, 0x3a2a8a};
    static const std::array<uint32_t, 5> mains = {0x2eaa3a, 0xe0a020, 0xff7a10, 0xe0a020, 0x2eaa3a};
    // Five entries here, so the menu's 4 is a valid index, unlike in PaintReelFrame.
    const size_t k = static_cast<size_t>(std::clamp(machine, 0, 4));
    const Color face = Color::Hex(main ? mains[k] : faces[k]);
    // The shadow ends at h - 4 and the face, painted over it, at h - 12, so 8 pixels of shadow
    // show below and the button seems raised.
    Paint::RoundRect(cr, 6, 10, w - 12, h - 14, h * 0.3);
    Paint::SetColor(cr, Color::Hex(0x000000, 0.45));
    cairo_fill(cr);
    Paint::RoundRect(cr, 6, 4, w - 12, h - 16, h * 0.3);
    Paint::FillVertical(cr, face.Shade(0.35), face.Shade(-0.35), 4, h - 12);
    cairo_new_path(cr);
    Paint::BevelFrame(cr, 6, 4, w - 12, h - 16, h * 0.3, 7, t.rim, t.rimDark);
    // The gloss fades from 40 percent white to nothing over the upper part of the face; for h =
    // 120 it spans y = 12 to 53.6. It comes after the bevel so that it lies on top.
    Paint::RoundRect(cr, 18, 12, w - 36, (h - 16) * 0.4, h * 0.2);
    Paint::FillVertical(cr, Color::Hex(0xffffff, 0.4), Color::Hex(0xffffff, 0.0), 12, 12 + (h - 16) * 0.4);
    cairo_new_path(cr);
}

void PaintMenuTile(cairo_t* cr, int machine, int w, int h) {
    const Theme& t = Theme::ForMachine(machine);
    static const std::array<const char*, 4> titles = {"CLASSIC", "AMAZON", "HALLOWEEN", "TURF"};
    Paint::RoundRect(cr, 8, 14, w - 16, h - 20, 36);
    Paint::SetColor(cr, Color::Hex(0x000000, 0.5));
    cairo_fill(cr);
    Paint::RoundRect(cr, 8, 8, w - 16, h - 20, 36);
    Paint::FillVertical(cr, t.backTop.Shade(0.25), t.backBottom, 8, h - 12);
    cairo_new_path(cr);
    Paint::Glow(cr, w / 2.0, h * 0.4, w * 0.5, t.accent.WithAlpha(0.4));
    // The machine's jackpot icon and two of its pictures.
    const auto& icons = IconArt::Icons(machine);
    for (int k = 1; k <= 2; ++k) {
        cairo_save(cr);
        cairo_translate(cr, k == 1 ? w * 0.04 : w * 0.56, h * 0.46);
        cairo_scale(cr, 0.8, 0.8);
        // Counts back from the end of the icon list: with 10 icons, k = 1 takes index 9 and k = 2
        // takes 7. The list needs at least three icons, or the index turns negative.
        IconArt::PaintIcon(cr, 200, machine, static_cast<int>(icons.size()) - k * 2 + 1);
        cairo_restore(cr);
    }
    cairo_save(cr);
    // Half of 200 * 1.3 is 130, which centres the big icon. It is painted after the two small ones
    // because their boxes overlap its lower part.
    cairo_translate(cr, w / 2.0 - 130, h * 0.1);
    cairo_scale(cr, 1.3, 1.3);
    IconArt::PaintIcon(cr, 200, machine, 0);
    cairo_restore(cr);
    // The title index isn't clamped, so this painter takes machines 0 to 3 and not the menu's 4.
    Paint::TextFit(cr, titles[static_cast<size_t>(machine)], w / 2.0, h * 0.86, 64, w * 0.84,
                   Color::Hex(0xffffff), t.rimDark.Shade(-0.5), 8);
    Paint::BevelFrame(cr, 8, 8, w - 16, h - 20, 36, 14, t.rim, t.rimDark);
}

void PaintLogo(cairo_t* cr, int w, int h) {
    // An oval glow that fades out inside the picture, so no edge shows.
    cairo_save(cr);
    // The scale turns the circle into an ellipse that just touches the picture's edges: at 1100 x
    // 240 the radius of 120 becomes 550 across.
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_scale(cr, w / static_cast<double>(h), 1.0);
    Paint::Glow(cr, 0, 0, h * 0.5, Color::Hex(0xffd24a, 0.35));
    cairo_restore(cr);
    // The word is drawn twice in the same place, first with the wide dark outline, then with a
    // thin pale one on top, so the dark edge remains around the light one. Swapping the calls
    // would bury the pale line.
    Paint::TextFit(cr, "REELHOUSE", w / 2.0, h / 2.0, h * 0.5, w * 0.72, Color::Hex(0xffe27a),
                   Color::Hex(0x7a1000), 18);
    Paint::TextFit(cr, "REELHOUSE", w / 2.0, h / 2.0, h * 0.5, w * 0.72, Color::Hex(0xffe27a),
                   Color::Hex(0xfff6c0), 4);
    IconArt::DrawEmoji(cr, 0x1F3B0, w * 0.07, h * 0.5, h * 0.55);
    IconArt::DrawEmoji(cr, 0x1F48E, w * 0.93, h * 0.5, h * 0.45);
}

void PaintPlate(cairo_t* cr, int w, int h) {
    // White, so the table's colour (black, white, red) tints it directly.
    cairo_arc(cr, w / 2.0, h / 2.0, w * 0.45, 0, 2 * kPi);
    // The stroke below reuses this circle. At 110 pixels the radius is 49.5 and half the line adds
    // 2.5, which stays inside the 55 available.
    Paint::FillRadial(cr, w * 0.4, h * 0.38, w * 0.6, Color::Hex(0xffffff), Color::Hex(0xcfcfcf));
    Paint::SetColor(cr, Color::Hex(0xffffff));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

void PaintExit(cairo_t* cr, int machine, int w, int h) {
    PaintButton(cr, machine, w, h, false);
    // Raised by 4 because the button face spans y = 4 to h - 12, so its centre lies at h / 2 - 4.
    IconArt::DrawEmoji(cr, 0x1F3E0, w / 2.0, h / 2.0 - 4, h * 0.5);
}

// The badge at the end of a pay line, where the table writes the line number.
void PaintLineMarker(cairo_t* cr, int machine, double size) {
    const Theme& t = Theme::ForMachine(machine);
    // Radius plus half the outline is 0.49 of the size, so the ring isn't cut off at the picture's
    // edge.
    cairo_arc(cr, size / 2, size / 2, size * 0.46, 0, 2 * kPi);
    Paint::FillRadial(cr, size * 0.4, size * 0.35, size * 0.6, t.accent.Shade(0.5), t.rim.Shade(-0.2));
    Paint::SetColor(cr, t.rimDark.Shade(-0.4));
    cairo_set_line_width(cr, size * 0.06);
    cairo_stroke(cr);
}

// A white bar with round, soft ends: scaled, turned and tinted by the table to draw pay lines.
void PaintLineBar(cairo_t* cr, double w, double h) {
    // The free pixel on every side stays clear, so the bar's edges blend smoothly when it is
    // scaled or turned.
    Paint::RoundRect(cr, 1, 1, w - 2, h - 2, h / 2);
    Paint::FillVertical(cr, Color::Hex(0xffffff), Color::Hex(0xdddddd), 1, h - 1);
}

const std::array<const char*, 4> kPrefix = {"g1", "g2", "g3", "g4"};
}  // namespace

// The Halloween table lays its panels, reel window and bar over this night: the bats fly in the gaps
// between the jackpot panels, in the corners and past the moon, the pumpkins sit in the free corners
// above the bar.
const std::vector<ScreenArt::Decoration>& ScreenArt::NightBats() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. C++ guards this initialisation, which matters because jobs can be painted on several
    // threads.
    static const std::vector<Decoration> bats = {
        {0x1F987, 75, 62, 64},   {0x1F987, 635, 70, 62},   {0x1F987, 1285, 66, 62},  {0x1F987, 1845, 58, 56},
        {0x1F987, 325, 250, 54}, {0x1F987, 1600, 190, 60}, {0x1F987, 1820, 300, 48},
    };
    return bats;
}

const std::vector<ScreenArt::Decoration>& ScreenArt::NightPumpkins() {
    // Larger pumpkins have a smaller y so that they stand at nearly the same level: 848 + 34 = 882
    // for the first, 820 + 48 = 868 for the largest.
    static const std::vector<Decoration> pumpkins = {
        {0x1F383, 80, 848, 68},   {0x1F383, 190, 852, 60},  {0x1F383, 1580, 820, 96},
        {0x1F383, 1690, 838, 76}, {0x1F383, 1785, 850, 60},
    };
    return pumpkins;
}

// The size appears twice in most entries, once for the job's canvas and once for the painter, and
// both have to agree or the picture is cropped or leaves an empty margin.
void ScreenArt::AddJobs(std::vector<SpriteJob>& jobs) {
    for (int m = 0; m < 4; ++m) {
        const std::string p = kPrefix[static_cast<size_t>(m)];
        // m is captured by value because the painter runs after this loop has ended; a reference
        // would dangle.
        jobs.push_back({p + "Back", 0, kW, kH, [m](cairo_t* cr, int) { PaintBackground(cr, m); }});
        jobs.push_back(
            {p + "ReelFrame", 0, 1100, 700, [m](cairo_t* cr, int) { PaintReelFrame(cr, m, 1100, 700); }});
        jobs.push_back({p + "Panel", 0, 420, 110, [m](cairo_t* cr, int) { PaintPanel(cr, m, 420, 110); }});
        jobs.push_back(
            {p + "JackpotPanel", 0, 900, 320, [m](cairo_t* cr, int) { PaintPanel(cr, m, 900, 320); }});
        jobs.push_back(
            {p + "HelpBack", 0, 1600, 820, [m](cairo_t* cr, int) { PaintPanel(cr, m, 1600, 820); }});
        jobs.push_back(
            {p + "Button", 0, 260, 120, [m](cairo_t* cr, int) { PaintButton(cr, m, 260, 120, false); }});
        jobs.push_back(
            {p + "ButtonMain", 0, 300, 130, [m](cairo_t* cr, int) { PaintButton(cr, m, 300, 130, true); }});
        jobs.push_back({p + "Exit", 0, 140, 110, [m](cairo_t* cr, int) { PaintExit(cr, m, 140, 110); }});
        jobs.push_back({p + "LineMarker", 0, 64, 64, [m](cairo_t* cr, int) { PaintLineMarker(cr, m, 64); }});
        jobs.push_back({"menuTile" + std::to_string(m + 1), 0, 420, 560,
                        [m](cairo_t* cr, int) { PaintMenuTile(cr, m, 420, 560); }});
    }
    jobs.push_back({"menuBack", 0, kW, kH, [](cairo_t* cr, int) { PaintBackground(cr, 4); }});
    jobs.push_back({"menuPanel", 0, 900, 320, [](cairo_t* cr, int) { PaintPanel(cr, 4, 900, 320); }});
    jobs.push_back({"menuButton", 0, 360, 120, [](cairo_t* cr, int) { PaintButton(cr, 4, 360, 120, true); }});
    jobs.push_back({"logo", 0, 1100, 240, [](cairo_t* cr, int) { PaintLogo(cr, 1100, 240); }});
    jobs.push_back({"lineBar", 0, 64, 14, [](cairo_t* cr, int) { PaintLineBar(cr, 64, 14); }});
    jobs.push_back({"senaPlate", 0, 110, 110, [](cairo_t* cr, int) { PaintPlate(cr, 110, 110); }});
    // Uses machine 1's theme, as the Amazon lottery belongs to that table.
    jobs.push_back({"senaPanel", 0, 820, 190, [](cairo_t* cr, int) { PaintPanel(cr, 1, 820, 190); }});
}
