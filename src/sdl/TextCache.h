#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "scene/TextAlign.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

// Renders texts with SDL_ttf into white textures (tinted when drawn) and keeps them while they are in
// use: a text that stays on screen is rendered once. Entries unused for a while are dropped.
class TextCache {
  public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int32_t width = 0;
        int32_t height = 0;
        uint64_t lastUsed = 0;
    };

    // Without a usable font file every Get answers nothing (the game runs on without texts).
    TextCache(SDL_Renderer* renderer, std::filesystem::path regular, std::filesystem::path bold);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    bool HasFont() const { return !regular_.empty(); }
    // The texture of `text` at `pixelSize` (line height in pixels), its lines broken at `wrapWidth`
    // pixels (0: only at "\n"); nullptr when it cannot be drawn.
    const Entry* Get(const std::string& text, int32_t pixelSize, bool bold, TextAlign align,
                     int32_t wrapWidth = 0);
    // Called once per frame: ages the entries and drops the stale ones when the cache is large.
    void EndFrame();
    std::size_t Size() const { return entries_.size(); }

  private:
    TTF_Font* Font(int32_t pixelSize, bool bold);

    SDL_Renderer* renderer_;
    std::filesystem::path regular_;
    std::filesystem::path bold_;
    std::map<std::pair<int32_t, bool>, TTF_Font*> fonts_;
    std::map<std::tuple<std::string, int32_t, bool, TextAlign, int32_t>, Entry> entries_;
    uint64_t frame_ = 0;
};
