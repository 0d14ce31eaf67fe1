/*
 * Hands out ids for PNG files and makes their textures later. An id is an index into entries_,
 * which only grows, so ids stay valid. Upload turns an entry into a textured or a failed one,
 * called by Get for one picture and by Prepare for many; ReleaseAllBut takes textures away again.
 * live_ and liveBytes_ follow these changes. Worker threads only decode, and renderer calls stay
 * on the calling thread.
 */
#include "sdl/SdlTextures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "platform/Log.h"
#include "scene/PngSize.h"

SdlTextures::SdlTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlTextures::~SdlTextures() {
    for (Entry& e : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

std::optional<TextureSource::Texture> SdlTextures::Load(const std::filesystem::path& png,
                                                        std::string& error) {
    const auto size = ReadPngSize(png, error);
    if (!size) return std::nullopt;
    Entry entry;
    entry.png = png;
    entry.width = size->w;
    entry.height = size->h;
    entries_.push_back(std::move(entry));
    return Texture{static_cast<int32_t>(entries_.size() - 1), size->w, size->h};
}

bool SdlTextures::Ready(int32_t id) const {
    // An unknown id counts as ready, which keeps it out of Prepare, where it would index outside
    // entries_.
    if (id < 0 || id >= static_cast<int32_t>(entries_.size())) return true;
    const Entry& e = entries_[static_cast<std::size_t>(id)];
    return e.texture != nullptr || e.failed;
}

void SdlTextures::Upload(Entry& entry, SDL_Surface* surface, const std::string& error) {
    if (surface == nullptr) {
        // The mark is permanent: it stops Get from decoding and logging the same bad file on every
        // frame.
        entry.failed = true;
        Log::Write("Picture could not be decoded: " + entry.png.string() + " (" + error + ")");
        return;
    }
    if (surface->w != entry.width || surface->h != entry.height) {
        // The file changed since its header was read; the slices were cut for the old size.
        Log::Write("Picture changed size on disk: " + entry.png.string());
    }
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!entry.texture) {
        entry.failed = true;
        Log::Write("Texture could not be made: " + entry.png.string() + " (" + SDL_GetError() + ")");
        return;
    }
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    ++live_;
    // Uses the header's size, as ReleaseAllBut does, so the sum returns to zero even if the
    // decoded size differs. Starting from int64_t keeps the product from overflowing 32 bits.
    liveBytes_ += int64_t{entry.width} * entry.height * 4;
}

SDL_Texture* SdlTextures::Get(int32_t id) {
    if (id < 0 || id >= static_cast<int32_t>(entries_.size())) return nullptr;
    Entry& e = entries_[static_cast<std::size_t>(id)];
    if (!e.texture && !e.failed) {
        SDL_Surface* surface = IMG_Load(e.png.c_str());
        Upload(e, surface, surface ? std::string() : std::string(IMG_GetError()));
    }
    return e.texture;
}

void SdlTextures::Prepare(const std::vector<int32_t>& ids) {
    std::vector<std::size_t> todo;
    for (const int32_t id : ids)
        if (!Ready(id)) todo.push_back(static_cast<std::size_t>(id));
    // A repeated id would be uploaded twice, and the second texture would overwrite the pointer to
    // the first.
    std::sort(todo.begin(), todo.end());
    todo.erase(std::unique(todo.begin(), todo.end()), todo.end());
    // Batches keep only a few decoded pictures in memory at a time.
    constexpr std::size_t kBatch = 12;
    // hardware_concurrency may return 0 when the count is unknown; the clamp makes that 1.
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    // 30 pictures run as batches of 12, 12 and 6.
    for (std::size_t first = 0; first < todo.size(); first += kBatch) {
        const std::size_t count = std::min(kBatch, todo.size() - first);
        std::vector<SDL_Surface*> surfaces(count, nullptr);
        std::vector<std::string> errors(count);  // SDL keeps its error text per thread
        std::atomic<std::size_t> next{0};
        auto work = [&] {
            // Each index is taken by exactly one thread, which writes only its own slots, and
            // entries_ is only read meanwhile, so no lock is needed.
            for (std::size_t i = next++; i < count; i = next++) {
                surfaces[i] = IMG_Load(entries_[todo[first + i]].png.c_str());
                if (!surfaces[i]) errors[i] = IMG_GetError();
            }
        };
        // SDL's own threads: SDL frees what it keeps per thread (its error text) when they end.
        std::vector<SDL_Thread*> pool;
        // Counting starts at 1 because this thread decodes too: 8 workers and 5 pictures start 4
        // threads. If one cannot be created, the others take its share.
        for (unsigned w = 1; w < std::min<std::size_t>(workers, count); ++w) {
            SDL_Thread* thread = SDL_CreateThread(
                [](void* job) {
                    (*static_cast<decltype(work)*>(job))();
                    return 0;
                },
                "decode", &work);
            if (thread) pool.push_back(thread);
        }
        work();
        // The threads use this batch's locals by reference, so they must end before the results
        // are read and the locals go out of scope.
        for (SDL_Thread* t : pool)
            SDL_WaitThread(t, nullptr);
        for (std::size_t i = 0; i < count; ++i)
            Upload(entries_[todo[first + i]], surfaces[i], errors[i]);
    }
}

int64_t SdlTextures::ReleaseAllBut(std::vector<int32_t> keep) {
    std::sort(keep.begin(), keep.end());
    int64_t freed = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        // The binary search relies on the sort above. Failed entries have no texture and are
        // passed over, keeping their mark.
        if (!e.texture || std::binary_search(keep.begin(), keep.end(), static_cast<int32_t>(i))) continue;
        // Pointers that Get returned for this picture are invalid from here on; the cleared field
        // lets a later Get make a new one.
        SDL_DestroyTexture(e.texture);
        e.texture = nullptr;
        const int64_t bytes = int64_t{e.width} * e.height * 4;
        --live_;
        liveBytes_ -= bytes;
        freed += bytes;
    }
    return freed;
}
