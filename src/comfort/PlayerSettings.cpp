/*
 * Moves the comfort settings between the store, this plain struct and the sound levels. Volumes
 * are clamped both on reading and on writing, so a stored 250 loads as 100 and -5 as 0.
 */
#include "comfort/PlayerSettings.h"

#include <algorithm>

#include "platform/SettingsStore.h"
#include "scene/SoundLevels.h"

PlayerSettings PlayerSettings::Load(const SettingsStore& s) {
    PlayerSettings p;
    p.muted = s.GetInt(KEY_MUTE, 0) != 0;
    p.musicVolume = std::clamp(s.GetInt(KEY_MUSIC, 100), 0, 100);
    p.effectsVolume = std::clamp(s.GetInt(KEY_EFFECTS, 100), 0, 100);
    p.quickSpin = s.GetInt(KEY_QUICK_SPIN, 0) != 0;
    return p;
}

PlayerSettings PlayerSettings::Current() {
    return store ? Load(*store) : PlayerSettings{};
}

void PlayerSettings::Save(SettingsStore& s) const {
    // Declared first so that its scope spans all four writes.
    SettingsTransaction transaction(s);
    s.SetInt(KEY_MUTE, muted ? 1 : 0);
    s.SetInt(KEY_MUSIC, std::clamp(musicVolume, 0, 100));
    s.SetInt(KEY_EFFECTS, std::clamp(effectsVolume, 0, 100));
    s.SetInt(KEY_QUICK_SPIN, quickSpin ? 1 : 0);
}

void PlayerSettings::SaveCurrent() const {
    if (store) Save(*store);
}

void PlayerSettings::ApplyTo(SoundLevels& levels) const {
    // Mute is passed separately, so the volumes keep their values while muted; 50 percent becomes
    // 0.5.
    levels.SetMuted(muted);
    levels.SetMusicVolume(static_cast<float>(musicVolume) / 100.0f);
    levels.SetEffectsVolume(static_cast<float>(effectsVolume) / 100.0f);
}
