#pragma once

#include <cstdint>
#include <vector>

#include "scene/DrawItem.h"

struct SDL_Renderer;
class SdlTextures;
class TextCache;

// Paints a frame's draw items, letterboxed into the renderer's output: sprites with colour, alpha,
// scale (negative = mirrored) and rotation; plain rectangles; texts from the text cache.
class SdlRenderer {
  public:
    SdlRenderer(SDL_Renderer* renderer, SdlTextures& textures, TextCache& texts);

    // Clears the output to black and paints `items` in order (does not present).
    void Draw(const std::vector<DrawItem>& items);

  private:
    SDL_Renderer* renderer_;
    SdlTextures& textures_;
    TextCache& texts_;
    std::vector<int32_t> missing_;
};
