#pragma once

#include <cstdint>

class SettingsStore;
class SoundLevels;

// The player's comfort settings, kept in the settings store next to the wallet: mute, the music and
// effects volumes (percent) and quick spin. Values out of range read as the nearest valid one.
struct PlayerSettings {
    static constexpr const char* KEY_MUTE = "OPTMUTE";
    static constexpr const char* KEY_MUSIC = "OPTMUSIC";
    static constexpr const char* KEY_EFFECTS = "OPTEFFECTS";
    static constexpr const char* KEY_QUICK_SPIN = "OPTQUICKSPIN";

    bool muted = false;
    int32_t musicVolume = 100;
    int32_t effectsVolume = 100;
    bool quickSpin = false;

    // The game's store (set by main before the first scene); none in tests that do not set it.
    static inline SettingsStore* store = nullptr;

    static PlayerSettings Load(const SettingsStore& store);
    // What `store` holds, or the defaults when there is none.
    static PlayerSettings Current();
    void Save(SettingsStore& store) const;
    // Saves into `store` when there is one.
    void SaveCurrent() const;
    void ApplyTo(SoundLevels& levels) const;
};
