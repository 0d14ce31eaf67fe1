#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "scene/AssetFolder.h"
#include "scene/DrawItem.h"
#include "scene/FakeFrameClock.h"
#include "scene/HeadlessTextures.h"
#include "scene/Key.h"
#include "scene/RecordingAudioOut.h"
#include "scene/SceneManager.h"
#include "scene/SoundBank.h"
#include "scene/SpriteStore.h"

// Runs scenes without a window, for tests: a fake clock, headless textures, a recording audio output
// and a scene manager wired together. Step frames of a chosen length, press buttons by node.
class SceneDriver {
  public:
    SceneDriver();

    SceneManager& Manager() { return manager_; }
    SpriteStore& Sprites() { return sprites_; }
    SoundBank& Sounds() { return sounds_; }
    RecordingAudioOut& Audio() { return audio_; }
    FakeFrameClock& Clock() { return clock_; }
    // Root of the scene now loaded.
    Node& Root() { return manager_.SceneRoot(); }

    // Indexes an asset folder into the sprite store and the sound bank.
    void UseAssets(const AssetFolder& folder);
    // Loads scene `name` at once (its builder runs; Start comes with the first Step).
    void Load(std::string_view name);
    // Runs `frames` frames of `dt` seconds each.
    void Step(int32_t frames = 1, float dt = 1.0f / 60.0f);
    // Runs frames of `dt` seconds until at least `seconds` have passed; returns the frames run.
    int32_t StepSeconds(float seconds, float dt = 1.0f / 60.0f);
    // Presses the Button on `node` at once, as a click would; false when it has none or it may not be
    // pressed (inactive, not interactable).
    bool Press(Node& node);
    // Presses the button at `path` under the scene root; false when there is no such node.
    bool Press(std::string_view path);
    // Clicks at a work-area point; delivered at the start of the next Step.
    void Click(Vec2 point);
    // Presses a key; delivered at the start of the next Step.
    void PressKey(Key key);
    // What would be painted now.
    std::vector<DrawItem> Draw() const;

  private:
    FakeFrameClock clock_;
    HeadlessTextures textures_;
    RecordingAudioOut audio_;
    SpriteStore sprites_;
    SoundBank sounds_;
    SceneManager manager_;
};
