// Whole games on the box and reveal screens at 60 frames a second: the sound requests each screen
// sends must be answered by the clips its tables play for them, and every picked animation must
// reveal its values well before its screen closes.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "RevealRig.h"
#include "bar/Game01Audio.h"
#include "table/BonusHandOver.h"

namespace {

using Pair = std::pair<int32_t, int32_t>;
using Table = BonusHandOver::Table;

// What each request means to a player, as the clip a table should answer it with.
const std::map<Pair, std::string> kClipFor = {
    {{1, 0}, "sndBn1Move"},  {{1, 1}, "sndBn1Win"}, {{1, 2}, "sndBn1Lose"}, {{2, 0}, "sndBn2Win"},
    {{2, 1}, "sndBn2Bonus"}, {{2, 2}, "sndPay"},    {{3, 2}, "sndPay"},
};

// Gives each listed clip a distinct id from 1 up and its own field name, so a table's answer can
// be checked by name. sndBn3Win is named although kClipFor never expects it: a row playing it
// would then fail with a readable name.
Game01Audio NamedClips() {
    Game01Audio audio;
    int32_t id = 0;
    for (auto [field, name] : std::initializer_list<std::pair<Sound Game01Audio::*, const char*>>{
             {&Game01Audio::sndBn1Move, "sndBn1Move"},
             {&Game01Audio::sndBn1Win, "sndBn1Win"},
             {&Game01Audio::sndBn1Lose, "sndBn1Lose"},
             {&Game01Audio::sndBn2Win, "sndBn2Win"},
             {&Game01Audio::sndBn2Bonus, "sndBn2Bonus"},
             {&Game01Audio::sndBn3Win, "sndBn3Win"},
             {&Game01Audio::sndPay, "sndPay"}})
        audio.*field = Sound{++id, name};
    return audio;
}

// Looks up each sent pair in each table's rows. A pair must have an entry in kClipFor, because
// at() throws otherwise. An empty list passes, which is why the callers compare the sounds
// themselves too.
void ExpectTablesAnswer(const std::vector<Pair>& sent, std::initializer_list<Table> tables) {
    const Game01Audio audio = NamedClips();
    for (Table table : tables) {
        const BonusHandOver rows = BonusHandOver::For(table, audio);
        for (const Pair& pair : sent) {
            SCOPED_TRACE(std::to_string(static_cast<int>(table)) + ": (" + std::to_string(pair.first) + ", " +
                         std::to_string(pair.second) + ")");
            const BonusHandOver::SoundRow* row = rows.SoundFor(pair.first, pair.second);
            // These two checks are fatal because the line after them dereferences the row and
            // reads its first clip. A failure returns from the function, leaving the remaining
            // pairs and tables unchecked.
            ASSERT_NE(row, nullptr);
            ASSERT_EQ(row->oneShots.size(), 1u);
            EXPECT_EQ(row->oneShots[0].name, kClipFor.at(pair));
        }
    }
}

constexpr float kFrame = 1.0f / 60.0f;

TEST(BonusPickSounds, BoxScreensAskForTheMoveWinAndLoseClips) {
    for (bool amazon : {true, false}) {
        SCOPED_TRACE(amazon);
        auto play = [](BonusRig& rig) {
            ASSERT_TRUE(rig.Enter(1));
            // Boxes 0 and 1 hold prizes and box 2 is the end box (-1), so the third opening
            // finishes the game. The layout goes in after Enter, which needs its own hand, and
            // before the first opening.
            const std::array<int32_t, 12> boxes = {2, 5, -1, 20, 20, 50, 50, 100, 2, 5, 10, 10};
            std::copy(boxes.begin(), boxes.end(), rig.machine->GetData().bonusValuesRand.begin());
            rig.Show();
            for (int32_t id : {3, 2, 4, 4, 4}) {  // NEXT, PREVIOUS, then boxes 0, 1 and the end box 2
                ASSERT_TRUE(rig.PressBar(id));
                rig.driver.StepSeconds(0.3f, kFrame);
            }
            EXPECT_EQ(rig.sounds, (std::vector<Pair>{{1, 0}, {1, 0}, {1, 1}, {1, 1}, {1, 2}}));
            // With the 0.3 s already stepped after the last press, 3.3 s pass since the end box,
            // enough for the screen to close and report its end once.
            rig.driver.StepSeconds(3.0f, kFrame);
            EXPECT_EQ(rig.ends, 1);
        };
        // The two machine fields have different pointer types, so each branch builds its own rig
        // and shares only the generic steps.
        if (amazon) {
            BonusRig rig(BonusScreenId::G2B01, &DontDestroy::slotAmazon, REELHOUSE_ASSET_DIR);
            play(rig);
            ExpectTablesAnswer(rig.sounds, {Table::AMAZON, Table::AMAZON_ON_HALLOWEEN});
        } else {
            BonusRig rig(BonusScreenId::G3B01, &DontDestroy::slotHalloEX, REELHOUSE_ASSET_DIR);
            play(rig);
            ExpectTablesAnswer(rig.sounds, {Table::HALLOWEEN});
        }
    }
}

TEST(BonusPickSounds, RevealScreensAskForTheirClipsAndRevealWellBeforeTheyClose) {
    struct Case {
        BonusScreenId id;
        bool amazon;
        int32_t bonus;
        int32_t pick;  // kValues below: 1 holds 150, 2 the bonus mark
        // In order: the pick's own sound first, then the one that play waits for as the sign that
        // the values are revealed.
        std::vector<Pair> sounds;
        float endSeconds;
    };
    const Case cases[] = {
        {BonusScreenId::G2B02, true, 2, 1, {{2, 0}, {2, 2}}, 3.5f},
        {BonusScreenId::G2B02, true, 2, 2, {{2, 1}, {2, 2}}, 3.5f},
        {BonusScreenId::G2B03, true, 3, 0, {{2, 0}, {3, 2}}, 3.9f},
        {BonusScreenId::G3B02, false, 2, 1, {{2, 0}, {2, 2}}, 3.5f},
        {BonusScreenId::G3B02, false, 2, 2, {{2, 1}, {2, 2}}, 3.5f},
        {BonusScreenId::G3B03, false, 3, 4, {{2, 0}, {3, 2}}, 3.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.id)) + " pick " + std::to_string(c.pick));
        auto play = [&c](RevealRig& rig) {
            ASSERT_TRUE(c.bonus == 2 ? rig.EnterBonus2({75, 150, -1, 50, 100})
                                     : rig.EnterBonus3({150, 200, 250, 500, 1000}));
            rig.Show();
            ASSERT_TRUE(rig.PressBar(c.pick));
            // Frames are counted from the press. With endSeconds at 3.5 the last sound must come
            // before 2.5 s, so in fewer than 150 frames; at 3.9 it is fewer than 174.
            const int32_t frames = rig.StepUntilSound(c.sounds.back(), kFrame);
            ASSERT_GT(frames, 0);
            // A second to spare at least, so the player reads the values before the screen goes.
            EXPECT_LT(static_cast<float>(frames) * kFrame, c.endSeconds - 1.0f) << frames << " frames";
            // Steps the whole closing time on top of the frames already run, so the screen must
            // have closed by then. Comparing the full list afterwards also catches an extra sound
            // sent after the reveal.
            rig.driver.StepSeconds(c.endSeconds, kFrame);
            EXPECT_EQ(rig.ends, 1);
            EXPECT_EQ(rig.sounds, c.sounds);
        };
        if (c.amazon) {
            RevealRig rig(c.id, &DontDestroy::slotAmazon, c.bonus);
            play(rig);
            ExpectTablesAnswer(rig.sounds, {Table::AMAZON, Table::AMAZON_ON_HALLOWEEN});
        } else {
            RevealRig rig(c.id, &DontDestroy::slotHalloEX, c.bonus);
            play(rig);
            ExpectTablesAnswer(rig.sounds, {Table::HALLOWEEN});
        }
    }
}

}  // namespace
