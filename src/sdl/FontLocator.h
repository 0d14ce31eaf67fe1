#pragma once

#include <filesystem>
#include <vector>

// Finds the font files for texts: a sans-serif face that has the Portuguese and Spanish letters, regular
// and bold. Looks at the usual Debian font packages first (DejaVu, Noto, Liberation, FreeFont), then asks
// fontconfig. Empty paths when nothing is found.
class FontLocator {
  public:
    struct Fonts {
        std::filesystem::path regular;
        std::filesystem::path bold;
    };
    // `extraDirs` are searched first (a font folder shipped with the game).
    static Fonts Find(const std::vector<std::filesystem::path>& extraDirs = {});
};
