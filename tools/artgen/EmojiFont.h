#pragma once

#include <cairo.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>

// The Noto colour emoji font, rendered through FreeType and cairo. Every glyph is rendered once
// into a cached bitmap (the font is a bitmap font anyway) and then scaled by the painters; the cache
// is shared by the painting threads.
class EmojiFont {
  public:
    // The process-wide font; the font file is looked up in the usual Debian places.
    static EmojiFont& Instance();
    ~EmojiFont();
    EmojiFont(const EmojiFont&) = delete;
    EmojiFont& operator=(const EmojiFont&) = delete;

    // Draws code point cp centred on (cx, cy) so that its larger side is `size` pixels, with the
    // given opacity. Returns false (and draws nothing) when the font is missing or lacks the glyph.
    bool Draw(cairo_t* cr, char32_t cp, double cx, double cy, double size, double alpha = 1.0);
    // True when the font is present and has a glyph for cp.
    bool Has(char32_t cp);
    // Path of the font file in use, empty when none was found.
    const std::string& path() const { return path_; }

  private:
    EmojiFont();
    struct Glyph;
    const Glyph* Find(char32_t cp);

    struct State;
    std::unique_ptr<State> state_;
    std::string path_;
    std::mutex mutex_;
};
