#include "sdl/SdlTextures.h"

#include <SDL.h>
#include <SDL_image.h>

SdlTextures::SdlTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlTextures::~SdlTextures() {
    for (SDL_Texture* t : textures_)
        if (t) SDL_DestroyTexture(t);
}

std::optional<TextureSource::Texture> SdlTextures::Load(const std::filesystem::path& png,
                                                        std::string& error) {
    SDL_Surface* surface = IMG_Load(png.c_str());
    if (!surface) {
        error = IMG_GetError();
        return std::nullopt;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    Texture info{static_cast<int32_t>(textures_.size()), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!texture) {
        error = SDL_GetError();
        return std::nullopt;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    textures_.push_back(texture);
    return info;
}

SDL_Texture* SdlTextures::Get(int32_t id) const {
    if (id < 0 || id >= static_cast<int32_t>(textures_.size())) return nullptr;
    return textures_[static_cast<std::size_t>(id)];
}
