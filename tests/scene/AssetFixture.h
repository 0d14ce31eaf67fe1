#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "scene/PixelRect.h"

// A throw-away asset folder for tests, in the layout the game reads (sprites/, sounds/), removed with
// the fixture. Pictures are real PNG files (uncompressed deflate), clips real 16-bit WAV files.
class AssetFixture {
  public:
    AssetFixture();
    ~AssetFixture();
    AssetFixture(const AssetFixture&) = delete;
    AssetFixture& operator=(const AssetFixture&) = delete;

    const std::filesystem::path& Dir() const { return dir_; }
    // sprites/<name>.png, w x h, filled with vertical colour bands (rgba colours cycled per band).
    void Sprite(const std::string& name, int32_t w, int32_t h, std::vector<uint32_t> bands = {0xff4040ffu});
    // A sheet: the PNG plus sprites/<name>.slices listing `slices` (written as given, plus a comment line).
    void Sheet(const std::string& name, int32_t w, int32_t h, const std::vector<PixelRect>& slices,
               std::vector<uint32_t> bands = {0x40c040ffu, 0x4040ffffu});
    // sounds/<name>.<ext> ("wav"): a short sine tone.
    void Clip(const std::string& name, const std::string& ext = "wav", float seconds = 0.1f);
    // A file with arbitrary contents under the folder (for broken-file cases).
    void Raw(const std::string& relative, const std::string& contents);

    // Writes a PNG of w x h RGBA pixels (row-major, 0xRRGGBBAA).
    static void WritePng(const std::filesystem::path& file, int32_t w, int32_t h,
                         const std::vector<uint32_t>& pixels);

  private:
    std::filesystem::path dir_;
};
