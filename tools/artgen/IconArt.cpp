/*
 * Paints the reel icons and queues them as sprite jobs. AddJobs registers painters, and those for
 * icons call PaintIcon with a machine and icon number. PaintIcon builds a picture from back to
 * front: PaintTile for shadow, face, frame and gloss, then the glyph or text, and for icon 0 a
 * ribbon on top. Glyphs come from DrawEmoji, which falls back to a drawn gem; the tinted and
 * recoloured variants start from the same call. The order of the lists in kIcons ties icon numbers
 * to sprite names and slices.
 */
#include "IconArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "Canvas.h"
#include "EmojiFont.h"
#include "Paint.h"
#include "Theme.h"

namespace {
constexpr double kPi = std::numbers::pi;

// Position in a list is the icon number, so reordering changes which sprite shows what. Entry 0
// gets the jackpot look in PaintIcon. A code point of 0 means the text itself is drawn; otherwise
// the text is the word for the fallback gem. The list lengths 6, 10, 10 and 7 must cover the
// counts AddJobs uses.
const std::array<std::vector<IconArt::Icon>, 4> kIcons = {{
    // Classic: the red seven, bell, watermelon, grapes, lemon, cherries.
    {{0, "7"},
     {0x1F514, "BELL"},
     {0x1F349, "MELON"},
     {0x1F347, "GRAPE"},
     {0x1F34B, "LEMON"},
     {0x1F352, "CHERRY"}},
    // Amazon: golden crown, snake (roulette), crocodile (boxes), frog (frogs), tiger (tiger run),
    // parrot, banana, pineapple, coconut, hibiscus.
    {{0x1F451, "CROWN"},
     {0x1F40D, "SNAKE"},
     {0x1F40A, "CROC"},
     {0x1F438, "FROG"},
     {0x1F405, "TIGER"},
     {0x1F99C, "PARROT"},
     {0x1F34C, "BANANA"},
     {0x1F34D, "PINE"},
     {0x1F965, "COCO"},
     {0x1F33A, "FLOWER"}},
    // Halloween: jack-o'-lantern, vampire, skull, coffin (boxes), witch (cauldrons), ghost,
    // spider (roulette), bat (dice), candy, lollipop.
    {{0x1F383, "PUMPKIN"},
     {0x1F9DB, "VAMPIRE"},
     {0x1F480, "SKULL"},
     {0x26B0, "COFFIN"},
     {0x1F9D9, "WITCH"},
     {0x1F47B, "GHOST"},
     {0x1F577, "SPIDER"},
     {0x1F987, "BAT"},
     {0x1F36C, "CANDY"},
     {0x1F36D, "LOLLY"}},
    // Turf: trophy, horse (boxes), jockey, top hat, carrot, clover, chequered flag (race).
    {{0x1F3C6, "TROPHY"},
     {0x1F434, "HORSE"},
     {0x1F3C7, "JOCKEY"},
     {0x1F3A9, "HAT"},
     {0x1F955, "CARROT"},
     {0x1F340, "CLOVER"},
     {0x1F3C1, "FLAG"}},
}};

const Color kGoldLight = Color::Hex(0xfff1a6);
const Color kGold = Color::Hex(0xffc21a);
const Color kGoldDark = Color::Hex(0x9a5b00);

// Fills the inside of an ordinary tile in the machine's style. The rounded clip shapes the
// corners, so the patterns below may run past the edge; save and restore keep that clip from
// reaching the caller.
void InnerStyle(cairo_t* cr, double x, double y, double w, double h, double r, int machine, const Theme& t) {
    cairo_save(cr);
    Paint::RoundRect(cr, x, y, w, h, r);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h);
    const double cx = x + w / 2, cy = y + h / 2;
    switch (machine) {
        case 0:  // cream enamel with a warm red edge
            Paint::FillRadial(cr, cx, cy - h * 0.1, w * 0.75, Color::Hex(0xfffaf0), t.tileTop);
            cairo_new_path(cr);
            break;
        case 1: {  // jungle green with leaf shadows
            Paint::FillRadial(cr, cx, cy - h * 0.15, w * 0.8, t.tileTop.Shade(0.35), t.tileBottom);
            cairo_new_path(cr);
            for (int i = 0; i < 4; ++i) {
                cairo_save(cr);
                cairo_translate(cr, (i % 2 == 0) ? x : x + w, (i < 2) ? y : y + h);
                cairo_rotate(cr, kPi / 4 + i * kPi / 2 + 0.3);
                cairo_scale(cr, 1.0, 0.35);
                cairo_arc(cr, 0, 0, w * 0.32, 0, 2 * kPi);
                // Undoes the transform but not the path, which cairo keeps outside the saved
                // state, so the ellipse stays in place for the fill.
                cairo_restore(cr);
                Paint::SetColor(cr, Color::Hex(0x06280c, 0.55));
                cairo_fill(cr);
            }
            break;
        }
        case 2: {  // night-purple stone, pale moon glow, a corner web
            Paint::FillRadial(cr, cx, cy - h * 0.1, w * 0.75, t.tileTop.Shade(0.25), t.tileBottom);
            cairo_new_path(cr);
            Paint::Glow(cr, cx, cy - h * 0.05, w * 0.45, Color::Hex(0xffa040, 0.28));
            cairo_set_line_width(cr, 1.2);
            Paint::SetColor(cr, Color::Hex(0xffffff, 0.22));
            for (int k = 0; k < 5; ++k) {
                const double a = kPi * 0.5 * k / 4;
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x + std::cos(a) * w * 0.42, y + std::sin(a) * w * 0.42);
            }
            // Straight chords join neighbouring spokes at 0.12, 0.24 and 0.36 of the width, within
            // the spokes' 0.42. The single stroke below covers spokes and rings together, so the
            // translucent white doesn't build up where they cross.
            for (int ring = 1; ring <= 3; ++ring) {
                const double rr = w * 0.12 * ring;
                for (int k = 0; k < 4; ++k) {
                    const double a0 = kPi * 0.5 * k / 4, a1 = kPi * 0.5 * (k + 1) / 4;
                    cairo_move_to(cr, x + std::cos(a0) * rr, y + std::sin(a0) * rr);
                    cairo_line_to(cr, x + std::cos(a1) * rr, y + std::sin(a1) * rr);
                }
            }
            cairo_stroke(cr);
            break;
        }
        default: {  // racecourse grass, mown in stripes
            Paint::FillRadial(cr, cx, cy, w * 0.8, t.tileTop.Shade(0.2), t.tileBottom);
            cairo_new_path(cr);
            Paint::SetColor(cr, Color::Hex(0xffffff, 0.07));
            // Stripes and gaps are each a sixth of the width, and the bottom leans right by 0.6 of
            // the height. Starting at k = -4 fills the lower left: on a square tile that stripe
            // reaches the bottom at -0.07 to 0.1 of the width.
            for (int k = -4; k < 8; k += 2) {
                const double sx = x + k * w / 6;
                cairo_move_to(cr, sx, y);
                cairo_line_to(cr, sx + w / 6, y);
                cairo_line_to(cr, sx + w / 6 + h * 0.6, y + h);
                cairo_line_to(cr, sx + h * 0.6, y + h);
                cairo_close_path(cr);
            }
            cairo_fill(cr);
            break;
        }
    }
    cairo_restore(cr);
}
}  // namespace

const std::vector<IconArt::Icon>& IconArt::Icons(int machine) {
    return kIcons[static_cast<size_t>(std::clamp(machine, 0, 3))];
}

void IconArt::DrawEmoji(cairo_t* cr, char32_t cp, double cx, double cy, double size, double alpha,
                        const char* fallbackWord) {
    if (cp != 0 && EmojiFont::Instance().Draw(cr, cp, cx, cy, size, alpha)) return;
    // Stand-in: a faceted gem with the icon's word, so a missing glyph still reads as an icon.
    cairo_save(cr);
    // The gem is drawn opaque into a group and faded once as a whole; fading each layer would let
    // the fill show through the outline and text.
    cairo_push_group(cr);
    const double r = size * 0.42;
    cairo_new_path(cr);
    for (int i = 0; i < 6; ++i) {
        const double a = kPi / 6 + i * kPi / 3;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
    Paint::FillRadial(cr, cx - r * 0.3, cy - r * 0.3, r * 1.4, Color::Hex(0xbff0ff), Color::Hex(0x1e5fa8));
    Paint::SetColor(cr, Color::Hex(0x0c2a50));
    cairo_set_line_width(cr, size * 0.03);
    cairo_stroke(cr);
    Paint::TextFit(cr, fallbackWord, cx, cy, size * 0.18, r * 1.6, Color::Hex(0xffffff), Color::Hex(0x0c2a50),
                   size * 0.02);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

void IconArt::DrawEmojiTinted(cairo_t* cr, char32_t cp, double cx, double cy, double size, const Color& hue,
                              double alpha) {
    // The colour is laid over the glyph only (ATOP), strongly enough to recolour it while its
    // shading still shows through.
    cairo_save(cr);
    // Without the group, ATOP would colour everything already on the target, not just the glyph.
    // At 0.6, an opaque pixel's channel of 0.2 under a hue of 1.0 becomes 0.68.
    cairo_push_group(cr);
    DrawEmoji(cr, cp, cx, cy, size);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    Paint::SetColor(cr, hue.WithAlpha(0.6));
    cairo_paint(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// Replaces one colour range of a glyph and leaves the rest alone. The work happens on a private
// canvas, since it edits pixels directly. hueLo and hueHi are degrees from 0 to 360 with hueLo not
// above hueHi, so a range can't wrap through red at 0.
void IconArt::DrawEmojiRecoloured(cairo_t* cr, char32_t cp, double cx, double cy, double size, double hueLo,
                                  double hueHi, const Color& to) {
    const int side = static_cast<int>(std::ceil(size)) + 4;
    Canvas tmp(side, side);
    DrawEmoji(tmp.cr(), cp, side / 2.0, side / 2.0, size);
    // Finishes pending drawing before the pixels are touched; cairo_surface_mark_dirty after the
    // loop tells cairo they changed.
    cairo_surface_flush(tmp.surface());
    unsigned char* data = cairo_image_surface_get_data(tmp.surface());
    const int stride = cairo_image_surface_get_stride(tmp.surface());
    for (int y = 0; y < side; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < side; ++x) {
            // ARGB32 holds alpha in the top byte and colour already multiplied by it, so the
            // channels are divided by alpha to get the real colour. Nearly clear pixels are
            // skipped, where that division would be by almost zero.
            const uint32_t px = row[x];
            const double a = static_cast<double>(px >> 24) / 255.0;
            if (a < 0.05) continue;
            const double r = static_cast<double>((px >> 16) & 0xFF) / 255.0 / a;
            const double g = static_cast<double>((px >> 8) & 0xFF) / 255.0 / a;
            const double b = static_cast<double>(px & 0xFF) / 255.0 / a;
            const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
            if (mx < 0.55 || mx - mn < 0.5 * mx) continue;  // only bright, saturated colour
            // The test above leaves a spread of at least 0.275, so these divisions can't hit zero.
            // Hue comes out in degrees: red 1, green 0, blue 0.25 gives -15, wrapped to 345.
            double h = 0;
            if (mx == r) {
                h = 60 * std::fmod((g - b) / (mx - mn), 6.0);
            } else if (mx == g) {
                h = 60 * ((b - r) / (mx - mn) + 2);
            } else {
                h = 60 * ((r - g) / (mx - mn) + 4);
            }
            if (h < 0) h += 360;
            if (h < hueLo || h > hueHi) continue;
            // Keep the pixel's brightness, take the target's colour.
            const double tmax = std::max({to.r, to.g, to.b, 0.01});
            // Scales the target so its largest channel matches the pixel's: a target of 0.2, 0.4,
            // 0.8 on a pixel with maximum 0.6 gets k = 0.75 and becomes 0.15, 0.3, 0.6. The 0.01
            // above avoids dividing by zero for black.
            const double k = mx / tmax;
            auto channel = [&](double c) {
                return static_cast<uint32_t>(std::lround(std::clamp(c * k, 0.0, 1.0) * a * 255.0));
            };
            row[x] = (px & 0xFF000000u) | (channel(to.r) << 16) | (channel(to.g) << 8) | channel(to.b);
        }
    }
    cairo_surface_mark_dirty(tmp.surface());
    cairo_save(cr);
    cairo_set_source_surface(cr, tmp.surface(), cx - side / 2.0, cy - side / 2.0);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Layers go down in order: shadow, face, frame, gloss, then the light band. A negative shine
// leaves the band out.
void IconArt::PaintTile(cairo_t* cr, double size, int machine, bool jackpot, double shine) {
    const Theme& t = Theme::ForMachine(machine);
    const double m = size * 0.03, r = size * 0.14, rim = size * 0.05;
    cairo_save(cr);
    // Drop shadow.
    Paint::RoundRect(cr, m + size * 0.01, m + size * 0.025, size - 2 * m, size - 2 * m, r);
    Paint::SetColor(cr, Color::Hex(0x000000, 0.45));
    cairo_fill(cr);
    // For a size of 200 the margin is 6 and the rim 10, so the inner face starts at 16 and is 168
    // wide, with corner radius 22 against 28 outside.
    const double ix = m + rim, iw = size - 2 * m - 2 * rim, ir = r - rim * 0.6;
    if (jackpot) {
        Paint::RoundRect(cr, ix, ix, iw, iw, ir);
        Paint::FillRadial(cr, size / 2, size * 0.42, size * 0.62, kGoldLight, kGold.Shade(-0.25));
        cairo_new_path(cr);
        // Light rays from the centre.
        cairo_save(cr);
        Paint::RoundRect(cr, ix, ix, iw, iw, ir);
        cairo_clip(cr);
        Paint::SetColor(cr, Color::Hex(0xffffff, 0.28));
        for (int k = 0; k < 16; ++k) {
            const double a0 = k * kPi / 8, a1 = a0 + kPi / 20;
            cairo_move_to(cr, size / 2, size * 0.45);
            cairo_arc(cr, size / 2, size * 0.45, size, a0, a1);
            cairo_close_path(cr);
        }
        cairo_fill(cr);
        cairo_restore(cr);
        Paint::BevelFrame(cr, m, m, size - 2 * m, size - 2 * m, r, rim, kGoldLight, kGoldDark);
        // Jewels on the rim.
        for (int k = 0; k < 4; ++k) {
            const double jx = (k % 2 == 0) ? m + rim * 0.5 + r * 0.3 : size - m - rim * 0.5 - r * 0.3;
            const double jy = (k < 2) ? m + rim * 0.5 + r * 0.3 : size - m - rim * 0.5 - r * 0.3;
            cairo_arc(cr, jx, jy, rim * 0.55, 0, 2 * kPi);
            Paint::FillRadial(cr, jx - rim * 0.2, jy - rim * 0.2, rim * 0.8, Color::Hex(0xffd0d0),
                              Color::Hex(0xb00020));
            cairo_new_path(cr);
        }
    } else {
        InnerStyle(cr, ix, ix, iw, iw, ir, machine, t);
        Paint::BevelFrame(cr, m, m, size - 2 * m, size - 2 * m, r, rim, t.rim, t.rimDark);
    }
    // Gloss on the upper half.
    cairo_save(cr);
    Paint::RoundRect(cr, ix, ix, iw, iw, ir);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, size / 2, ix);
    cairo_scale(cr, iw * 0.62, size * 0.22);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    Paint::FillVertical(cr, Color::Hex(0xffffff, 0.35), Color::Hex(0xffffff, 0.0), ix, ix + size * 0.22);
    cairo_new_path(cr);
    if (shine >= 0) {
        // A diagonal band of light sweeping from left to right as shine goes 0 -> 1.
        const double bx = -size * 0.6 + shine * size * 2.0;
        // At shine 0 the band lies wholly left of the tile, at 1 it has passed the inner right
        // edge. At 0.5 and size 200 it spans 80 to 124 at the top and -20 to 24 at the bottom.
        cairo_move_to(cr, bx, 0);
        cairo_line_to(cr, bx + size * 0.22, 0);
        cairo_line_to(cr, bx + size * 0.22 - size * 0.5, size);
        cairo_line_to(cr, bx - size * 0.5, size);
        cairo_close_path(cr);
        Paint::SetColor(cr, Color::Hex(0xffffff, 0.35));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_restore(cr);
}

// bounce lifts the picture by that fraction of the size and zoom scales it, while tile and ribbon
// stay still. icon must be an index into the machine's list.
void IconArt::PaintIcon(cairo_t* cr, double size, int machine, int icon, double bounce, double shine,
                        double zoom) {
    const Icon& look = Icons(machine)[static_cast<size_t>(icon)];
    const bool jackpot = icon == 0;
    PaintTile(cr, size, machine, jackpot, shine);
    const double cx = size / 2;
    double cy = size * (jackpot ? 0.44 : 0.5) - bounce * size;
    double art = size * (jackpot ? 0.62 : 0.7) * zoom;
    if (jackpot) Paint::Glow(cr, cx, cy, size * 0.42, Color::Hex(0xffffff, 0.75));
    // A soft shadow under the picture lifts it off the tile.
    cairo_save(cr);
    cairo_translate(cr, cx, size * 0.8);
    // The shadow stays on the ground and narrows as the picture rises: a bounce of 0.06 leaves 94
    // percent of its width. bounce must not reach 1, because a zero scale puts the cairo context
    // in an error state.
    cairo_scale(cr, art * 0.42 * (1 - bounce), art * 0.08);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    Paint::SetColor(cr, Color::Hex(0x000000, 0.25));
    cairo_fill(cr);
    if (look.emoji == 0) {
        Paint::Text(cr, look.text, cx, cy, art * 1.2, Color::Hex(0xe0101e), Color::Hex(0xffffff),
                    size * 0.05);
        Paint::Text(cr, look.text, cx, cy, art * 1.2, Color::Hex(0xe0101e), Color::Hex(0x7a0000),
                    size * 0.018);
    } else {
        DrawEmoji(cr, look.emoji, cx, cy, art, 1.0, look.text);
    }
    if (jackpot) {
        // Ribbon with the word.
        const double ry = size * 0.8, rh = size * 0.15;
        // Drawn after the picture, whose box reaches down to 0.75 of the size at rest, so the
        // ribbon, starting at 0.725, covers its foot. The points at 0.14 and 0.86 notch the ends.
        cairo_new_path(cr);
        cairo_move_to(cr, size * 0.1, ry - rh / 2);
        cairo_line_to(cr, size * 0.9, ry - rh / 2);
        cairo_line_to(cr, size * 0.86, ry);
        cairo_line_to(cr, size * 0.9, ry + rh / 2);
        cairo_line_to(cr, size * 0.1, ry + rh / 2);
        cairo_line_to(cr, size * 0.14, ry);
        cairo_close_path(cr);
        Paint::FillVertical(cr, Color::Hex(0xff3040), Color::Hex(0x900010), ry - rh / 2, ry + rh / 2);
        Paint::SetColor(cr, Color::Hex(0xffe27a));
        cairo_set_line_width(cr, size * 0.01);
        cairo_stroke(cr);
        Paint::TextFit(cr, "JACKPOT", size / 2, ry, rh * 0.7, size * 0.62, Color::Hex(0xfff4c0),
                       Color::Hex(0x5a0000), size * 0.012);
        Paint::Sparkle(cr, size * 0.2, size * 0.2, size * 0.07, Color::Hex(0xffffff));
        Paint::Sparkle(cr, size * 0.82, size * 0.28, size * 0.05, Color::Hex(0xffffff));
        Paint::Sparkle(cr, size * 0.75, size * 0.12, size * 0.035, Color::Hex(0xffffff));
    }
}

// Queues a job per sprite or sheet: a picture count of 0 stands for a single sprite, and for a
// sheet the painter receives the picture number.
void IconArt::AddJobs(std::vector<SpriteJob>& jobs) {
    // Classic: single sprites g1ic01..g1ic06.
    for (int i = 0; i < 6; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "g1ic%02d", i + 1);
        jobs.push_back({name, 0, kSize, kSize, [i](cairo_t* cr, int) { PaintIcon(cr, kSize, 0, i); }});
    }
    // Amazon: one sheet, stored last icon first (the loader reverses it).
    jobs.push_back({"g2Icons", 10, kSize, kSize, [](cairo_t* cr, int f) { PaintIcon(cr, kSize, 1, 9 - f); }});
    // Halloween: single sprites icon01..icon10.
    for (int i = 0; i < 10; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "icon%02d", i + 1);
        jobs.push_back({name, 0, kSize, kSize, [i](cairo_t* cr, int) { PaintIcon(cr, kSize, 2, i); }});
    }
    // Turf: 7 icons x 10 pictures: picture 0 at rest, 1..8 one loop of a hop with a gloss sweep,
    // picture 9 back at rest. The cells fill the reel window edge to edge, so each picture lies on the
    // window's own opaque colour (the one the spinning strips show) and nothing behind the window shows
    // between the tiles.
    jobs.push_back({"g4icons", 70, kSize, kSize, [](cairo_t* cr, int f) {
                        Paint::SetColor(cr, Theme::ForMachine(3).reelBack);
                        cairo_paint(cr);
                        const int icon = f / 10, pic = f % 10;
                        if (pic == 0 || pic == 9) {
                            PaintIcon(cr, kSize, 3, icon);
                            return;
                        }
                        // Pictures 1 to 8 take phases 0 to 0.875, so the next step would be the
                        // start again. The absolute sine gives two hops per loop: picture 3 is at
                        // the top with zoom 1.06, picture 7 again with zoom 0.94.
                        const double phase = (pic - 1) / 8.0;
                        const double hop = 0.06 * std::abs(std::sin(phase * 2 * kPi));
                        const double zoom = 1.0 + 0.06 * std::sin(phase * 2 * kPi);
                        PaintIcon(cr, kSize, 3, icon, hop, phase, zoom);
                    }});
    // Cell blink backgrounds shared by the classic and Halloween reels.
    struct Blink {
        const char* name;
        uint32_t inner, outer;
    };
    static const std::array<Blink, 2> blinks = {
        {{"backgrey", 0xf4f4f8, 0x6a6a78}, {"backyellow", 0xfff6a0, 0xf0a000}}};
    for (const Blink& b : blinks) {
        jobs.push_back({b.name, 0, kSize, kSize, [b](cairo_t* cr, int) {
                            Paint::RoundRect(cr, 2, 2, kSize - 4, kSize - 4, kSize * 0.16);
                            Paint::FillRadial(cr, kSize / 2.0, kSize / 2.0, kSize * 0.72, Color::Hex(b.inner),
                                              Color::Hex(b.outer));
                            Paint::SetColor(cr, Color::Hex(0xffffff, 0.9));
                            cairo_set_line_width(cr, 6);
                            // The stroke follows the filled outline, so FillRadial has to keep the
                            // path. It is 6 wide, centred 2 pixels in, and loses its outermost
                            // pixel at the picture's edge.
                            cairo_stroke(cr);
                        }});
    }
}
