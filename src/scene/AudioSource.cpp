/*
 * Forwards a node's sound requests to the scene manager's AudioOut, under a number that is unique
 * to each source.
 */
#include "scene/AudioSource.h"

#include "scene/AudioOut.h"
#include "scene/Node.h"
#include "scene/SceneManager.h"

namespace {
int32_t NextSourceId() {
    static int32_t next = 0;
    return ++next;
}
}  // namespace

AudioSource::AudioSource() : id_(NextSourceId()) {}

// The copy takes a fresh id and leaves `out_` null, so playing or stopping it does not disturb the
// original's channel.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other), clip(other.clip), volume(other.volume), loop(other.loop), id_(NextSourceId()) {}

AudioSource::~AudioSource() {
    if (out_ && out_->IsSourcePlaying(id_)) out_->StopSource(id_);
}

AudioOut* AudioSource::Out() {
    // The lookup is repeated until the node has a manager, then the pointer is kept. The
    // destructor still uses it, so the AudioOut must outlive this source.
    if (!out_) {
        SceneManager* manager = GetNode().Manager();
        if (manager) out_ = &manager->Audio();
    }
    return out_;
}

void AudioSource::PlayOneShot(Sound sound, float vol) {
    if (sound.Empty()) return;
    if (AudioOut* out = Out()) out->PlayOneShot(sound.id, vol);
}

void AudioSource::Play() {
    if (clip.Empty()) return;
    if (AudioOut* out = Out()) out->PlayOnSource(id_, clip.id, volume, loop);
}

void AudioSource::Stop() {
    if (AudioOut* out = Out()) out->StopSource(id_);
}

bool AudioSource::IsPlaying() const {
    return out_ && out_->IsSourcePlaying(id_);
}
