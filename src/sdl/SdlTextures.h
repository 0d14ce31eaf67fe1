#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "scene/TextureSource.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

// Uploads PNG files (SDL_image) as renderer textures; owns them for the renderer's life.
class SdlTextures : public TextureSource {
  public:
    explicit SdlTextures(SDL_Renderer* renderer);
    ~SdlTextures() override;
    SdlTextures(const SdlTextures&) = delete;
    SdlTextures& operator=(const SdlTextures&) = delete;

    std::optional<Texture> Load(const std::filesystem::path& png, std::string& error) override;
    // Decodes the files on worker threads, a batch at a time, and uploads each batch on this thread (as
    // SDL wants); Load then hands out the prepared texture.
    void Prefetch(const std::vector<std::filesystem::path>& pngs) override;
    // The texture of an id from Load, or nullptr.
    SDL_Texture* Get(int32_t id) const;

  private:
    SDL_Renderer* renderer_;
    std::vector<SDL_Texture*> textures_;
    std::optional<Texture> Upload(SDL_Surface* surface, std::string& error);

    std::map<std::filesystem::path, Texture> prepared_;
};
