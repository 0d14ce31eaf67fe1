/*
 * Turns clip and source numbers into SDL_mixer chunks and channels. LoadClip appends to chunks_
 * and hands out the index, which the play calls turn back into a chunk. channels_ records which of
 * channels 0 to 15 a source holds, while one-shots run on 16 to 39. open_, set once the
 * constructor has opened the device, decides whether later calls touch the mixer; while it is
 * false, silentLoops_ alone remembers which sources would be looping.
 */
#include "sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace {
// The clamp also keeps negatives out, because Mix_Volume takes a negative value as a query and
// changes nothing. With a maximum of 128, 0.5 gives 64 and 1.7 gives 128.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Write(std::string("Audio not available, the game runs silent: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Write(std::string("Audio device not available, the game runs silent: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kSourceChannels + kOneShotChannels);
    // The first channels belong to sources; Mix_PlayChannel(-1) picks one-shot channels only.
    Mix_ReserveChannels(kSourceChannels);
    // Group 1 spans channels 16 to 39, so Mix_GroupOldest(1) cannot pick a source's channel.
    Mix_GroupChannels(kSourceChannels, kSourceChannels + kOneShotChannels - 1, 1);
}

SdlAudio::~SdlAudio() {
    // Playback stops before the chunks it reads are freed, and the chunks go before the mixer
    // closes.
    if (open_) Mix_HaltChannel(-1);
    for (Mix_Chunk* chunk : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    if (open_) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

int32_t SdlAudio::LoadClip(std::string_view, const std::filesystem::path& file, std::string& error) {
    Mix_Chunk* chunk = nullptr;
    if (open_) {
        chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) {
            error = Mix_GetError();
            return -1;
        }
    }
    // Without a device a null chunk is stored, so the clip still gets a valid index. A failed load
    // on an open device stores nothing and uses up no index.
    chunks_.push_back(chunk);
    return static_cast<int32_t>(chunks_.size() - 1);
}

Mix_Chunk* SdlAudio::Chunk(int32_t clip) const {
    if (clip < 0 || clip >= static_cast<int32_t>(chunks_.size())) return nullptr;
    return chunks_[static_cast<std::size_t>(clip)];
}

void SdlAudio::PlayOneShot(int32_t clip, float volume) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!open_ || !chunk) return;
    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) {
        // Every one-shot channel is busy: the oldest sound makes room.
        channel = Mix_GroupOldest(1);
        if (channel < 0) return;
        Mix_HaltChannel(channel);
        channel = Mix_PlayChannel(channel, chunk, 0);
        if (channel < 0) return;
    }
    Mix_Volume(channel, MixVolume(volume));
}

int SdlAudio::ChannelFor(int32_t source) {
    if (auto it = channels_.find(source); it != channels_.end()) return it->second;
    // Prefer a channel no source holds; else take over the next one in turn.
    int channel = -1;
    for (int c = 0; c < kSourceChannels && channel < 0; ++c) {
        const bool held = std::any_of(channels_.begin(), channels_.end(),
                                      [&](const auto& entry) { return entry.second == c; });
        if (!held) channel = c;
    }
    if (channel < 0) {
        // With all 16 channels held, the previous holder loses its map entry, so no two sources
        // share a channel and a later StopSource for the old one cannot cut the new sound.
        channel = nextChannel_;
        nextChannel_ = (nextChannel_ + 1) % kSourceChannels;
        std::erase_if(channels_, [&](const auto& entry) { return entry.second == channel; });
    }
    channels_[source] = channel;
    return channel;
}

void SdlAudio::PlayOnSource(int32_t source, int32_t clip, float volume, bool loop) {
    if (clip < 0 || clip >= static_cast<int32_t>(chunks_.size())) return;
    if (!open_) {
        // Only loops are recorded: a silent loop reports as playing until StopSource, a silent
        // single play reports as finished at once.
        if (loop) silentLoops_.insert(source);
        return;
    }
    Mix_Chunk* chunk = Chunk(clip);
    const int channel = ChannelFor(source);
    Mix_HaltChannel(channel);
    // A channel keeps its volume from one sound to the next, so it is set before the new clip
    // starts.
    Mix_Volume(channel, MixVolume(volume));
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void SdlAudio::StopSource(int32_t source) {
    silentLoops_.erase(source);
    if (!open_) return;
    if (auto it = channels_.find(source); it != channels_.end()) {
        Mix_HaltChannel(it->second);
        channels_.erase(it);
    }
}

bool SdlAudio::IsSourcePlaying(int32_t source) const {
    if (!open_) return silentLoops_.contains(source);
    const auto it = channels_.find(source);
    // A sound that ends by itself leaves its entry in channels_, so the mixer has to be asked as
    // well.
    return it != channels_.end() && Mix_Playing(it->second) != 0;
}

void SdlAudio::SetSourceVolume(int32_t source, float volume) {
    if (!open_) return;
    if (auto it = channels_.find(source); it != channels_.end()) Mix_Volume(it->second, MixVolume(volume));
}

void SdlAudio::SetPaused(bool paused) {
    if (!open_) return;
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}
