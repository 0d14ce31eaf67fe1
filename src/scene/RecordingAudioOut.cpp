/*
 * Turns playback calls into text lines in `events_`, while `playing_` maps each source to its
 * current clip. Clip ids are indexes into `names_`, so a clip must be loaded before it can be
 * played. No time passes here: even a clip that does not loop counts as playing until StopSource.
 */
#include "scene/RecordingAudioOut.h"

#include <cstdio>

namespace {
std::string Volume(float volume) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(volume));
    return buf;
}
}  // namespace

int32_t RecordingAudioOut::LoadClip(std::string_view name, const std::filesystem::path&, std::string&) {
    // Loading the same name twice gives two ids.
    names_.emplace_back(name);
    return static_cast<int32_t>(names_.size() - 1);
}

void RecordingAudioOut::PlayOneShot(int32_t clip, float volume) {
    // An unknown id leaves no event.
    if (clip < 0 || clip >= static_cast<int32_t>(names_.size())) return;
    events_.push_back("once " + names_[static_cast<std::size_t>(clip)] + " " + Volume(volume));
}

void RecordingAudioOut::PlayOnSource(int32_t source, int32_t clip, float volume, bool loop) {
    if (clip < 0 || clip >= static_cast<int32_t>(names_.size())) return;
    // A second play on a busy source replaces its clip without a "stop" line.
    playing_[source] = clip;
    events_.push_back("play " + std::to_string(source) + " " + names_[static_cast<std::size_t>(clip)] + " " +
                      Volume(volume) + (loop ? " loop" : " once"));
}

void RecordingAudioOut::StopSource(int32_t source) {
    playing_.erase(source);
    // Logged even when the source was silent.
    events_.push_back("stop " + std::to_string(source));
}

bool RecordingAudioOut::IsSourcePlaying(int32_t source) const {
    return playing_.contains(source);
}

void RecordingAudioOut::SetSourceVolume(int32_t source, float volume) {
    if (playing_.contains(source))
        events_.push_back("volume " + std::to_string(source) + " " + Volume(volume));
}

void RecordingAudioOut::SetPaused(bool paused) {
    events_.emplace_back(paused ? "pause" : "resume");
}

std::string RecordingAudioOut::Playing(int32_t source) const {
    const auto it = playing_.find(source);
    return it == playing_.end() ? std::string() : names_[static_cast<std::size_t>(it->second)];
}
