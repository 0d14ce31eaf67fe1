#pragma once

#include "scene/TextureSource.h"

// Texture ids without a renderer: reads only the PNG header for the picture's size. For tests and
// tools that build scenes without a window.
class HeadlessTextures : public TextureSource {
  public:
    std::optional<Texture> Load(const std::filesystem::path& png, std::string& error) override;

  private:
    int32_t next_ = 0;
};
