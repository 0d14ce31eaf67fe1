#pragma once

#include <cstdint>
#include <map>

#include "scene/AudioOut.h"

// The player's sound levels between the game and the real output: mute, a music volume for the
// bonus music clips (names with "Music") and an effects volume for every other clip, applied as a
// factor on the volume each play asks for. Every play still reaches the output (a muted game plays
// every sequence at volume 0); at full volume and unmuted the volumes pass through unchanged.
class SoundLevels : public AudioOut {
  public:
    // `out` must outlive this.
    explicit SoundLevels(AudioOut& out) : out_(out) {}

    void SetMuted(bool muted);
    bool Muted() const { return muted_; }
    // 0..1 (clamped).
    void SetMusicVolume(float volume);
    float MusicVolume() const { return music_; }
    void SetEffectsVolume(float volume);
    float EffectsVolume() const { return effects_; }
    // The factor for `clip` now.
    float Gain(int32_t clip) const;

    int32_t LoadClip(std::string_view name, const std::filesystem::path& file, std::string& error) override;
    void PlayOneShot(int32_t clip, float volume) override;
    void PlayOnSource(int32_t source, int32_t clip, float volume, bool loop) override;
    void StopSource(int32_t source) override;
    bool IsSourcePlaying(int32_t source) const override;
    void SetSourceVolume(int32_t source, float volume) override;
    void SetPaused(bool paused) override;

  private:
    struct Playing {
        int32_t clip = -1;
        float volume = 1.0f;
    };
    // New levels reach the sounds already playing.
    void Reapply();

    AudioOut& out_;
    bool muted_ = false;
    float music_ = 1.0f;
    float effects_ = 1.0f;
    std::map<int32_t, bool> isMusic_;
    std::map<int32_t, Playing> playing_;
};
