#pragma once

#include <cstdint>

#include "scene/Component.h"
#include "scene/Sound.h"

class AudioOut;

// A sound channel on a node: one clip at a time (`clip`, `volume`, `loop`, Play/Stop) plus one-shots that
// overlap freely. A sound player component holds one source for one-shots and one for its loop.
// Silent while the node is detached; stops when destroyed.
class AudioSource : public Component {
  public:
    AudioSource();
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    // Plays `sound` once at `volume` (0..1), overlapping earlier one-shots. Empty clips are skipped.
    void PlayOneShot(Sound sound, float volume = 1.0f);
    // Starts `clip` at `volume`, looping when `loop` is set, replacing what this source played.
    void Play();
    // Silences this source (one-shots already started play on).
    void Stop();
    bool IsPlaying() const;
    int32_t SourceId() const { return id_; }

    Sound clip;
    float volume = 1.0f;
    bool loop = false;

  private:
    AudioOut* Out();
    int32_t id_;
    AudioOut* out_ = nullptr;
};
