#pragma once

#include <filesystem>
#include <istream>
#include <map>
#include <string>
#include <vector>

#include "scene/PixelRect.h"

// The generated (or hand-made) asset folder, indexed by name:
//   sprites/<name>.png            one sprite
//   sprites/<name>.slices         next to the PNG: the PNG is a sheet; one slice per line, "x y w h" in
//                                 pixels of the PNG, in order; blank lines and lines starting with # ignored
//   sounds/<name>.wav | .ogg      one clip (the WAV wins when both exist)
// Names are exactly the file names without their extension.
class AssetFolder {
  public:
    struct SpriteFiles {
        std::filesystem::path png;
        std::filesystem::path slices;  // empty for a single sprite
    };

    AssetFolder() = default;
    // Indexes `dir`; a missing folder gives an empty index and one log line.
    static AssetFolder Scan(const std::filesystem::path& dir);

    const std::filesystem::path& Dir() const { return dir_; }
    const std::map<std::string, SpriteFiles, std::less<>>& Sprites() const { return sprites_; }
    const std::map<std::string, std::filesystem::path, std::less<>>& Sounds() const { return sounds_; }

    // Reads a slice index. Lines that are not four integers (w, h > 0) are skipped and described in
    // `problems` ("line 3: ..."), when given.
    static std::vector<PixelRect> ParseSlices(std::istream& in, std::vector<std::string>* problems = nullptr);

  private:
    std::filesystem::path dir_;
    std::map<std::string, SpriteFiles, std::less<>> sprites_;
    std::map<std::string, std::filesystem::path, std::less<>> sounds_;
};
