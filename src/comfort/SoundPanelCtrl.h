#pragma once

#include <cstdint>

#include "comfort/PlayerSettings.h"
#include "scene/Behaviour.h"

class Node;
class SceneManager;
class SoundLevels;
class Text;

// The sound controls on every screen: a speaker button in the bottom-right corner (M) that mutes and
// unmutes, and a gear button (F2) that opens a small panel with the music and effects volumes. The
// settings are kept in the settings store (PlayerSettings) and applied to the game's SoundLevels.
// Lives on an overlay node that survives scene loads, under the ads.
class SoundPanelCtrl : public Behaviour {
  public:
    static constexpr int32_t VOLUME_STEP = 10;
    // Panel button ids for OnPanelClick.
    static constexpr int32_t MUSIC_DOWN = 0;
    static constexpr int32_t MUSIC_UP = 1;
    static constexpr int32_t EFFECTS_DOWN = 2;
    static constexpr int32_t EFFECTS_UP = 3;
    static constexpr int32_t MUTE = 4;
    static constexpr int32_t CLOSE = 5;

    // Builds the overlay under the manager's survivors; `levels` (may be null: the settings are kept
    // but nothing is heard differently) is where the levels go. The settings are read and applied at once.
    static SoundPanelCtrl& Install(SceneManager& manager, SoundLevels* levels);

    void OnSpeakerClick();
    void OnGearClick();
    void OnPanelClick(int32_t id);
    bool PanelOpen() const;
    const PlayerSettings& Settings() const { return settings_; }

    // Set by Install.
    SoundLevels* levels = nullptr;
    Node* speakerWaves = nullptr;
    Node* speakerCross = nullptr;
    Node* panel = nullptr;
    Text* txtMusic = nullptr;
    Text* txtEffects = nullptr;
    Text* txtMute = nullptr;

  private:
    // Writes the settings to the store, the levels and the screen.
    void Apply();
    void Refresh();

    PlayerSettings settings_;
};
