#include "sdl/SdlTextures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <thread>

SdlTextures::SdlTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlTextures::~SdlTextures() {
    for (SDL_Texture* t : textures_)
        if (t) SDL_DestroyTexture(t);
}

std::optional<TextureSource::Texture> SdlTextures::Load(const std::filesystem::path& png,
                                                        std::string& error) {
    if (auto it = prepared_.find(png); it != prepared_.end()) {
        const Texture texture = it->second;
        prepared_.erase(it);
        return texture;
    }
    SDL_Surface* surface = IMG_Load(png.c_str());
    if (!surface) {
        error = IMG_GetError();
        return std::nullopt;
    }
    return Upload(surface, error);
}

std::optional<TextureSource::Texture> SdlTextures::Upload(SDL_Surface* surface, std::string& error) {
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

void SdlTextures::Prefetch(const std::vector<std::filesystem::path>& pngs) {
    // Batches keep only a few decoded pictures in memory at a time.
    constexpr std::size_t kBatch = 12;
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    for (std::size_t first = 0; first < pngs.size(); first += kBatch) {
        const std::size_t count = std::min(kBatch, pngs.size() - first);
        std::vector<SDL_Surface*> surfaces(count, nullptr);
        std::atomic<std::size_t> next{0};
        std::vector<std::thread> pool;
        for (unsigned w = 0; w < std::min<std::size_t>(workers, count); ++w) {
            pool.emplace_back([&] {
                for (std::size_t i = next++; i < count; i = next++)
                    surfaces[i] = IMG_Load(pngs[first + i].c_str());
            });
        }
        for (std::thread& t : pool)
            t.join();
        for (std::size_t i = 0; i < count; ++i) {
            std::string error;  // a file that fails here fails again in Load, which reports it
            if (surfaces[i] == nullptr || prepared_.count(pngs[first + i])) {
                if (surfaces[i]) SDL_FreeSurface(surfaces[i]);
                continue;
            }
            if (auto texture = Upload(surfaces[i], error)) prepared_[pngs[first + i]] = *texture;
        }
    }
}
