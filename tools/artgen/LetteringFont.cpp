/*
 * Loads two font faces, book and bold, once per process and puts one of them on a cairo context on
 * request. The constructor tries a fixed list of folders and leaves a null entry for a face it
 * can't load; Use checks that entry at each call and turns to a system font when it is null.
 */
#include "LetteringFont.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <filesystem>

struct LetteringFont::State {
    FT_Library library = nullptr;
    std::array<FT_Face, 2> faces{};  // book, bold
    std::array<cairo_font_face_t*, 2> cairoFaces{};
};

LetteringFont& LetteringFont::Instance() {
    static LetteringFont font;
    return font;
}

LetteringFont::LetteringFont() : state_(std::make_unique<State>()) {
    if (FT_Init_FreeType(&state_->library) != 0) return;
    static const std::array<const char*, 2> files = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};
    static const std::array<const char*, 3> dirs = {"/usr/share/fonts/truetype/dejavu/",
                                                    "/usr/share/fonts/dejavu/", "/usr/local/share/fonts/"};
    // The two faces are looked up separately: the first folder whose file exists and opens wins,
    // so one weight may load while the other stays null.
    for (size_t i = 0; i < files.size(); ++i) {
        for (const char* dir : dirs) {
            const std::string path = std::string(dir) + files[i];
            if (!std::filesystem::exists(path)) continue;
            if (FT_New_Face(state_->library, path.c_str(), 0, &state_->faces[i]) == 0) {
                state_->cairoFaces[i] = cairo_ft_font_face_create_for_ft_face(state_->faces[i], 0);
                break;
            }
        }
    }
}

LetteringFont::~LetteringFont() {
    // Order matters: the cairo face wraps the FreeType face, so it is released first, and
    // FT_Done_FreeType also frees faces still open, so the library goes last.
    for (size_t i = 0; i < state_->faces.size(); ++i) {
        if (state_->cairoFaces[i] != nullptr) cairo_font_face_destroy(state_->cairoFaces[i]);
        if (state_->faces[i] != nullptr) FT_Done_Face(state_->faces[i]);
    }
    if (state_->library != nullptr) FT_Done_FreeType(state_->library);
}

void LetteringFont::Use(cairo_t* cr, bool bold) const {
    cairo_font_face_t* face = state_->cairoFaces[bold ? 1 : 0];
    if (face != nullptr) {
        cairo_set_font_face(cr, face);
    } else {
        cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL,
                               bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    }
}
