/*
 * Sends sounds to two audio sources, one for one-shots and one for the loop. A channel that is not
 * set is treated like an absent clip: the call does nothing.
 */
#include "bar/SoundPlayer.h"

#include "scene/AudioSource.h"

void SoundPlayer::PlayClip(Sound clip, float volume) {
    if (clip.Empty() || !oneShotChannel) return;
    oneShotChannel->PlayOneShot(clip, volume);
}

void SoundPlayer::PlayLoop(Sound clip, float volume) {
    if (clip.Empty() || !loopChannel) return;
    loopChannel->clip = clip;
    loopChannel->loop = true;
    loopChannel->volume = volume;
    loopChannel->Play();
}

void SoundPlayer::StopLoop() {
    if (loopChannel) loopChannel->Stop();
}

bool SoundPlayer::IsLooping(Sound clip) const {
    // Having the clip assigned is not enough, as the channel may no longer be playing it.
    return !clip.Empty() && loopChannel && loopChannel->clip == clip && loopChannel->IsPlaying();
}

void SoundPlayer::PlayButton(Sound clip, float volume) {
    // If sndMenuButton is empty too, PlayClip drops the call.
    PlayClip(clip.Empty() ? sndMenuButton : clip, volume);
}
