#include "SpinArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Canvas.h"
#include "IconArt.h"
#include "Paint.h"
#include "Theme.h"

namespace {
// Paints picture p of an n-picture strip of `machine`; blur is the blur length in cells.
void PaintStrip(cairo_t* cr, int machine, int p, int n, double blur) {
    const Theme& t = Theme::ForMachine(machine);
    const int cell = IconArt::kSize;
    const int iconCount = static_cast<int>(IconArt::Icons(machine).size());
    const int cycle = SpinArt::CycleCells(n);
    cairo_rectangle(cr, 0, 0, SpinArt::kWidth, SpinArt::kHeight);
    Paint::SetColor(cr, t.reelBack);
    cairo_fill(cr);
    // Pre-render the icons of the band once.
    std::vector<Canvas> tiles;
    tiles.reserve(static_cast<size_t>(cycle));
    for (int j = 0; j < cycle; ++j) {
        tiles.emplace_back(cell, cell);
        // Distinct icons on the band: step through the icons by a count prime to their number.
        const int step = iconCount % 5 == 0 ? 3 : 5;
        IconArt::PaintIcon(tiles.back().cr(), cell, machine, (j * step + 1) % iconCount);
        cairo_surface_flush(tiles.back().surface());
    }
    const double shift = static_cast<double>(cycle) * cell * p / n;  // pixels moved so far
    // One copy every two pixels of travel: fewer leave visible steps in the blur.
    const int copies = std::max(8, static_cast<int>(blur * cell / 2));
    cairo_push_group(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    for (int k = 0; k < copies; ++k) {
        const double off = shift + blur * cell * k / copies;
        // Icons move down: after `off` pixels, row r of the window shows band slot r - off / cell.
        const double whole = std::floor(off / cell);
        const double frac = off - whole * cell;
        for (int r = -1; r <= 3; ++r) {
            const int slot = ((r - static_cast<int>(whole)) % cycle + cycle) % cycle;
            cairo_set_source_surface(cr, tiles[static_cast<size_t>(slot)].surface(), 0, r * cell + frac);
            cairo_paint_with_alpha(cr, 1.0 / copies);
        }
    }
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    // The reel is a drum: darken towards the top and bottom edges.
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, SpinArt::kHeight);
    cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0.7);
    cairo_pattern_add_color_stop_rgba(shade, 0.22, 0, 0, 0, 0.0);
    cairo_pattern_add_color_stop_rgba(shade, 0.78, 0, 0, 0, 0.0);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0.7);
    cairo_rectangle(cr, 0, 0, SpinArt::kWidth, SpinArt::kHeight);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
}
}  // namespace

int SpinArt::CycleCells(int pictures) {
    return (pictures + 1) / 2;
}

void SpinArt::AddJobs(std::vector<SpriteJob>& jobs) {
    struct Strip {
        int machine;
        const char* pattern;  // printf pattern of the single-sprite names, or a sheet name
        bool sheet;
        int first;  // number of the first picture in the name
        int pictures;
        double blur;
    };
    static const Strip strips[] = {
        {0, "sa%02d", false, 1, 6, 0.45},    // classic, fast
        {0, "sb%02d", false, 1, 6, 0.15},    // classic, slowing before the stop
        {1, "g2Spin", true, 0, 10, 0.4},     // Amazon
        {2, "TI%d", false, 0, 10, 0.4},      // Halloween
        {3, "jtu_%02d", false, 1, 5, 0.45},  // Turf
    };
    for (const Strip& s : strips) {
        if (s.sheet) {
            jobs.push_back({s.pattern, s.pictures, kWidth, kHeight,
                            [s](cairo_t* cr, int f) { PaintStrip(cr, s.machine, f, s.pictures, s.blur); }});
            continue;
        }
        for (int p = 0; p < s.pictures; ++p) {
            char name[32];
            std::snprintf(name, sizeof name, s.pattern, p + s.first);
            jobs.push_back({name, 0, kWidth, kHeight,
                            [s, p](cairo_t* cr, int) { PaintStrip(cr, s.machine, p, s.pictures, s.blur); }});
        }
    }
}
