#pragma once

#include <cstdint>
#include <vector>

#include "scene/Sound.h"

class Game01Audio;
class Game04Audio;

// A table's rows of the bonus hand-over, as data: which child of the bonus holder fills which screen
// slot, what music a bonus state starts, and which clips answer the screens' sound requests. The
// shared table sequence (GetBonus, GoToBonus, OnBonusEnd, OnBonusSound) reads them; a table only
// hands over its rows.
struct BonusHandOver {
    // Screen slot (bonus state - 11) <- child index of the bonus holder.
    struct Screen {
        int32_t slot = 0;
        int32_t child = 0;
    };
    // A bonus state that opens its slot's screen, with the music started on the loop channel (absent:
    // none) and an optional one-shot played with it.
    struct Music {
        int32_t state = 0;
        Sound loop;
        float volume = 0.1f;
        Sound oneShot;
    };
    // The answer to a screen's request (bonus, sound): one-shots played in order at volume 1, or a
    // loop started; with `check`, the music stops once the machine has left the bonus's state.
    struct SoundRow {
        int32_t bonus = 0;
        int32_t sound = 0;
        std::vector<Sound> oneShots;
        Sound loop;
        float loopVolume = 0.0f;
        bool check = true;
    };

    std::vector<Screen> screens;
    std::vector<Music> music;
    std::vector<SoundRow> sounds;
    // Bonuses whose requests without a row still run the loop check.
    std::vector<int32_t> checkUnlisted;
    // Write "bonus state " + the state's name when a screen is opened.
    bool logState = false;

    const Music* MusicFor(int32_t state) const;
    const SoundRow* SoundFor(int32_t bonus, int32_t sound) const;
    bool ChecksUnlisted(int32_t bonus) const;

    // The tables that play the Game01Audio clips.
    enum class Table { CLASSIC, AMAZON, AMAZON_ON_HALLOWEEN, HALLOWEEN };
    static BonusHandOver For(Table table, const Game01Audio& audio);
    // The Turf table, with its own clips: no loop checks, no music but bonus 3's.
    static BonusHandOver ForTurf(const Game04Audio& audio);
};
