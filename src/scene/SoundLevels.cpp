/*
 * Sits in front of another audio output and multiplies each requested volume by the gain of its
 * clip. LoadClip sorts clips into music or effects, the play calls use that choice, and playing_
 * remembers what each source was asked for so that a level change can be applied to sounds already
 * running.
 */
#include "scene/SoundLevels.h"

#include <algorithm>
#include <string>

void SoundLevels::SetMuted(bool muted) {
    muted_ = muted;
    Reapply();
}

void SoundLevels::SetMusicVolume(float volume) {
    music_ = std::clamp(volume, 0.0f, 1.0f);
    Reapply();
}

void SoundLevels::SetEffectsVolume(float volume) {
    effects_ = std::clamp(volume, 0.0f, 1.0f);
    Reapply();
}

float SoundLevels::Gain(int32_t clip) const {
    if (muted_) return 0.0f;
    const auto it = isMusic_.find(clip);
    // A clip that was never loaded through here counts as an effect.
    return it != isMusic_.end() && it->second ? music_ : effects_;
}

int32_t SoundLevels::LoadClip(std::string_view name, const std::filesystem::path& file, std::string& error) {
    const int32_t id = out_.LoadClip(name, file, error);
    if (id >= 0) isMusic_[id] = name.find("Music") != std::string_view::npos;
    return id;
}

void SoundLevels::PlayOneShot(int32_t clip, float volume) {
    out_.PlayOneShot(clip, volume * Gain(clip));
}

void SoundLevels::PlayOnSource(int32_t source, int32_t clip, float volume, bool loop) {
    // The requested volume is stored without the gain. Asked for 0.5 with music at 0.4, a music
    // clip plays at 0.2, and raising music to 1 brings back 0.5.
    playing_[source] = {clip, volume};
    out_.PlayOnSource(source, clip, volume * Gain(clip), loop);
}

void SoundLevels::StopSource(int32_t source) {
    playing_.erase(source);
    out_.StopSource(source);
}

bool SoundLevels::IsSourcePlaying(int32_t source) const {
    return out_.IsSourcePlaying(source);
}

void SoundLevels::SetSourceVolume(int32_t source, float volume) {
    auto it = playing_.find(source);
    // A source with no recorded clip has no gain to look up, so the call is dropped.
    if (it == playing_.end()) return;
    it->second.volume = volume;
    out_.SetSourceVolume(source, volume * Gain(it->second.clip));
}

void SoundLevels::SetPaused(bool paused) {
    out_.SetPaused(paused);
}

void SoundLevels::Reapply() {
    // Sources that ended on their own (a clip played once) are dropped on the way.
    for (auto it = playing_.begin(); it != playing_.end();) {
        if (!out_.IsSourcePlaying(it->first)) {
            it = playing_.erase(it);
            continue;
        }
        out_.SetSourceVolume(it->first, it->second.volume * Gain(it->second.clip));
        ++it;
    }
}
