#pragma once

#include <map>
#include <set>
#include <vector>

#include "scene/AudioOut.h"

struct Mix_Chunk;

// Sound through SDL_mixer: one-shots share a group of channels (the oldest is cut when all are busy),
// each source gets a reserved channel of its own. Without an audio device the game runs silent: clips
// still load as names, plays do nothing (logged once at start).
class SdlAudio : public AudioOut {
  public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // False when no device could be opened.
    bool HasDevice() const { return open_; }

    int32_t LoadClip(std::string_view name, const std::filesystem::path& file, std::string& error) override;
    void PlayOneShot(int32_t clip, float volume) override;
    void PlayOnSource(int32_t source, int32_t clip, float volume, bool loop) override;
    void StopSource(int32_t source) override;
    bool IsSourcePlaying(int32_t source) const override;
    void SetSourceVolume(int32_t source, float volume) override;
    void SetPaused(bool paused) override;

  private:
    static constexpr int kSourceChannels = 16;
    static constexpr int kOneShotChannels = 24;
    Mix_Chunk* Chunk(int32_t clip) const;
    int ChannelFor(int32_t source);

    bool open_ = false;
    std::vector<Mix_Chunk*> chunks_;
    std::map<int32_t, int> channels_;
    std::set<int32_t> silentLoops_;
    int nextChannel_ = 0;
};
