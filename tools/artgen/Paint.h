#pragma once

#include <cairo.h>

#include <string>

#include "Color.h"

// Small drawing helpers shared by all painters (paths, gradients, glows, lettering).
class Paint {
  public:
    static void SetColor(cairo_t* cr, const Color& c);
    // Adds a rounded rectangle path.
    static void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
    // Adds an ellipse path centred on (cx, cy) with radii rx and ry.
    static void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
    // Adds a pointed leaf path from the origin along +x: `length` long, `halfWidth` at its widest.
    static void Leaf(cairo_t* cr, double length, double halfWidth);
    // Adds a star path with n points.
    static void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
                     double turnDeg = 0);
    // Fills the current path with a vertical gradient from top (at y0) to bottom (at y1); keeps the path.
    static void FillVertical(cairo_t* cr, const Color& top, const Color& bottom, double y0, double y1);
    // Fills the current path with a radial gradient from inner (centre) to outer; keeps the path.
    static void FillRadial(cairo_t* cr, double cx, double cy, double radius, const Color& inner,
                           const Color& outer);
    // A soft round glow of the colour, fading to transparent at radius.
    static void Glow(cairo_t* cr, double cx, double cy, double radius, const Color& c);
    // A four-pointed twinkle.
    static void Sparkle(cairo_t* cr, double cx, double cy, double size, const Color& c);
    // Writes text centred on (cx, cy) in DejaVu Sans (bold when asked), with an optional outline.
    static void Text(cairo_t* cr, const std::string& text, double cx, double cy, double size,
                     const Color& fill, const Color& outline = Color{0, 0, 0, 0}, double outlineWidth = 0,
                     bool bold = true);
    // Like Text, but shrinks the size until the text fits maxWidth.
    static void TextFit(cairo_t* cr, const std::string& text, double cx, double cy, double size,
                        double maxWidth, const Color& fill, const Color& outline = Color{0, 0, 0, 0},
                        double outlineWidth = 0);
    // A bevelled frame ring between the outer rectangle and an inset of `width` (gold/brass look).
    static void BevelFrame(cairo_t* cr, double x, double y, double w, double h, double r, double width,
                           const Color& light, const Color& dark);
    // Deterministic pseudo-random number in [0, 1) from a seed and an index (no global state).
    static double Hash(uint32_t seed, uint32_t index);
};
