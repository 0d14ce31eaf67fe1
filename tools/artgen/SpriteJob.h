#pragma once

#include <cairo.h>

#include <functional>
#include <string>

// One named asset to paint: a single sprite (frames == 0) or a sheet of `frames` slices, each
// w x h pixels. The painter draws frame f (0 for a single sprite) onto a clear w x h context.
struct SpriteJob {
    std::string name;
    int frames = 0;
    int width = 0;
    int height = 0;
    std::function<void(cairo_t*, int)> paint;
};
