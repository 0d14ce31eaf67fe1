/*
 * Picks a regular and a bold font file. Find tries a fixed list of faces in each folder, with the
 * caller's folders first, and turns to fontconfig only when no regular face was found there. If
 * just one of the two weights turns up, it generally stands in for the other.
 */
#include "sdl/FontLocator.h"

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <array>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {
struct Face {
    const char* regular;
    const char* bold;
};

// Order is preference: within one folder the first face present wins.
constexpr std::array<Face, 5> kFaces{{
    {"dejavu/DejaVuSans.ttf", "dejavu/DejaVuSans-Bold.ttf"},
    {"noto/NotoSans-Regular.ttf", "noto/NotoSans-Bold.ttf"},
    {"liberation2/LiberationSans-Regular.ttf", "liberation2/LiberationSans-Bold.ttf"},
    {"liberation/LiberationSans-Regular.ttf", "liberation/LiberationSans-Bold.ttf"},
    {"freefont/FreeSans.ttf", "freefont/FreeSansBold.ttf"},
}};

bool IsFile(const fs::path& p) {
    std::error_code ec;
    // The error_code overload reports an unreadable path as false instead of throwing.
    return !p.empty() && fs::is_regular_file(p, ec);
}

fs::path AskFontconfig([[maybe_unused]] const char* pattern) {
    fs::path found;
#ifdef __EMSCRIPTEN__
    // A page has no system fonts to ask for: it ships its own in the asset folder.
    return found;
#else
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return found;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (pat) {
        // Both substitutions must run before FcFontMatch, which expects a pattern completed by the
        // configuration rules and defaults.
        FcConfigSubstitute(config, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, pat, &result);
        if (match) {
            FcChar8* file = nullptr;
            // The string belongs to the matched pattern, so it is copied into the path before that
            // pattern is destroyed.
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
                found = reinterpret_cast<const char*>(file);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pat);
    }
    FcConfigDestroy(config);
    // Colour emoji and bitmap faces cannot draw our texts.
    const std::string ext = found.extension().string();
    // fontconfig returns its nearest match, whatever the format, so the result is checked by
    // extension. An empty path has none and stays empty.
    if (ext != ".ttf" && ext != ".otf" && ext != ".ttc") found.clear();
    return found;
#endif
}
}  // namespace

FontLocator::Fonts FontLocator::Find(const std::vector<fs::path>& extraDirs) {
    std::vector<fs::path> roots = extraDirs;
    roots.emplace_back("/usr/share/fonts/truetype");
    roots.emplace_back("/usr/share/fonts/opentype");
    roots.emplace_back("/usr/local/share/fonts");
    // Folders are the outer loop, so a late face in an early folder beats the first face in a
    // later one.
    for (const fs::path& root : roots)
        for (const Face& face : kFaces) {
            Fonts fonts{root / face.regular, root / face.bold};
            if (IsFile(fonts.regular)) {
                // A missing bold file does not send the search on to another face; the regular
                // file serves for both.
                if (!IsFile(fonts.bold)) fonts.bold = fonts.regular;
                return fonts;
            }
        }
    Fonts fonts{AskFontconfig("sans-serif:lang=pt"), AskFontconfig("sans-serif:bold:lang=pt")};
    if (fonts.bold.empty()) fonts.bold = fonts.regular;
    if (fonts.regular.empty()) fonts.regular = fonts.bold;
    return fonts;
}
