#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "scene/TextureSource.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

// Renderer textures of PNG files (SDL_image), owned for the renderer's life. Load reads only the file's
// header; the picture is decoded and uploaded when it is first drawn, and its decoded pixels are freed
// at once, so a loaded sprite that is never shown costs nothing but its name. Textures a screen no
// longer holds can be let go (ReleaseAllBut) and are made again on demand.
class SdlTextures : public TextureSource {
  public:
    explicit SdlTextures(SDL_Renderer* renderer);
    ~SdlTextures() override;
    SdlTextures(const SdlTextures&) = delete;
    SdlTextures& operator=(const SdlTextures&) = delete;

    // An id for the picture and its size; nothing (with `error`) when the header cannot be read.
    std::optional<Texture> Load(const std::filesystem::path& png, std::string& error) override;
    // The texture of an id from Load, made now if it is not yet; nullptr for an unknown id or a picture
    // that cannot be decoded (logged once).
    SDL_Texture* Get(int32_t id);
    // Whether `id` has its texture (or has failed for good): Get then costs nothing.
    bool Ready(int32_t id) const;
    // Makes the textures of `ids` that are not ready, decoding the pictures on worker threads (SDL wants
    // the uploads on this thread). A screen's first frame calls it with every picture it shows.
    void Prepare(const std::vector<int32_t>& ids);

    // Frees the textures of every picture but `keep` (what the screen now shown holds); a freed one is
    // made again when it is next prepared or drawn. Returns the bytes of pixels freed.
    int64_t ReleaseAllBut(std::vector<int32_t> keep);

    // Textures that exist now, and the bytes of their pixels.
    int32_t LiveCount() const { return live_; }
    int64_t LiveBytes() const { return liveBytes_; }
    // Pictures known by Load.
    int32_t KnownCount() const { return static_cast<int32_t>(entries_.size()); }

  private:
    struct Entry {
        std::filesystem::path png;
        int32_t width = 0;
        int32_t height = 0;
        SDL_Texture* texture = nullptr;
        bool failed = false;
    };
    // Uploads a decoded picture into `entry` and frees the pixels; a null one failed to decode (`error`).
    void Upload(Entry& entry, SDL_Surface* surface, const std::string& error);

    SDL_Renderer* renderer_;
    std::vector<Entry> entries_;
    int32_t live_ = 0;
    int64_t liveBytes_ = 0;
};
