/*
 * Paints two bonus wheels of 24 numbered fields with their pointers, and registers them as sprite
 * jobs. FieldCentre is the one source of the wheel's geometry: PaintWheel places sectors, numbers
 * and studs by it, and FieldAtPointer inverts it to tell which number a turned wheel shows. Angles
 * are in degrees clockwise from the top until they are handed to cairo.
 */
#include "RouletteArt.h"

#include <cmath>
#include <numbers>
#include <string>

#include "IconArt.h"
#include "Paint.h"
#include "Theme.h"

namespace {
constexpr double kPi = std::numbers::pi;

double Wrap(double deg) {
    // fmod keeps the sign of its input, so negative angles need the extra turn: -8 becomes 352.
    double d = std::fmod(deg, 360.0);
    if (d < 0) d += 360.0;
    return d;
}

void PaintWheel(cairo_t* cr, int machine) {
    const Theme& t = Theme::ForMachine(machine);
    const double c = RouletteArt::kSize / 2.0, rOut = c * 0.96, rField = c * 0.84, rIn = c * 0.38;
    // Outer rim.
    cairo_arc(cr, c, c, rOut, 0, 2 * kPi);
    Paint::FillRadial(cr, c, c, rOut, t.rim.Shade(0.3), t.rimDark);
    cairo_new_path(cr);
    const Color a = machine == 1 ? Color::Hex(0x1b6b2a) : Color::Hex(0x3a145a);
    const Color b = machine == 1 ? Color::Hex(0x8a2a12) : Color::Hex(0xe06a10);
    for (int v = 1; v <= 24; ++v) {
        const double centre = RouletteArt::FieldCentre(machine, v);
        // Cairo angles run clockwise from three o'clock.
        const double a0 = (centre - 7.5 - 90) * kPi / 180, a1 = (centre + 7.5 - 90) * kPi / 180;
        cairo_move_to(cr, c, c);
        cairo_arc(cr, c, c, rField, a0, a1);
        cairo_close_path(cr);
        // 24 is tested before the parity check, which would otherwise give it the even colour.
        const Color col = (v == 24) ? Color::Hex(0xd4a020) : (v % 2 == 0 ? a : b);
        Paint::FillRadial(cr, c, c, rField, col.Shade(0.25), col.Shade(-0.2));
        Paint::SetColor(cr, t.rim);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // Number, upright when its field is at the top.
        cairo_save(cr);
        cairo_translate(cr, c, c);
        // Turns the axes about the wheel's centre so that the field's middle lies along negative
        // y, where the number is then written.
        cairo_rotate(cr, centre * kPi / 180);
        Paint::Text(cr, std::to_string(v), 0, -rField * 0.82, c * 0.095, Color::Hex(0xffffff),
                    Color::Hex(0x000000), 3);
        cairo_restore(cr);
    }
    // Studs on the rim between the fields.
    for (int v = 1; v <= 24; ++v) {
        // Half a field past the centre is the edge shared with the next number, so 24 passes mark
        // each edge once.
        const double e = (RouletteArt::FieldCentre(machine, v) + 7.5 - 90) * kPi / 180;
        const double sx = c + std::cos(e) * (rField + (rOut - rField) / 2),
                     sy = c + std::sin(e) * (rField + (rOut - rField) / 2);
        cairo_arc(cr, sx, sy, c * 0.02, 0, 2 * kPi);
        Paint::FillRadial(cr, sx - 2, sy - 2, c * 0.03, Color::Hex(0xffffff), t.rim);
        cairo_new_path(cr);
    }
    // Hub with the machine's emblem.
    cairo_arc(cr, c, c, rIn, 0, 2 * kPi);
    Paint::FillRadial(cr, c, c - rIn * 0.3, rIn * 1.3, t.rim.Shade(0.5), t.rimDark);
    cairo_new_path(cr);
    cairo_arc(cr, c, c, rIn * 0.85, 0, 2 * kPi);
    Paint::FillRadial(cr, c, c, rIn, t.panel.Shade(0.2), t.panel);
    cairo_new_path(cr);
    IconArt::DrawEmoji(cr, machine == 1 ? 0x1F40D : 0x1F577, c, c, rIn * 1.2, 1.0, "BONUS");
}

void PaintPointer(cairo_t* cr, int machine, double w, double h) {
    const Theme& t = Theme::ForMachine(machine);
    cairo_move_to(cr, w * 0.1, h * 0.08);
    cairo_line_to(cr, w * 0.9, h * 0.08);
    cairo_line_to(cr, w * 0.5, h * 0.95);
    cairo_close_path(cr);
    // The fill keeps the triangle for the outline; the stroke then clears it, so the round stone
    // starts on an empty path.
    Paint::FillVertical(cr, Color::Hex(0xfff1a6), Color::Hex(0xc08a10), 0, h);
    Paint::SetColor(cr, t.rimDark.Shade(-0.4));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_arc(cr, w * 0.5, h * 0.3, w * 0.14, 0, 2 * kPi);
    Paint::FillRadial(cr, w * 0.45, h * 0.26, w * 0.2, Color::Hex(0xffd0d0), Color::Hex(0xb00020));
    cairo_new_path(cr);
}
}  // namespace

double RouletteArt::FieldCentre(int machine, int v) {
    // Amazon wheel rests at 15 v - 16 degrees: field v is centred exactly there. The Halloween wheel
    // rests at 15 v - 25 (15 v - 21 for 11..13): centring at 15 v - 23 keeps both 2 degrees inside.
    return Wrap(15.0 * v - (machine == 1 ? 16.0 : 23.0));
}

int RouletteArt::FieldAtPointer(int machine, double degrees) {
    // Turning counter-clockwise by d brings the picture's angle d (clockwise from the top) to the top.
    const double at = Wrap(degrees);
    for (int v = 1; v <= 24; ++v) {
        // Shifting by 180 before and after wrapping gives the shortest way round. For machine 1 at
        // 2 degrees, field 1 is centred at 359: -357 + 180 wraps to 183, leaving 3, so 1 is
        // returned.
        double diff = std::fabs(Wrap(at - FieldCentre(machine, v) + 180.0) - 180.0);
        if (diff < 7.5) return v;
    }
    // Reached when the angle lies exactly on an edge, as 6.5 does on machine 1, 7.5 from both
    // field 1 and field 2. Callers must expect 0 as "no field".
    return 0;
}

void RouletteArt::AddJobs(std::vector<SpriteJob>& jobs) {
    jobs.push_back({"g2Roulette", 0, kSize, kSize, [](cairo_t* cr, int) { PaintWheel(cr, 1); }});
    jobs.push_back({"g3Roulette", 0, kSize, kSize, [](cairo_t* cr, int) { PaintWheel(cr, 2); }});
    // The size given to the job and the one inside the lambda are separate literals and must be
    // changed together, or the pointer won't fit its canvas.
    jobs.push_back(
        {"g2RoulettePointer", 0, 110, 150, [](cairo_t* cr, int) { PaintPointer(cr, 1, 110, 150); }});
    jobs.push_back(
        {"g3RoulettePointer", 0, 110, 150, [](cairo_t* cr, int) { PaintPointer(cr, 2, 110, 150); }});
}
