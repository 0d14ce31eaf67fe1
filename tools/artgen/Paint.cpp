/*
 * Draws shapes, gradients and lettering on a caller's cairo context. The shape helpers only append
 * to the current path; the gradient fills paint that path and keep it, so the caller can stroke it
 * next or must clear it before starting another shape. Glow, Sparkle, Text and BevelFrame paint a
 * finished picture and leave the path empty. cairo_save doesn't cover the path, so a path still
 * pending when one of these is called is not restored.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "LetteringFont.h"

void Paint::SetColor(cairo_t* cr, const Color& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void Paint::RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Capped at half the shorter side so that the corner arcs can't overlap: 100 x 20 with r = 30
    // gives r = 10, and the short ends become half circles.
    r = std::min({r, w / 2, h / 2});
    constexpr double pi = std::numbers::pi;
    // Without a new sub-path, cairo would draw a line from the end of the caller's path to the
    // first arc. BevelFrame needs this to hold two rectangles in one path.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

void Paint::Leaf(cairo_t* cr, double length, double w) {
    cairo_move_to(cr, 0, 0);
    // w is the offset of the control points, not of the edge: the curve is pulled towards them and
    // bulges to about 0.68 w near the middle.
    cairo_curve_to(cr, length * 0.3, -w, length * 0.75, -w * 0.8, length, 0);
    cairo_curve_to(cr, length * 0.75, w * 0.8, length * 0.3, w, 0, 0);
    cairo_close_path(cr);
}

void Paint::Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // A unit circle is scaled into shape, so rx and ry must not be zero, which cairo rejects as an
    // invalid matrix. The scale is undone before returning, so a later stroke keeps an even line
    // width.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(cr);
}

void Paint::Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turnDeg) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Corners alternate between the outer and inner radius, half a point apart: 5 points give
        // 10 corners 36 degrees apart. The -90 puts the first tip straight up when turnDeg is 0.
        const double a = (turnDeg - 90.0) * std::numbers::pi / 180.0 + std::numbers::pi * i / points;
        const double r = (i % 2 == 0) ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void Paint::FillVertical(cairo_t* cr, const Color& top, const Color& bottom, double y0, double y1) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    // The context takes its own reference, so the pattern can be destroyed below. It also stays
    // the current source: set a colour before stroking the kept path. Parts of the path beyond y0
    // or y1 get the plain end colour.
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

void Paint::FillRadial(cairo_t* cr, double cx, double cy, double radius, const Color& inner,
                       const Color& outer) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

void Paint::Glow(cairo_t* cr, double cx, double cy, double radius, const Color& c) {
    cairo_save(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, c.a);
    // The middle stop lies below a straight fade, giving a bright core with a wide faint edge:
    // alpha 0.8 at the centre is 0.36 at 45% of the radius, where a linear fade would have 0.44.
    cairo_pattern_add_color_stop_rgba(p, 0.45, c.r, c.g, c.b, c.a * 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, radius, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void Paint::Sparkle(cairo_t* cr, double cx, double cy, double size, const Color& c) {
    Glow(cr, cx, cy, size * 0.6, c.WithAlpha(c.a * 0.6));
    cairo_save(cr);
    SetColor(cr, c);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - size);
    // Both control points sit at the same spot close to the centre, which draws each side sharply
    // inwards and leaves four thin tips.
    cairo_curve_to(cr, cx + size * 0.08, cy - size * 0.08, cx + size * 0.08, cy - size * 0.08, cx + size, cy);
    cairo_curve_to(cr, cx + size * 0.08, cy + size * 0.08, cx + size * 0.08, cy + size * 0.08, cx, cy + size);
    cairo_curve_to(cr, cx - size * 0.08, cy + size * 0.08, cx - size * 0.08, cy + size * 0.08, cx - size, cy);
    cairo_curve_to(cr, cx - size * 0.08, cy - size * 0.08, cx - size * 0.08, cy - size * 0.08, cx, cy - size);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Paint::Text(cairo_t* cr, const std::string& text, double cx, double cy, double size, const Color& fill,
                 const Color& outline, double outlineWidth, bool bold) {
    cairo_save(cr);
    LetteringFont::Instance().Use(cr, bold);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    // Centres the inked box, not the advance width or the baseline. With cx = 100, width 40 and
    // bearing 2, x is 78 and the ink runs from 80 to 120. Strings with different ascenders or
    // descenders thus get different baselines.
    const double x = cx - ext.width / 2 - ext.x_bearing;
    const double y = cy - ext.height / 2 - ext.y_bearing;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    // The outline goes first because the stroke is centred on the glyph edge; the fill then covers
    // its inner half, so a width of 3 shows about 1.5 outside the letter.
    if (outlineWidth > 0 && outline.a > 0) {
        SetColor(cr, outline);
        cairo_set_line_width(cr, outlineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    SetColor(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Paint::TextFit(cairo_t* cr, const std::string& text, double cx, double cy, double size, double maxWidth,
                    const Color& fill, const Color& outline, double outlineWidth) {
    cairo_save(cr);
    // Measured in bold because the call to Text below uses its bold default; another weight here
    // would give the wrong width. The outline isn't counted. Text 300 wide at size 40 with
    // maxWidth 150 is drawn at size 20.
    LetteringFont::Instance().Use(cr, true);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    cairo_restore(cr);
    if (ext.width > maxWidth && ext.width > 0) size *= maxWidth / ext.width;
    Text(cr, text, cx, cy, size, fill, outline, outlineWidth * std::min(1.0, size / std::max(size, 1.0)));
}

void Paint::BevelFrame(cairo_t* cr, double x, double y, double w, double h, double r, double width,
                       const Color& light, const Color& dark) {
    cairo_save(cr);
    cairo_new_path(cr);
    RoundRect(cr, x, y, w, h, r);
    RoundRect(cr, x + width, y + width, w - 2 * width, h - 2 * width, std::max(0.0, r - width));
    // Even-odd leaves the inner rectangle empty, since it lies inside both outlines; both run the
    // same way round, so the default winding rule would fill it too.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_pattern_t* p = cairo_pattern_create_linear(x, y, x, y + h);
    cairo_pattern_add_color_stop_rgba(p, 0, light.Shade(0.5).r, light.Shade(0.5).g, light.Shade(0.5).b,
                                      light.a);
    cairo_pattern_add_color_stop_rgba(p, 0.25, light.r, light.g, light.b, light.a);
    cairo_pattern_add_color_stop_rgba(p, 0.6, dark.r, dark.g, dark.b, dark.a);
    cairo_pattern_add_color_stop_rgba(p, 0.85, light.r, light.g, light.b, light.a);
    cairo_pattern_add_color_stop_rgba(p, 1, dark.r, dark.g, dark.b, dark.a);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // A thin dark line on both edges makes the ring read as metal.
    cairo_set_line_width(cr, std::max(1.0, width * 0.08));
    SetColor(cr, dark.Shade(-0.5));
    RoundRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, r);
    cairo_stroke(cr);
    RoundRect(cr, x + width, y + width, w - 2 * width, h - 2 * width, std::max(0.0, r - width));
    cairo_stroke(cr);
    cairo_restore(cr);
}

double Paint::Hash(uint32_t seed, uint32_t index) {
    // Unsigned arithmetic wraps at 32 bits, so the result is the same on every platform. Changing
    // a constant or shift changes every value drawn from it. The division by 2^32 keeps even the
    // largest x below 1.
    uint32_t x = seed * 0x9E3779B9u ^ (index + 0x7F4A7C15u) * 0x85EBCA6Bu;
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return static_cast<double>(x) / 4294967296.0;
}
