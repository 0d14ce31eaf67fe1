/*
 * Pairs a cairo image surface with a drawing context made on it, and flushes pending drawing
 * before saving a PNG.
 */
#include "Canvas.h"

Canvas::Canvas(int w, int h)
    : width_(w),
      height_(h),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)),
      context_(cairo_create(surface_.get())) {}

bool Canvas::WritePng(const std::string& path) const {
    cairo_surface_flush(surface_.get());
    return cairo_surface_write_to_png(surface_.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}
