/*
 * Plays two bonus screens, the tiger run and the pool table, frame by frame and compares what they
 * show with what the slot machine behind them has stored. The first three tests build a BonusRig,
 * bring the machine into the bonus (or deliberately leave it out), show the screen, press bar
 * button 4 and then step the driver. Scripted draws pushed before the press fix the prize, so
 * digits, texts and timings can be checked exactly. The last test loads the pool preview scene
 * through a SceneDriver instead, with its own store and random generator placed in DontDestroy's
 * statics.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BonusRig.h"
#include "bonus/Bonus06Ctrl.h"
#include "bonus/BonusG2B07Ctrl.h"
#include "platform/ScriptedRandom.h"
#include "scene/Image.h"
#include "scene/Text.h"
#include "shell/ResourcesCtrl.h"
#include "table/PoolTableDemoCtrl.h"
#include "table/PoolTableScene.h"

namespace {

// Index of `sprite` in `set`, -1 when it is not there.
int32_t IndexIn(const std::vector<Sprite>& set, const Sprite& sprite) {
    for (std::size_t i = 0; i < set.size(); ++i)
        if (set[i] == sprite) return static_cast<int32_t>(i);
    return -1;
}

ResourcesCtrl& Resources() {
    return *DontDestroy::Get(&DontDestroy::Template())->resources;
}

TEST(Tiger, TheRunUncoversTheMultiplierPlaceByPlaceAndPaysItTimesTheBet) {
    BonusRig rig(BonusScreenId::G2B07, &DontDestroy::slotAmazon, REELHOUSE_ASSET_DIR);
    // A bet of 2 keeps the multiplier and the prize apart: 230 is uncovered but 460 is paid, so
    // showing the wrong one fails.
    rig.machine->BetUp();
    ASSERT_EQ(rig.machine->GetData().bet, 2);
    ASSERT_TRUE(rig.Enter(7));
    // Set between Enter and Show so that the factor in the prize formula is 1 and the scripted 13
    // gives 230.
    rig.machine->GetResult().bonusMultiplier = 1;
    rig.Show();
    auto& tiger = *static_cast<BonusG2B07Ctrl*>(rig.screen);
    const Resources02Bonus07& set = *Resources().game02->bonus07;
    ASSERT_GE(set.tiger.size(), 4u);
    // Ten pictures, so that an index found in this set can be read directly as the digit shown.
    ASSERT_EQ(set.numbers.size(), 10u);
    auto text = [&](int32_t child) { return tiger.displayHolder->Child(child).GetComponent<Text>()->text; };
    EXPECT_EQ(text(2), "MULTIPLIED BY BET 2");
    EXPECT_EQ(text(1), "");
    EXPECT_EQ(IndexIn(set.tiger, tiger.tiger->sprite), 1);
    EXPECT_EQ(rig.BarLabel(4), "REVEAL");
    Node& places = *tiger.numbersHolder;
    const int32_t n = places.ChildCount();
    // The prize 230 fills three places, counted from the right: n - 3 holds the hundreds and n - 1
    // the units.
    ASSERT_GE(n, 3);
    for (int32_t p = 0; p < n; ++p)
        EXPECT_FALSE(places.Child(p).ActiveSelf());

    {
        ScriptedRandom script(rig.random);
        script.Push(13);  // (13 * 10 + 50) * 1 + 50 = 230
        ASSERT_TRUE(rig.PressBar(4));
    }
    ASSERT_EQ(rig.machine->GetData().bonusValues[0], 230);
    EXPECT_FALSE(rig.BarEnabled(4));

    // One frame per 0.09 s step: the picture cycles 2, 3, 0, 1 and each place shows its digit from the
    // step on which the tiger's world x is left of it.
    std::vector<int32_t> pictures;
    // The frame on which a place was first seen active; -1 means not yet, which also keeps later
    // frames from overwriting it.
    std::vector<int32_t> shownAt(static_cast<std::size_t>(n), -1);
    for (int32_t f = 0; f < BonusG2B07Ctrl::RUN_STEPS; ++f) {
        // Sampled before stepping, so entry 0 is the picture the press itself left: (0 + 2) % 4 =
        // 2, one past the standing picture 1.
        pictures.push_back(IndexIn(set.tiger, tiger.tiger->sprite));
        const float x = tiger.tiger->GetNode().WorldPosition().x;
        for (int32_t p = 0; p < n; ++p) {
            Node& place = places.Child(p);
            if (place.ActiveSelf() && shownAt[static_cast<std::size_t>(p)] < 0) {
                shownAt[static_cast<std::size_t>(p)] = f;
                EXPECT_LT(x, place.WorldPosition().x) << "place " << p;
            }
            // The converse holds just for the three places that get a digit. Those further left
            // stay hidden even if the tiger passes them.
            if (!place.ActiveSelf() && p >= n - 3) {
                EXPECT_GE(x, place.WorldPosition().x) << "place " << p;
            }
        }
        // One step fewer than the samples: the loop stops on the last frame of the run, before the
        // wait that brings up the prize.
        if (f < BonusG2B07Ctrl::RUN_STEPS - 1) rig.driver.Step(1, 0.09f);
    }
    for (int32_t f = 0; f < BonusG2B07Ctrl::RUN_STEPS; ++f)
        EXPECT_EQ(pictures[static_cast<std::size_t>(f)], (f + 2) % 4) << f;
    const std::vector<int32_t> digits = {2, 3, 0};
    for (int32_t k = 0; k < 3; ++k) {
        Node& place = places.Child(n - 3 + k);
        EXPECT_TRUE(place.ActiveSelf());
        EXPECT_EQ(IndexIn(set.numbers, place.GetComponent<Image>()->sprite),
                  digits[static_cast<std::size_t>(k)]);
    }
    // Right to left: the units first, the hundreds last; a place left of the digits stays hidden.
    EXPECT_LT(shownAt[static_cast<std::size_t>(n - 1)], shownAt[static_cast<std::size_t>(n - 2)]);
    EXPECT_LT(shownAt[static_cast<std::size_t>(n - 2)], shownAt[static_cast<std::size_t>(n - 3)]);
    for (int32_t p = 0; p < n - 3; ++p)
        EXPECT_FALSE(places.Child(p).ActiveSelf());
    EXPECT_FLOAT_EQ(tiger.tiger->GetNode().localPosition.x, 330.0f - 682.0f);

    rig.driver.Step(1, 0.09f);  // the last wait: the prize and the 3-second timer
    EXPECT_EQ(text(1), "460");
    // 2.9 s stays just inside the 3-second timer and the next 0.15 s passes it, which pins the
    // closing time from both sides.
    rig.driver.StepSeconds(2.9f, 0.05f);
    EXPECT_TRUE(rig.Shown());  // the 3.9 s of REVEAL were replaced
    rig.driver.StepSeconds(0.15f, 0.05f);
    EXPECT_FALSE(rig.Shown());
    EXPECT_EQ(rig.ends, 1);
    EXPECT_EQ(rig.machine->GetData().state, SlotState::BET);

    // Shown again: standing on picture 1 at its start, places hidden.
    ASSERT_TRUE(rig.Enter(7));
    rig.Show();
    EXPECT_EQ(IndexIn(set.tiger, tiger.tiger->sprite), 1);
    EXPECT_FLOAT_EQ(tiger.tiger->GetNode().localPosition.x, 330.0f);
    for (int32_t p = 0; p < n; ++p)
        EXPECT_FALSE(places.Child(p).ActiveSelf());
}

TEST(PoolTable, BallsStopInOrderOnTheDigitsOfThePrize) {
    BonusRig rig(BonusScreenId::B06, &DontDestroy::slotAmazon, REELHOUSE_ASSET_DIR);
    Resources().game02->LoadBonus06(rig.driver.Sprites());
    // The screen reads its sprite set when it is shown.
    const Resources02Bonus06& set = *Resources().game02->bonus06;
    ASSERT_FALSE(set.spin.empty());
    // Puts the machine into bonus 6 directly; without this the press would be refused, as in the
    // next test.
    rig.machine->SetStateBonus(6);
    rig.machine->GetResult().bonusMultiplier = 1;
    rig.Show();
    auto& pool = *static_cast<Bonus06Ctrl*>(rig.screen);
    Node& balls = *pool.slotHolder;
    // A ball's first child covers it while it spins, so an inactive overlay means that the ball is
    // at rest.
    auto overlay = [&](int32_t i) -> Node& { return balls.Child(i).Child(0); };
    // A digit has several pictures, so the whole group is searched; -1 means the ball shows none
    // of them.
    auto digitOf = [&](int32_t i) {
        const Sprite s = balls.Child(i).GetComponent<Image>()->sprite;
        for (int32_t d = 0; d < 10; ++d)
            for (const Sprite& p : set.numbers[static_cast<std::size_t>(d)])
                if (p == s) return d;
        return -1;
    };
    EXPECT_EQ(rig.BarLabel(4), "SPIN");
    EXPECT_EQ(pool.displayHolder->Child(1).GetComponent<Text>()->text, "1");
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(overlay(i).ActiveSelf());
        EXPECT_EQ(digitOf(i), 0);
    }

    ScriptedRandom script(rig.random);
    script.Push({0, 0, 1, 0});  // hundreds 0, tens 1, units 0: 10 stakes
    ASSERT_TRUE(rig.PressBar(4));
    EXPECT_EQ(rig.sounds, (std::vector<std::pair<int32_t, int32_t>>{{6, 0}}));
    // One 0.025 s step a frame: ball i's overlay goes at step 15 + 21 i.
    std::vector<int32_t> stoppedAt(3, -1);
    for (int32_t s = 1; s <= Bonus06Ctrl::SPIN_STEPS; ++s) {
        rig.driver.Step(1, 0.025f);
        for (int32_t i = 0; i < 3; ++i)
            if (!overlay(i).ActiveSelf() && stoppedAt[static_cast<std::size_t>(i)] < 0)
                stoppedAt[static_cast<std::size_t>(i)] = s;
    }
    // 15 + 21 * 0, 15 + 21 * 1 and 15 + 21 * 2. An overlay missing from the first step would
    // record 1 here, so this also proves that all three balls started spinning.
    EXPECT_EQ(stoppedAt, (std::vector<int32_t>{15, 36, 57}));
    EXPECT_EQ(pool.displayHolder->Child(0).GetComponent<Text>()->text,
              std::to_string(10 * rig.machine->GetData().bet));
    EXPECT_EQ(rig.sounds.back(), (std::pair<int32_t, int32_t>{6, 2}));
    EXPECT_EQ(digitOf(0), 0);
    EXPECT_EQ(digitOf(1), 1);
    EXPECT_EQ(digitOf(2), 0);
    // The decorations play their loops.
    Image& dude = *pool.gifsHolder->Child(0).GetComponent<Image>();
    const int32_t before = IndexIn(set.dude, dude.sprite);
    rig.driver.StepSeconds(0.2f, 0.025f);
    EXPECT_NE(IndexIn(set.dude, dude.sprite), before);
    rig.driver.StepSeconds(2.5f, 0.025f);
    EXPECT_FALSE(rig.Shown());
    EXPECT_EQ(rig.machine->GetData().state, SlotState::BET);
    EXPECT_FALSE(pool.IsAnimating());
}

TEST(PoolTable, ARefusedSpinStillClosesTheScreen) {
    BonusRig rig(BonusScreenId::B06, &DontDestroy::slotAmazon, REELHOUSE_ASSET_DIR);
    rig.Show();  // the machine is not in bonus 6
    // The bar still takes the press; the refusal shows in the missing spin sound and in the button
    // staying disabled until the screen closes.
    ASSERT_TRUE(rig.PressBar(4));
    EXPECT_TRUE(rig.sounds.empty());
    EXPECT_FALSE(rig.BarEnabled(4));
    rig.driver.StepSeconds(4.0f, 0.05f);
    EXPECT_FALSE(rig.Shown());
    EXPECT_EQ(rig.ends, 1);
}

TEST(PoolTable, ThePreviewScenePlaysGameAfterGameOnAWalletOfItsOwn) {
    MemorySettingsStore store;
    Random random(5);
    DontDestroy::ResetForTests();
    DontDestroy::settingsStore = &store;
    DontDestroy::random = &random;
    Language::SetOverride(0);
    {
        // The driver lives in an inner block so that the scene is gone before the store and the
        // random generator are taken away from it.
        SceneDriver driver;
        driver.UseAssets(AssetFolder::Scan(REELHOUSE_ASSET_DIR));
        PoolTableScene::Register(driver.Manager());
        driver.Load(PoolTableScene::NAME);
        driver.Step();
        auto* demo = driver.Root().GetComponentInChildren<PoolTableDemoCtrl>();
        ASSERT_NE(demo, nullptr);
        ASSERT_NE(demo->screen, nullptr);
        EXPECT_TRUE(demo->screen->IsShown());
        EXPECT_EQ(demo->Games(), 1);
        // Read before the first spin and compared after the second, so a demo game that touched
        // the player's credit would show.
        const uint32_t playerCredit = DontDestroy::Get(&DontDestroy::Template())->slotCredit->credit;
        // The pictures of the pool set are there.
        const Resources02Bonus06& set = *Resources().game02->bonus06;
        for (const auto& digit : set.numbers)
            for (const Sprite& picture : digit)
                EXPECT_FALSE(picture.Empty());

        ASSERT_TRUE(driver.Press("table/buttons/button4"));
        // The next game comes in the frame the first one closes (3.9 s after SPIN): no frame in
        // between shows the bare table.
        int32_t framesWithoutScreen = 0;
        // 200 frames of 0.025 s allow 5 s, enough for the 3.9 s game; the loop leaves as soon as
        // the second game has begun.
        for (int32_t frame = 0; frame < 200 && demo->Games() < 2; ++frame) {
            driver.Step(1, 0.025f);
            // Checked after the step, so the very frame in which one game gives way to the next is
            // counted too.
            if (!demo->screen->IsShown()) ++framesWithoutScreen;
        }
        EXPECT_EQ(demo->Games(), 2);
        EXPECT_EQ(framesWithoutScreen, 0);
        EXPECT_GE(demo->Won(), 10u);  // at least 10 stakes of 1
        EXPECT_TRUE(demo->screen->IsShown());
        EXPECT_TRUE(driver.Press("table/buttons/button4"));
        EXPECT_EQ(DontDestroy::Get(&DontDestroy::Template())->slotCredit->credit, playerCredit);
    }
    // Both pointers refer to locals of this test and must be cleared before it returns, or later
    // tests would reach destroyed objects.
    DontDestroy::settingsStore = nullptr;
    DontDestroy::random = nullptr;
    DontDestroy::ResetForTests();
    Language::SetOverride(-1);
}

}  // namespace
