#pragma once

#include "scene/Component.h"
#include "scene/Sound.h"

class AudioSource;
class SoundBank;

// What every machine screen's sound player does: one channel for overlapping one-shots and one for a
// single looping sound. Absent clips are skipped. Game01Audio and Game04Audio add their clip lists.
class SoundPlayer : public Component {
  public:
    // Plays `clip` once at `volume`, over whatever already plays; nothing for an absent clip.
    void PlayClip(Sound clip, float volume = 1.0f);
    // Loops `clip` at `volume` on the loop channel, replacing its sound; an absent clip leaves the
    // running loop alone.
    void PlayLoop(Sound clip, float volume = 1.0f);
    void StopLoop();
    // True while `clip` plays on the loop channel.
    bool IsLooping(Sound clip) const;
    // A button sound: `clip`, or sndMenuButton when `clip` is absent.
    void PlayButton(Sound clip = Sound{}, float volume = 1.0f);

    // The two channels, set in the scene.
    AudioSource* oneShotChannel = nullptr;
    AudioSource* loopChannel = nullptr;
    Sound sndMenuButton;

  protected:
    SoundPlayer() = default;
    SoundPlayer(const SoundPlayer&) = default;
};
