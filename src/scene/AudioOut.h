#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// Where sounds go: the SDL mixer in the game, a recorder in tests. Sources are numbered by the caller
// (one per AudioSource); each source plays one clip at a time, one-shots overlap freely.
class AudioOut {
  public:
    virtual ~AudioOut() = default;
    // Loads a clip file; returns its id (>= 0), or -1 with `error` set when it cannot be read.
    virtual int32_t LoadClip(std::string_view name, const std::filesystem::path& file,
                             std::string& error) = 0;
    // Plays `clip` once at `volume` (0..1), overlapping whatever else plays.
    virtual void PlayOneShot(int32_t clip, float volume) = 0;
    // Makes `source` play `clip` at `volume`, looping when asked, replacing what it played.
    virtual void PlayOnSource(int32_t source, int32_t clip, float volume, bool loop) = 0;
    // Silences `source`.
    virtual void StopSource(int32_t source) = 0;
    // True while `source` is playing.
    virtual bool IsSourcePlaying(int32_t source) const = 0;
    // Changes the volume of what `source` plays now, without restarting it (no-op when silent).
    virtual void SetSourceVolume(int32_t source, float volume) {
        (void)source;
        (void)volume;
    }
    // Holds every sound where it is (the window was minimised) / lets it go on.
    virtual void SetPaused(bool paused) { (void)paused; }
};
