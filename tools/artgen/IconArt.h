#pragma once

#include <cairo.h>

#include <vector>

#include "Color.h"
#include "SpriteJob.h"

// The reel icons of the four machines: an emoji on a tile in the machine's style; icon 0 of every
// machine is the jackpot icon on a gold tile with rays, sparkles and a JACKPOT ribbon.
class IconArt {
  public:
    struct Icon {
        char32_t emoji;    // 0: lettering instead of an emoji
        const char* text;  // the lettering (classic 7), or a short word for the fallback drawing
    };

    // The icons of machine 0..3, by icon id.
    static const std::vector<Icon>& Icons(int machine);

    // Paints icon `icon` of `machine` filling a size x size square at the origin. `bounce` moves the
    // picture up by that fraction of the size and `shine` (0..1, < 0 for none) sweeps a gloss across.
    static void PaintIcon(cairo_t* cr, double size, int machine, int icon, double bounce = 0,
                          double shine = -1, double zoom = 1.0);
    // Only the tile of the icon (no picture).
    static void PaintTile(cairo_t* cr, double size, int machine, bool jackpot, double shine = -1);
    // Draws an emoji; when the font lacks it, a drawn stand-in (a gem with the word) so the cell never
    // stays empty.
    static void DrawEmoji(cairo_t* cr, char32_t cp, double cx, double cy, double size, double alpha = 1.0,
                          const char* fallbackWord = "");

    // Draws an emoji recoloured towards the hue of `hue` (keeping its shading), e.g. a golden frog.
    static void DrawEmojiTinted(cairo_t* cr, char32_t cp, double cx, double cy, double size, const Color& hue,
                                double alpha = 1.0);

    // Draws an emoji with its strongly coloured pixels of hue hueLo..hueHi (degrees) repainted in
    // `to`, keeping their light and shade: a jockey in his owner's silks.
    static void DrawEmojiRecoloured(cairo_t* cr, char32_t cp, double cx, double cy, double size, double hueLo,
                                    double hueHi, const Color& to);

    static void AddJobs(std::vector<SpriteJob>& jobs);

    static constexpr int kSize = 200;  // reel cell in pixels
};
