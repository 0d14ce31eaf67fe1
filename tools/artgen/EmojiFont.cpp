/*
 * Turns emoji code points into cached bitmaps and paints them scaled. The constructor opens the
 * first candidate font file that exists; Has and Draw both go through Find, which renders a glyph
 * on first request and remembers misses too. A mutex guards the lookup and the rendering, while
 * Draw reads the finished bitmap outside the lock, so a cached glyph must not be changed later.
 */
#include "EmojiFont.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cmath>
#include <filesystem>

struct EmojiFont::Glyph {
    cairo_surface_t* bitmap = nullptr;  // nullptr: the font has no such glyph
    double width = 0, height = 0;
};

struct EmojiFont::State {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    cairo_font_face_t* fontFace = nullptr;
    std::map<char32_t, Glyph> glyphs;
};

EmojiFont& EmojiFont::Instance() {
    static EmojiFont font;
    return font;
}

EmojiFont::EmojiFont() : state_(std::make_unique<State>()) {
    static const std::array<const char*, 3> candidates = {
        "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
        "/usr/share/fonts/noto/NotoColorEmoji.ttf",
        "/usr/local/share/fonts/NotoColorEmoji.ttf",
    };
    for (const char* c : candidates) {
        if (std::filesystem::exists(c)) {
            path_ = c;
            break;
        }
    }
    if (path_.empty() || FT_Init_FreeType(&state_->library) != 0) return;
    if (FT_New_Face(state_->library, path_.c_str(), 0, &state_->face) != 0) {
        state_->face = nullptr;
        path_.clear();
        return;
    }
    state_->fontFace = cairo_ft_font_face_create_for_ft_face(state_->face, FT_LOAD_COLOR);
}

// Released in reverse order of creation, since the cairo face uses the FreeType face, which
// belongs to the library.
EmojiFont::~EmojiFont() {
    for (auto& [cp, g] : state_->glyphs) {
        if (g.bitmap != nullptr) cairo_surface_destroy(g.bitmap);
    }
    if (state_->fontFace != nullptr) cairo_font_face_destroy(state_->fontFace);
    if (state_->face != nullptr) FT_Done_Face(state_->face);
    if (state_->library != nullptr) FT_Done_FreeType(state_->library);
}

// The lock covers rendering as well, because the FreeType face is shared state. The returned
// pointer stays valid after unlocking, as std::map doesn't move its nodes when others are added.
const EmojiFont::Glyph* EmojiFont::Find(char32_t cp) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = state_->glyphs.find(cp);
    if (it != state_->glyphs.end()) return &it->second;
    Glyph g;
    const FT_UInt index = state_->face != nullptr ? FT_Get_Char_Index(state_->face, cp) : 0;
    // FreeType gives index 0 for a character the font lacks; the entry is then stored without a
    // bitmap, so the search isn't repeated.
    if (index != 0) {
        // Render once at the font's own bitmap size, trimmed to the ink box.
        constexpr double kFontSize = 128.0;
        cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        cairo_t* pc = cairo_create(probe);
        cairo_set_font_face(pc, state_->fontFace);
        cairo_set_font_size(pc, kFontSize);
        cairo_glyph_t glyph{index, 0, 0};
        cairo_text_extents_t ext;
        cairo_glyph_extents(pc, &glyph, 1, &ext);
        cairo_destroy(pc);
        cairo_surface_destroy(probe);
        const int w = static_cast<int>(std::ceil(ext.width)) + 4;
        const int h = static_cast<int>(std::ceil(ext.height)) + 4;
        if (ext.width > 1 && ext.height > 1) {
            g.bitmap = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
            cairo_t* gc = cairo_create(g.bitmap);
            cairo_set_font_face(gc, state_->fontFace);
            cairo_set_font_size(gc, kFontSize);
            // Moves the ink box to (2, 2), leaving a two pixel margin: with an x bearing of 5 the
            // glyph origin goes to -3 and the ink starts at 2.
            glyph.x = 2 - ext.x_bearing;
            glyph.y = 2 - ext.y_bearing;
            cairo_show_glyphs(gc, &glyph, 1);
            cairo_destroy(gc);
            cairo_surface_flush(g.bitmap);
            g.width = w;
            g.height = h;
        }
    }
    return &state_->glyphs.emplace(cp, g).first->second;
}

bool EmojiFont::Has(char32_t cp) {
    return Find(cp)->bitmap != nullptr;
}

bool EmojiFont::Draw(cairo_t* cr, char32_t cp, double cx, double cy, double size, double alpha) {
    const Glyph* g = Find(cp);
    if (g->bitmap == nullptr) return false;
    // Scaled by the larger side, so proportions hold: a 140 x 132 bitmap at size 70 gets 0.5 and
    // covers 70 x 66, margin included.
    const double scale = size / std::max(g->width, g->height);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, g->bitmap, -g->width / 2, -g->height / 2);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    return true;
}
