#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "bonus/BonusScenes.h"
#include "engine/SlotState.h"
#include "scene/Sound.h"

class Game01Audio;
class Game04Audio;

// A table's rows of the bonus hand-over, as data: which screen each child of the bonus holder carries
// and which bonus state opens it, what music a screen starts when it opens, and which clips answer the
// screens' sound requests. The shared table sequence (GetBonus, GoToBonus, OnBonusEnd, OnBonusSound)
// reads them; a table only hands over its rows.
struct BonusHandOver {
    // A child of the bonus holder: the screen built on it and the bonus state that opens it.
    struct Screen {
        SlotState state = SlotState::BONUS1;
        BonusScreenId id = BonusScreenId::G2B01;
    };
    // The bonus holder's children in order (nullopt: an empty child that no state opens). The one place
    // where a screen, its holder child and its bonus state meet: the table's scene builds the holder from
    // it and the table registers the screens from it.
    using Holder = std::vector<std::optional<Screen>>;
    // The music a state's screen starts as it opens: the loop (empty: the loop channel is left as it is)
    // and a one-shot played with it (empty: none). A state opens its screen whether or not it has a row.
    struct Music {
        SlotState state = SlotState::BONUS1;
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

    Holder holder;
    std::vector<Music> music;
    std::vector<SoundRow> sounds;
    // Bonuses whose requests without a row still run the loop check.
    std::vector<int32_t> checkUnlisted;
    // Write "bonus state " + the state's name when a screen is opened.
    bool logState = false;

    const Music* MusicFor(SlotState state) const;
    const SoundRow* SoundFor(int32_t bonus, int32_t sound) const;
    bool ChecksUnlisted(int32_t bonus) const;

    // The tables that play the Game01Audio clips.
    enum class Table { CLASSIC, AMAZON, AMAZON_ON_HALLOWEEN, HALLOWEEN };
    static BonusHandOver For(Table table, const Game01Audio& audio);
    // The Turf table, with its own clips: no loop checks, no music but bonus 3's.
    static BonusHandOver ForTurf(const Game04Audio& audio);
    // The bonus holders of those tables (the classic machine's is empty; the Amazon screen carries the
    // same screens on either machine).
    static Holder HolderFor(Table table);
    static Holder TurfHolder();
};
