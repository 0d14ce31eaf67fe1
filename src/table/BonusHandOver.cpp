/*
 * Describes, per table, which bonus screens, music and sounds go with a slot state or a sound
 * number. For keeps the rows of the constant lists whose mask has the table's bit and copies the
 * clips out of Game01Audio; ForTurf writes its rows out from Game04Audio. The result is plain
 * data, searched through MusicFor, SoundFor and ChecksUnlisted.
 */
#include "table/BonusHandOver.h"

#include <algorithm>

#include "bar/Game01Audio.h"
#include "bar/Game04Audio.h"
#include "engine/SlotState.h"

namespace {
using Table = BonusHandOver::Table;

// Which of the Game01Audio tables a row belongs to.
enum : uint32_t {
    // Each table is one bit at the position of its enum value. For builds its own bit with the
    // same shift, so the two must stay alike.
    CLASSIC = 1u << static_cast<int>(Table::CLASSIC),
    AMAZON = 1u << static_cast<int>(Table::AMAZON),
    AMAZON_N = 1u << static_cast<int>(Table::AMAZON_ON_HALLOWEEN),
    HALLOWEEN = 1u << static_cast<int>(Table::HALLOWEEN),
    BOTH_AMAZON = AMAZON | AMAZON_N,
    MACHINES_WITH_BONUS = BOTH_AMAZON | HALLOWEEN,
    ALL = CLASSIC | MACHINES_WITH_BONUS,
};

using Clip = Sound Game01Audio::*;

using Holder = BonusHandOver::Holder;
using Id = BonusScreenId;
// A position in the list is a child index, not a bonus number: BONUS6 is absent, so BONUS7 sits at
// index 5.
const Holder kAmazonHolder = {
    BonusHandOver::Screen{SlotState::BONUS1, Id::G2B01}, BonusHandOver::Screen{SlotState::BONUS2, Id::G2B02},
    BonusHandOver::Screen{SlotState::BONUS3, Id::G2B03}, BonusHandOver::Screen{SlotState::BONUS4, Id::G2B04},
    BonusHandOver::Screen{SlotState::BONUS5, Id::G2B05}, BonusHandOver::Screen{SlotState::BONUS7, Id::G2B07},
};
const Holder kHalloweenHolder = {
    BonusHandOver::Screen{SlotState::BONUS1, Id::G3B01}, BonusHandOver::Screen{SlotState::BONUS2, Id::G3B02},
    BonusHandOver::Screen{SlotState::BONUS3, Id::G3B03}, BonusHandOver::Screen{SlotState::BONUS4, Id::G3B04},
    BonusHandOver::Screen{SlotState::BONUS5, Id::G3B05},
};
// Children 0 and 2..5 stay empty: the horse boxes are child 1 and the race child 6.
const Holder kTurfHolder = {
    std::nullopt,
    BonusHandOver::Screen{SlotState::BONUS3, Id::G4B02},
    std::nullopt,
    std::nullopt,
    std::nullopt,
    std::nullopt,
    BonusHandOver::Screen{SlotState::BONUS8, Id::G04B08},
};

// Clips are stored as pointers to members, so one constant row serves whichever Game01Audio object
// is handed to For. A null clip means the row has none.
struct MusicRow {
    SlotState state;
    Clip loop;
    float volume;
    Clip oneShot;
    uint32_t tables;
};
// A state should appear once per table, because MusicFor stops at the first match. BONUS3 shares
// its loop with BONUS2, and BONUS7 with BONUS5.
const MusicRow kMusic[] = {
    {SlotState::BONUS1, &Game01Audio::sndBn1Music, 0.1f, nullptr, ALL},
    {SlotState::BONUS2, &Game01Audio::sndBn2Music, 0.1f, nullptr, ALL},
    {SlotState::BONUS3, &Game01Audio::sndBn2Music, 0.1f, nullptr, ALL},
    {SlotState::BONUS4, &Game01Audio::sndBn4Music, 0.1f, nullptr, MACHINES_WITH_BONUS},
    {SlotState::BONUS5, &Game01Audio::sndBn5Music, 0.15f, nullptr, MACHINES_WITH_BONUS},
    {SlotState::BONUS6, &Game01Audio::sndBn6Music, 0.15f, &Game01Audio::sndBn6Hit2, HALLOWEEN},
    {SlotState::BONUS7, &Game01Audio::sndBn5Music, 0.15f, nullptr, BOTH_AMAZON},
};

// The pair of `bonus` and `sound` is the key that SoundFor looks up; the rest says what goes with
// it and for which tables.
struct SoundRowDef {
    int32_t bonus, sound;
    Clip oneShot;
    Clip loop;
    float loopVolume;
    bool check;
    uint32_t tables;
};
// The key must be unique within a table. Bonus 5, sound 100 is listed twice, but the masks do not
// overlap, so no table receives both rows.
const SoundRowDef kSounds[] = {
    {1, 0, &Game01Audio::sndBn1Move, nullptr, 0, true, ALL},
    {1, 1, &Game01Audio::sndBn1Win, nullptr, 0, true, ALL},
    {1, 2, &Game01Audio::sndBn1Lose, nullptr, 0, true, ALL},
    {2, 0, &Game01Audio::sndBn2Win, nullptr, 0, true, ALL},
    {2, 1, &Game01Audio::sndBn2Bonus, nullptr, 0, true, ALL},
    {2, 2, &Game01Audio::sndPay, nullptr, 0, true, ALL},
    {3, 0, &Game01Audio::sndBn3Win, nullptr, 0, true, ALL},
    {3, 2, &Game01Audio::sndPay, nullptr, 0, true, ALL},
    {4, 2, &Game01Audio::sndPay, nullptr, 0, true, MACHINES_WITH_BONUS},
    {4, 100, nullptr, &Game01Audio::sndBn4Music, 0.1f, false, AMAZON | HALLOWEEN},
    {5, 0, &Game01Audio::sndBn3Win, nullptr, 0, true, MACHINES_WITH_BONUS},
    {5, 2, &Game01Audio::sndPay, nullptr, 0, true, MACHINES_WITH_BONUS},
    {5, 100, nullptr, &Game01Audio::sndBn5Music, 0.15f, true, AMAZON | HALLOWEEN},
    // The Amazon screen on the Halloween machine only checks the loop here.
    {5, 100, nullptr, nullptr, 0, true, AMAZON_N},
    {6, 0, &Game01Audio::sndBn6Hit1, nullptr, 0, false, HALLOWEEN},
    {6, 2, &Game01Audio::sndBn6Hit2, nullptr, 0, true, HALLOWEEN},
    {7, 0, &Game01Audio::sndBn3Win, nullptr, 0, true, BOTH_AMAZON},
    {7, 2, &Game01Audio::sndPay, nullptr, 0, true, BOTH_AMAZON},
};

// Reading through a null member pointer is undefined, so a missing clip becomes an empty Sound
// here.
Sound Take(const Game01Audio& audio, Clip clip) {
    return clip ? audio.*clip : Sound{};
}
}  // namespace

// The pointer leads into the `music` vector: it lasts until that vector changes or this object
// goes. Null means the table has no music row for the state.
const BonusHandOver::Music* BonusHandOver::MusicFor(SlotState state) const {
    for (const Music& row : music)
        if (row.state == state) return &row;
    return nullptr;
}

// Both numbers must match. Null is the answer for an unlisted sound, and the pointer lasts only as
// long as the `sounds` vector is unchanged.
const BonusHandOver::SoundRow* BonusHandOver::SoundFor(int32_t bonus, int32_t sound) const {
    for (const SoundRow& row : sounds)
        if (row.bonus == bonus && row.sound == sound) return &row;
    return nullptr;
}

// Tells whether a bonus is in `checkUnlisted`. With the list set by For, bonus 5 gives true while
// 4 and 6 give false.
bool BonusHandOver::ChecksUnlisted(int32_t bonus) const {
    return std::find(checkUnlisted.begin(), checkUnlisted.end(), bonus) != checkUnlisted.end();
}

// For HALLOWEEN the BONUS6 music row is kept and BONUS7 dropped; for CLASSIC only the music of
// BONUS1 to BONUS3 remains.
BonusHandOver BonusHandOver::For(Table table, const Game01Audio& audio) {
    const uint32_t mine = 1u << static_cast<int>(table);
    BonusHandOver rows;
    rows.holder = HolderFor(table);
    for (const MusicRow& m : kMusic)
        if (m.tables & mine)
            rows.music.push_back({m.state, Take(audio, m.loop), m.volume, Take(audio, m.oneShot)});
    for (const SoundRowDef& d : kSounds) {
        if (!(d.tables & mine)) continue;
        SoundRow row{d.bonus, d.sound, {}, Take(audio, d.loop), d.loopVolume, d.check};
        // A row without a one-shot keeps an empty list rather than a list holding one empty Sound,
        // so its length tells the truth.
        if (d.oneShot) row.oneShots.push_back(audio.*d.oneShot);
        rows.sounds.push_back(std::move(row));
    }
    rows.checkUnlisted = {1, 2, 3, 5, 7};
    return rows;
}

// The clips come from another audio type, which the member pointers of the lists above cannot
// address, hence rows built by hand.
BonusHandOver BonusHandOver::ForTurf(const Game04Audio& audio) {
    BonusHandOver rows;
    rows.holder = TurfHolder();
    rows.music = {{SlotState::BONUS3, audio.sndBn2Music, 0.1f, {}}};
    // front() on an empty list is undefined, so an empty Sound takes its place; the row for bonus
    // 8, sound 4 exists either way.
    const Sound reelStop = audio.sndRolStop.empty() ? Sound{} : audio.sndRolStop.front();
    // Shorthand for a row with one-shots only: no loop, zero loop volume and `check` off.
    const auto once = [](int32_t bonus, int32_t sound, std::vector<Sound> clips) {
        return SoundRow{bonus, sound, std::move(clips), {}, 0.0f, false};
    };
    // Bonus 8, sound 0 carries two clips, the shot and then the race; the other rows have one
    // each.
    rows.sounds = {
        once(3, 0, {audio.sndBn2Open}),
        once(3, 1, {audio.sndBn2WinBig}),
        once(8, 0, {audio.sndBn1Shot, audio.sndBn1Race}),
        once(8, 1, {audio.sndBn1Picture}),
        once(8, 2, {audio.sndBn1Win}),
        once(8, 3, {audio.sndBn1Lose}),
        once(8, 4, {reelStop}),
    };
    rows.logState = true;
    return rows;
}

// Both Amazon variants use the same screens; they differ only in their music and sound rows. The
// classic table gets an empty holder.
BonusHandOver::Holder BonusHandOver::HolderFor(Table table) {
    switch (table) {
        case Table::AMAZON:
        case Table::AMAZON_ON_HALLOWEEN:
            return kAmazonHolder;
        case Table::HALLOWEEN:
            return kHalloweenHolder;
        case Table::CLASSIC:
            break;
    }
    return {};
}

BonusHandOver::Holder BonusHandOver::TurfHolder() {
    return kTurfHolder;
}
