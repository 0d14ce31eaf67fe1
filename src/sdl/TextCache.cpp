/*
 * Renders strings through SDL_ttf and hands the same texture out again for the same text, size,
 * weight, alignment and wrap width. Get looks in entries_ and, on a miss, takes a face from Font
 * and renders. Fonts stay open until the destructor, while entries age: Get stamps them with
 * frame_, which EndFrame advances before it drops old ones. Entry pointers survive later
 * insertions, as map nodes do not move, but not their removal in EndFrame.
 */
#include "sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/Log.h"

namespace {
constexpr std::size_t kKeepBelow = 256;
constexpr uint64_t kStaleFrames = 120;
constexpr int32_t kMaxPixelSize = 400;
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::filesystem::path regular, std::filesystem::path bold)
    : renderer_(renderer), regular_(std::move(regular)), bold_(std::move(bold)) {
    if (!HasFont()) return;
    // Check once that the face can write the three languages.
    if (TTF_Font* probe = Font(24, false)) {
        // One missing glyph is enough for the log line; the face stays in use.
        for (const char32_t c : std::u32string(U"ãçéíóúñÁÉÍÓÚÑ¿¡")) {
            if (!TTF_GlyphIsProvided32(probe, static_cast<Uint32>(c))) {
                Log::Write("Font " + regular_.string() + " lacks accented letters");
                break;
            }
        }
    }
}

TextCache::~TextCache() {
    // The textures belong to renderer_, so the cache has to be destroyed before the renderer.
    for (auto& [key, entry] : entries_)
        SDL_DestroyTexture(entry.texture);
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
}

TTF_Font* TextCache::Font(int32_t pixelSize, bool bold) {
    const auto key = std::make_pair(pixelSize, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const std::filesystem::path& file = bold ? bold_ : regular_;
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) Log::Write("Font could not be opened: " + file.string() + " (" + TTF_GetError() + ")");
    // A null font is stored too, so a file that fails is tried and logged once per size and
    // weight.
    fonts_[key] = font;
    return font;
}

const TextCache::Entry* TextCache::Get(const std::string& text, int32_t pixelSize, bool bold, TextAlign align,
                                       int32_t wrapWidth) {
    if (!HasFont() || text.empty()) return nullptr;
    // Clamped before the key is built, so requests for 400 and 500 share one entry, and 0 becomes
    // 4.
    pixelSize = std::clamp(pixelSize, 4, kMaxPixelSize);
    wrapWidth = std::max(wrapWidth, 0);
    auto key = std::make_tuple(text, pixelSize, bold, align, wrapWidth);
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return nullptr;
    // Alignment is a state of the shared font object, so it is set again before every rendering.
    TTF_SetFontWrappedAlign(font, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                              : TTF_WRAPPED_ALIGN_CENTER);
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                          static_cast<Uint32>(wrapWidth));
    if (!surface) return nullptr;
    Entry entry;
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    entry.lastUsed = frame_;
    SDL_FreeSurface(surface);
    if (!entry.texture) return nullptr;
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    return &entries_.emplace(std::move(key), entry).first->second;
}

void TextCache::EndFrame() {
    ++frame_;
    if (entries_.size() < kKeepBelow) return;
    std::erase_if(entries_, [&](auto& item) {
        // An entry last used at frame 100 stays through frame 219 and is dropped at 220, if the
        // cache holds at least 256 entries then.
        if (frame_ - item.second.lastUsed < kStaleFrames) return false;
        SDL_DestroyTexture(item.second.texture);
        return true;
    });
}
