#pragma once

#include <vector>

#include "scene/TextureSource.h"

struct SDL_Renderer;
struct SDL_Texture;

// Uploads PNG files (SDL_image) as renderer textures; owns them for the renderer's life.
class SdlTextures : public TextureSource {
  public:
    explicit SdlTextures(SDL_Renderer* renderer);
    ~SdlTextures() override;
    SdlTextures(const SdlTextures&) = delete;
    SdlTextures& operator=(const SdlTextures&) = delete;

    std::optional<Texture> Load(const std::filesystem::path& png, std::string& error) override;
    // The texture of an id from Load, or nullptr.
    SDL_Texture* Get(int32_t id) const;

  private:
    SDL_Renderer* renderer_;
    std::vector<SDL_Texture*> textures_;
};
