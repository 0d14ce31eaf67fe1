#pragma once

#include <map>
#include <string>
#include <vector>

#include "scene/AudioOut.h"

// A silent audio output that writes down what it was asked to play, for tests:
// "once NAME 0.50", "play SOURCE NAME 1.00 loop" / "... once", "stop SOURCE", "volume SOURCE 0.50",
// "pause", "resume". Clip files are not read.
class RecordingAudioOut : public AudioOut {
  public:
    int32_t LoadClip(std::string_view name, const std::filesystem::path& file, std::string& error) override;
    void PlayOneShot(int32_t clip, float volume) override;
    void PlayOnSource(int32_t source, int32_t clip, float volume, bool loop) override;
    void StopSource(int32_t source) override;
    bool IsSourcePlaying(int32_t source) const override;
    // "volume SOURCE 0.50" (only for a source that plays), "pause" / "resume".
    void SetSourceVolume(int32_t source, float volume) override;
    void SetPaused(bool paused) override;

    const std::vector<std::string>& Events() const { return events_; }
    void Clear() { events_.clear(); }
    // The clip a source is looping or playing now, "" when silent.
    std::string Playing(int32_t source) const;

  private:
    std::vector<std::string> names_;
    std::vector<std::string> events_;
    std::map<int32_t, int32_t> playing_;
};
