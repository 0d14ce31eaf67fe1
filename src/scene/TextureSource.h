#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Turns picture files into texture ids for the sprite store: the renderer uploads them, tests only read
// their size.
class TextureSource {
  public:
    struct Texture {
        int32_t id = -1;
        int32_t width = 0;
        int32_t height = 0;
    };
    virtual ~TextureSource() = default;
    // Loads a PNG file; nothing (with `error` set) when it cannot be read.
    virtual std::optional<Texture> Load(const std::filesystem::path& png, std::string& error) = 0;
};
