#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "BonusRig.h"
#include "bonus/BonusG04B08.h"
#include "bonus/BonusG4B02Ctrl.h"
#include "bonus/TurfBonusScenes.h"
#include "machines/SlotTurfe.h"
#include "platform/Log.h"
#include "platform/ScriptedRandom.h"
#include "scene/AssetFixture.h"
#include "scene/Image.h"

namespace {

using Pair = std::pair<int32_t, int32_t>;

// The Turf bonus sheets with the slice counts the game paints: eleven gallop pictures per horse, four
// waiting and fifteen opening pictures per box.
struct TurfSheets {
    AssetFixture assets;
    TurfSheets() {
        for (int32_t k = 1; k <= 5; ++k) {
            const std::string n = std::to_string(k);
            Sheet("cavalo" + n, BonusG04B08::GALLOP_PICTURES);
            Sheet("b2Wait_" + n, 4);
            Sheet("b2Open_" + n, BonusG4B02Ctrl::OPEN_PICTURES);
        }
    }
    void Sheet(const std::string& name, int32_t slices) {
        std::vector<PixelRect> rects;
        for (int32_t s = 0; s < slices; ++s)
            rects.push_back({s * 4, 0, 4, 4});
        assets.Sheet(name, slices * 4, 4, rects);
    }
};

bool Near(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f;
}

bool Has(const std::vector<Pair>& sounds, Pair pair) {
    return std::find(sounds.begin(), sounds.end(), pair) != sounds.end();
}

// The draws that make Bonus08Pick give place `place` in race `race` (0 = first): the first race is
// lost only after three losing draws, the fifth won only after two winning ones.
std::vector<int32_t> PlaceDraws(int32_t race, int32_t place) {
    if (race == 0 && place >= 3) return {place, place, place};
    if (race == 4 && place <= 2) return {place, place};
    return {place};
}

struct RaceRig : TurfSheets, BonusRig {
    RaceRig() : BonusRig(BonusScreenId::G04B08, &DontDestroy::slotTurfe, assets.Dir().string()) {}
    BonusG04B08& race() { return *static_cast<BonusG04B08*>(screen); }
    const SlotData& data() { return machine->GetData(); }
    uint32_t bonusPrize() { return machine->GetResult().bonusPrize; }
    std::string Prizes() {
        std::string all;
        for (int32_t p = 0; p < 5; ++p)
            all += race().PrizeListText(p)->text + (p < 4 ? " " : "");
        return all;
    }
    Node& Horse(int32_t i) { return race().HorseImage(i)->GetNode(); }
    // Steps 1/60 s frames until horse i has crossed the line (false when it never does).
    bool RunUntilFinished(int32_t i) {
        for (int32_t f = 0; f < 5000 && !race().Finished(i); ++f)
            driver.Step();
        return race().Finished(i);
    }
    // Steps until the race is back at its start (next race) or the screen has closed.
    void RunToEnd() {
        for (int32_t f = 0; f < 5000 && Shown() && race().Position() >= 0.0f; ++f)
            driver.Step();
    }
};

struct BoxRig : TurfSheets, BonusRig {
    BoxRig() : BonusRig(BonusScreenId::G4B02, &DontDestroy::slotTurfe, assets.Dir().string()) {}
    BonusG4B02Ctrl& boxes() { return *static_cast<BonusG4B02Ctrl*>(screen); }
    const SlotData& data() { return machine->GetData(); }
    bool LabelShown(Text* label) { return label->GetNode().ActiveSelf(); }
};

TEST(TurfRace, AWonRaceShowsItsPrizeAndClearsForTheNextRace) {
    RaceRig rig;
    ASSERT_TRUE(rig.Enter(8));
    ASSERT_EQ(rig.machine->GetResult().bonusMultiplier, 1);
    ASSERT_EQ(rig.data().bet, 1);
    rig.Show();
    BonusG04B08& race = rig.race();
    EXPECT_EQ(rig.Prizes(), "100 50 25 10 5");
    EXPECT_EQ(race.PrizeText()->text, "");
    EXPECT_EQ(race.HorseLabelText(3)->text, "HORSE 4");
    EXPECT_EQ(rig.BarLabel(3), "HORSE\n4");
    EXPECT_TRUE(rig.BarEnabled(3));
    EXPECT_TRUE(race.instructions->ActiveSelf());
    EXPECT_FALSE(race.nextPick->ActiveSelf());
    EXPECT_FALSE(race.flash->ActiveSelf());
    EXPECT_TRUE(Near(race.selection->localPosition, {2000.0f, 1000.0f}));
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(rig.Horse(i).localPosition.x, BonusG04B08::START_X);
        EXPECT_EQ(race.HorseImage(i)->sprite.slice, 0);
    }

    // Horse 4 (ETERNAL LOVE) placed second by the engine.
    ScriptedRandom script(rig.random);
    for (int32_t draw : PlaceDraws(0, 1))
        script.Push(draw);
    LogCapture log;
    ASSERT_TRUE(rig.PressBar(3));
    EXPECT_TRUE(log.Contains("id 3"));
    EXPECT_TRUE(log.Contains("Click"));
    EXPECT_EQ(race.FinishOf(3), 1);
    EXPECT_EQ(rig.bonusPrize(), 50u);
    EXPECT_FALSE(rig.BarEnabled(0));  // a second press cannot reach the engine during the race
    EXPECT_FALSE(rig.PressBar(1));
    EXPECT_FALSE(race.instructions->ActiveSelf());
    EXPECT_EQ(rig.sounds, (std::vector<Pair>{{8, 0}}));
    EXPECT_TRUE(Near(race.selection->localPosition, {2000.0f, 1000.0f}));  // until the first frame

    ASSERT_TRUE(rig.RunUntilFinished(3));
    EXPECT_EQ(race.NameListText(1)->text, "ETERNAL LOVE");
    EXPECT_EQ(race.NameListText(1)->color, (Color{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(race.PrizeText()->text, "50");
    EXPECT_TRUE(Has(rig.sounds, {8, 2}));

    rig.sounds.clear();
    rig.RunToEnd();
    ASSERT_TRUE(rig.Shown());
    EXPECT_EQ(rig.ends, 0);
    EXPECT_EQ(rig.Prizes(), "120 60 30 10 5");  // the second race's table
    EXPECT_EQ(race.PrizeText()->text, "50");
    EXPECT_EQ(rig.sounds, (std::vector<Pair>{{8, 4}}));
    EXPECT_FALSE(race.instructions->ActiveSelf());
    EXPECT_TRUE(race.nextPick->ActiveSelf()) << "the player is asked to pick again";
    EXPECT_TRUE(rig.BarEnabled(0));
    for (int32_t p = 0; p < 5; ++p) {
        EXPECT_EQ(race.NameListText(p)->text, "");
        EXPECT_EQ(race.NameListText(p)->color, (Color{1.0f, 0.92156863f, 0.015686275f, 1.0f}));
    }

    // The second race is lost (fourth place): the display adds the last prize to the earlier total.
    for (int32_t draw : PlaceDraws(1, 3))
        script.Push(draw);
    ASSERT_TRUE(rig.PressBar(0));
    EXPECT_FALSE(race.nextPick->ActiveSelf());
    ASSERT_TRUE(rig.RunUntilFinished(0));
    EXPECT_EQ(race.PrizeText()->text, "50+10");
    EXPECT_EQ(race.NameListText(3)->text, "XOTE");
    EXPECT_EQ(race.NameListText(3)->color, (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(Has(rig.sounds, {8, 3}));
    rig.RunToEnd();
    EXPECT_FALSE(rig.Shown());
    EXPECT_EQ(rig.ends, 1);
    EXPECT_EQ(rig.data().state, SlotState::BET);
    EXPECT_EQ(rig.bonusPrize(), 60u);
}

// Over many bonus games with scripted places and random picks, seeds and frame lengths: the player's
// horse gets the engine's place, the horses cross the line in place order, only the winner's
// crossing freezes the race (0.2 s, with the flash), the marker rides 50 below the player's horse,
// and every race ends just past 1850 when another race follows, else just past 2000 with the screen
// closed.
TEST(TurfRace, HorsesCrossInPlaceOrderAndRacesEndWhereTheStateSays) {
    RaceRig rig;
    Random test(2024);
    int32_t races = 0, lastRaces = 0;
    for (int32_t game = 0; game < 12; ++game) {
        ASSERT_TRUE(rig.Enter(8));
        rig.Show();
        BonusG04B08& race = rig.race();
        rig.random.Seed(1000u + static_cast<uint64_t>(game));
        ScriptedRandom script(rig.random);
        for (int32_t n = 0; rig.data().state == SlotState::BONUS8; ++n) {
            ASSERT_LE(n, 5);
            const int32_t place = n == 5 ? 3 + test.Range(0, 2) : test.Range(0, 5);
            const int32_t horse = test.Range(0, 5);
            for (int32_t draw : PlaceDraws(n, place))
                script.Push(draw);
            ASSERT_TRUE(rig.PressBar(horse));
            ASSERT_EQ(rig.data().bonusValues[0], place);
            const float distance = rig.data().state == SlotState::BONUS8 ? BonusG04B08::DISTANCE_NEXT_RACE
                                                                         : BonusG04B08::DISTANCE_LAST_RACE;
            ASSERT_FLOAT_EQ(race.RaceDistance(), distance);
            std::array<int32_t, 5> byPlace{};
            for (int32_t i = 0; i < 5; ++i)
                byPlace[static_cast<std::size_t>(race.FinishOf(i))] = i + 1;  // a permutation of places
            ASSERT_EQ(std::count(byPlace.begin(), byPlace.end(), 0), 0);
            ASSERT_EQ(race.FinishOf(horse), place);

            const float dt = test.RangeFloat(0.008f, 0.1f);
            std::vector<int32_t> crossed;  // horses in the order they crossed
            float frozen = 0.0f, last = race.Position(), before = last;
            bool winnerIn = false;
            for (int32_t f = 0; f < 20000 && rig.Shown() && race.Position() >= 0.0f; ++f) {
                before = last;
                rig.driver.Step(1, dt);
                last = race.Position();
                for (int32_t i = 0; i < 5; ++i)
                    if (race.Finished(i) && std::find(crossed.begin(), crossed.end(), i) == crossed.end())
                        crossed.push_back(i);
                if (last < 0.0f || !rig.Shown()) break;
                if (last == before) {
                    frozen += dt;
                    // Standing still happens only right after the winner's crossing, with the flash on.
                    ASSERT_EQ(crossed.size(), 1u);
                    ASSERT_TRUE(race.flash->ActiveSelf() || frozen >= BonusG04B08::FLASH_SECONDS - 1e-4f);
                } else if (winnerIn) {
                    ASSERT_FALSE(race.flash->ActiveSelf());
                }
                if (!crossed.empty()) winnerIn = true;
                if (!race.Finished(horse)) {
                    const Node& mine = rig.Horse(horse);
                    ASSERT_NEAR(race.selection->localPosition.x, mine.localPosition.x + 3.0f, 0.01f);
                    ASSERT_NEAR(race.selection->localPosition.y, mine.localPosition.y - 50.0f, 0.01f);
                }
            }
            ASSERT_EQ(crossed.size(), 5u);
            for (int32_t k = 0; k < 5; ++k)
                ASSERT_EQ(race.FinishOf(crossed[static_cast<std::size_t>(k)]), k) << "crossing " << k;
            EXPECT_NEAR(frozen, BonusG04B08::FLASH_SECONDS, dt + 1e-4f);
            // The last frame ran past the distance; the one before had not reached it.
            ASSERT_LE(before, distance);
            ASSERT_GT(before + BonusG04B08::RACE_SPEED * dt, distance);
            ++races;
            if (distance == BonusG04B08::DISTANCE_LAST_RACE) {
                ++lastRaces;
                ASSERT_FALSE(rig.Shown());
                ASSERT_EQ(rig.data().state, SlotState::BET);
            } else {
                ASSERT_TRUE(rig.Shown());
                ASSERT_TRUE(rig.BarEnabled(horse));
            }
        }
    }
    EXPECT_EQ(lastRaces, 12);
    EXPECT_GT(races, 24);
}

// Where a node lands in the work area, and in which order the screen draws its nodes.
struct Area {
    float left, bottom, right, top;
    bool Holds(const Area& b) const {
        return b.left >= left && b.right <= right && b.bottom >= bottom && b.top <= top;
    }
    bool Overlaps(const Area& b) const {
        return left < b.right && b.left < right && bottom < b.top && b.bottom < top;
    }
};
Area AreaOf(const Node& node) {
    const Transform2D t = node.WorldTransform();
    const float w = node.size.x * std::abs(t.scale.x) / 2.0f, h = node.size.y * std::abs(t.scale.y) / 2.0f;
    return {t.position.x - w, t.position.y - h, t.position.x + w, t.position.y + h};
}
void DrawOrder(const Node& node, std::vector<const Node*>& order) {
    order.push_back(&node);
    for (int32_t i = 0; i < node.ChildCount(); ++i)
        DrawOrder(node.Child(i), order);
}

TEST(TurfRace, FinishedHorsesGallopOnBehindTheRunOutThatCarriesTheLabels) {
    RaceRig rig;
    ASSERT_TRUE(rig.Enter(8));
    rig.Show();
    BonusG04B08& race = rig.race();
    const Node* runOut = race.GetNode().Find("runOut");
    ASSERT_NE(runOut, nullptr);
    std::vector<const Node*> order;
    DrawOrder(race.GetNode(), order);
    const auto drawn = [&](const Node& n) {
        return std::find(order.begin(), order.end(), &n) - order.begin();
    };
    const Node& labels = race.holder->Child(3);
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(AreaOf(*runOut).Holds(AreaOf(labels.Child(i)))) << "label " << i;
        EXPECT_GT(drawn(labels.Child(i)), drawn(*runOut)) << "label " << i;
        EXPECT_GT(drawn(*runOut), drawn(rig.Horse(i))) << "horse " << i;
    }
    // And the horses do run on into the labels' lanes past the finish.
    ASSERT_TRUE(rig.PressBar(0));
    bool underLabels = false;
    for (int32_t f = 0; f < 5000 && rig.Shown() && race.Position() >= 0.0f && !underLabels; ++f) {
        rig.driver.Step();
        for (int32_t i = 0; i < 5; ++i)
            underLabels = underLabels || AreaOf(rig.Horse(i)).Overlaps(AreaOf(labels.Child(i)));
    }
    EXPECT_TRUE(underLabels);
}

TEST(TurfRace, TheHorsesGallopOutOfStepAtTheirPlacesSpeed) {
    RaceRig rig;
    ASSERT_TRUE(rig.Enter(8));
    rig.Show();
    BonusG04B08& race = rig.race();
    ScriptedRandom script(rig.random);
    script.Push(0);                               // the player's horse wins
    script.Push({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});  // shuffle: exchanges with horse 0 only
    ASSERT_TRUE(rig.PressBar(1));
    // Two passes of "exchange j with 0" leave 3, 4, 0, 1, 2; then horse 1 takes place 0 from horse 2.
    const std::array<int32_t, 5> expected = {3, 0, 4, 1, 2};
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(race.FinishOf(i), expected[static_cast<std::size_t>(i)]);

    race.DrawHorses(600.0f);  // two segments done, 100 units into the third
    const std::array<float, 5> first = {1.0f, 1.0f, 1.1f, 1.1f, 1.15f};
    const std::array<float, 5> fifth = {1.02f, 1.0f, 0.88f, 0.81f, 0.8f};
    EXPECT_NEAR(rig.Horse(1).localPosition.x, 250.0f * (first[0] + first[1]) + 100.0f * first[2] - 770.0f,
                0.01f);
    EXPECT_NEAR(rig.Horse(2).localPosition.x, 250.0f * (fifth[0] + fifth[1]) + 100.0f * fifth[2] - 770.0f,
                0.01f);
    // Picture (3i + 150) mod 11 for horse i at position 600.
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(race.HorseImage(i)->sprite.slice, (3 * i + 150) % 11);
    // Lanes stay where the scene put them.
    EXPECT_FLOAT_EQ(rig.Horse(0).localPosition.y, rig.Horse(1).localPosition.y + TurfBonusScenes::LANE_STEP);
}

TEST(TurfBoxes, ThePickedBoxOpensAndEveryValueIsRevealed) {
    BoxRig rig;
    ASSERT_TRUE(rig.Enter(3));
    ASSERT_EQ(rig.machine->GetResult().bonusMultiplier, 1);
    rig.Show();
    BonusG4B02Ctrl& boxes = rig.boxes();
    EXPECT_EQ(rig.BarLabel(0), "HORSE\n1");
    EXPECT_FLOAT_EQ(rig.bar->btLabels[0]->GetNode().localScale.x, 0.79f);
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(boxes.BoxImage(i)->sprite.name, "b2Wait_" + std::to_string(i + 1));
        EXPECT_EQ(boxes.BoxImage(i)->sprite.slice, 0);
        EXPECT_FALSE(rig.LabelShown(boxes.PrizeLabel(i)));
        EXPECT_FALSE(rig.LabelShown(boxes.PrizeOffLabel(i)));
    }

    const uint32_t before = rig.machine->GetCredit();
    ASSERT_TRUE(rig.PressBar(2));
    EXPECT_FALSE(rig.BarEnabled(2));
    EXPECT_EQ(rig.data().state, SlotState::BET);
    const int32_t won = rig.data().bonusValues[2];
    EXPECT_EQ(rig.machine->GetCredit(), before + static_cast<uint32_t>(won));

    // Frames of 1/1024 s: each wait overshoots by less than a millisecond.
    constexpr float dt = 1.0f / 1024.0f;
    std::vector<int32_t> pictures;
    float closedAt = -1.0f, revealedAt = -1.0f, soundAt = -1.0f;
    for (int32_t f = 1; f <= 6000 && closedAt < 0.0f; ++f) {
        rig.driver.Step(1, dt);
        const float t = static_cast<float>(f) * dt;
        const Sprite& shown = boxes.BoxImage(2)->sprite;
        if (shown.name == "b2Open_3" && (pictures.empty() || pictures.back() != shown.slice))
            pictures.push_back(shown.slice);
        if (soundAt < 0.0f && Has(rig.sounds, {3, 0})) soundAt = t;
        if (revealedAt < 0.0f && rig.LabelShown(boxes.PrizeLabel(2))) revealedAt = t;
        if (!rig.Shown()) closedAt = t;
    }
    std::vector<int32_t> all(BonusG4B02Ctrl::OPEN_PICTURES);
    for (int32_t k = 0; k < BonusG4B02Ctrl::OPEN_PICTURES; ++k)
        all[static_cast<std::size_t>(k)] = k;
    EXPECT_EQ(pictures, all);
    EXPECT_NEAR(soundAt, 0.2f, 0.01f);  // with picture 5
    EXPECT_NEAR(revealedAt, 0.6f, 0.02f);
    EXPECT_GE(closedAt, 3.8f);
    EXPECT_LE(closedAt, 3.85f);
    EXPECT_EQ(rig.sounds, (std::vector<Pair>{{3, 0}, {3, 1}}));
    EXPECT_EQ(rig.ends, 1);
    EXPECT_FLOAT_EQ(rig.bar->btLabels[0]->GetNode().localScale.x, 1.0f);

    std::vector<int32_t> values;
    for (int32_t j = 0; j < 5; ++j) {
        const std::string value = std::to_string(rig.data().bonusValues[static_cast<std::size_t>(j)]);
        values.push_back(rig.data().bonusValues[static_cast<std::size_t>(j)]);
        EXPECT_EQ(rig.LabelShown(boxes.PrizeLabel(j)), j == 2);
        EXPECT_EQ(rig.LabelShown(boxes.PrizeOffLabel(j)), j != 2);
        EXPECT_EQ((j == 2 ? boxes.PrizeLabel(j) : boxes.PrizeOffLabel(j))->text, value);
    }
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<int32_t>{10, 50, 100, 200, 500}));
}

// A pick the engine refuses (here: the machine is not in the screen's bonus) runs nothing and closes
// the screen, so that the table decides again from the machine's state.
TEST(TurfBonus, ARefusedPickClosesTheScreen) {
    struct Case {
        BonusScreenId id;
        float closesAfter;
    };
    for (const Case& c : {Case{BonusScreenId::G04B08, BonusG04B08::REFUSED_CLOSE_SECONDS},
                          Case{BonusScreenId::G4B02, BonusG4B02Ctrl::REFUSED_CLOSE_SECONDS}}) {
        TurfSheets sheets;
        BonusRig rig(c.id, &DontDestroy::slotTurfe, sheets.assets.Dir().string());
        rig.Show();
        const uint32_t before = rig.machine->GetCredit();
        ASSERT_TRUE(rig.PressBar(1));
        EXPECT_FALSE(rig.BarEnabled(1));
        EXPECT_FALSE(rig.PressBar(2));
        rig.driver.StepSeconds(c.closesAfter - 0.1f);
        EXPECT_TRUE(rig.Shown());
        rig.driver.StepSeconds(0.2f);
        EXPECT_FALSE(rig.Shown());
        EXPECT_EQ(rig.ends, 1);
        EXPECT_TRUE(rig.sounds.empty());
        EXPECT_EQ(rig.machine->GetCredit(), before);
        EXPECT_EQ(rig.machine->GetData().state, SlotState::BET);
        EXPECT_TRUE(rig.bar->btExit->interactable);
    }
}

TEST(TurfBonus, OnlyBarIdsZeroToFourPick) {
    RaceRig rig;
    ASSERT_TRUE(rig.Enter(8));
    rig.Show();
    LogCapture log;
    for (int32_t id : {-1, 5, 9999})
        rig.race().OnButtonClick(id);
    EXPECT_TRUE(log.Contains("id 9999"));
    EXPECT_FALSE(log.Contains("Click"));
    EXPECT_EQ(rig.data().state, SlotState::BONUS8);
    EXPECT_TRUE(rig.BarEnabled(0));
}

// Both screens built with the game's painted assets: every picture the scenes ask for exists, and
// once shown every horse and box has its picture.
TEST(TurfBonus, TheScenesFindEveryPictureTheyNeed) {
    for (BonusScreenId id : {BonusScreenId::G04B08, BonusScreenId::G4B02}) {
        BonusRig rig(id, &DontDestroy::slotTurfe, REELHOUSE_ASSET_DIR);
        ASSERT_TRUE(rig.Enter(id == BonusScreenId::G04B08 ? 8 : 3));
        rig.Show();
        std::vector<std::string> missing;
        int32_t pictures = 0;
        std::function<void(const Node&)> visit = [&](const Node& node) {
            if (const Image* image = node.GetComponent<Image>(); image && !image->solid) {
                ++pictures;
                if (image->sprite.Empty()) missing.push_back(node.Name());
            }
            for (int32_t c = 0; c < node.ChildCount(); ++c)
                visit(node.Child(c));
        };
        visit(rig.screen->GetNode());
        EXPECT_TRUE(missing.empty()) << missing.front();
        EXPECT_GE(pictures, 6);
    }
}

}  // namespace
