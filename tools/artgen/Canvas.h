#pragma once

#include <cairo.h>

#include <memory>
#include <string>

// One ARGB picture with its cairo context; owns both. Painters draw through cr().
class Canvas {
  public:
    // A transparent picture of w x h pixels.
    Canvas(int w, int h);

    cairo_t* cr() const { return context_.get(); }
    cairo_surface_t* surface() const { return surface_.get(); }
    int width() const { return width_; }
    int height() const { return height_; }

    // Writes the picture as PNG; false when the file cannot be written.
    bool WritePng(const std::string& path) const;

  private:
    struct SurfaceDeleter {
        void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
    };
    struct ContextDeleter {
        void operator()(cairo_t* c) const { cairo_destroy(c); }
    };
    int width_, height_;
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface_;
    std::unique_ptr<cairo_t, ContextDeleter> context_;
};
