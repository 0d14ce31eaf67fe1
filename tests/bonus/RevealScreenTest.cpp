// The reveal screens on the rig, with the build's generated sprites: the pick, the animation that
// leads to the reveal, where the values go and what the displays say, and the chain into bonus 3.
#include <gtest/gtest.h>

#include <set>

#include "RevealRig.h"
#include "platform/ScriptedRandom.h"
#include "shell/ResourcesCtrl.h"

namespace {

// The frame is longer than the tick, and the tests count frames as ticks. The extra 0.01 s of a
// frame must not be carried over, or about every fifth frame would run two ticks and the exact
// counts below would fail.
constexpr float kTickFrame = 0.06f;     // one 0.05 s tick per frame
constexpr float kPumpkinFrame = 0.04f;  // one 0.035 s tick per frame
// Indexed by figure: picking figure 1 finds 150, and picking figure 2 finds the bonus mark (-1).
// Indices start at 0 while the bar's labels count from 1, so button 1 is labelled 2.
constexpr std::array<int32_t, 5> kValues = {75, 150, -1, 50, 100};

// Goes through the shell's singleton, so every call here comes after a rig has been constructed.
ResourcesCtrl& Sprites() {
    return *DontDestroy::instanceOfThis->resources;
}

TEST(RevealScreen, AnAmazonFrogOfValueRevealsTheStakeTimesItsValueAboveTheOthers) {
    RevealRig rig(BonusScreenId::G2B02, &DontDestroy::slotAmazon, 2);
    // The bet has to be set before the hand is played, because the result keeps the bet it was
    // played with; the assertion on result.bet below confirms it.
    rig.machine->GetData().bet = 2;
    ASSERT_TRUE(rig.EnterBonus2(kValues));
    SlotResult& result = rig.machine->GetResult();
    ASSERT_EQ(result.bet, 2);
    result.bonusMultiplier = 1;  // the hand's multiplier may be 2: this case is about 1
    const uint32_t prize = result.slotPrize * 2;
    rig.Show();
    EXPECT_EQ(rig.Display(2), "2x");
    EXPECT_EQ(rig.Display(1), std::to_string(prize));
    EXPECT_EQ(rig.BarLabel(2), "FROG\n3");
    // Positions are read before the pick, because the reveal moves labels and the checks below
    // measure the shift from here.
    const float valueY = rig.ValueNode(0).localPosition.y;
    const float valueX = rig.ValueNode(1).localPosition.x;
    const uint32_t credit = rig.machine->GetCredit();

    ASSERT_TRUE(rig.PressBar(1));
    EXPECT_EQ(rig.sounds, (std::vector<std::pair<int32_t, int32_t>>{{2, 0}}));
    for (int32_t id = 0; id < 5; ++id)
        EXPECT_FALSE(rig.BarEnabled(id));
    EXPECT_FALSE(rig.PressBar(3));  // one pick per showing

    // The frog hops through its whole sheet; the values come with its second-to-last picture.
    const auto& frogs = Sprites().game02->bonus02->icons1;
    // The sound {2, 2} marks the reveal. Tick n shows picture n - 1, so after size - 1 ticks the
    // frog is on picture size - 2, the second to last.
    const int32_t ticks = rig.StepUntilSound({2, 2}, kTickFrame);
    EXPECT_EQ(ticks, static_cast<int32_t>(frogs.size()) - 1);
    EXPECT_EQ(rig.FigureImage(1).sprite, frogs[frogs.size() - 2]);
    EXPECT_EQ(rig.Display(2), "2x150");
    // The stake is bet 2 times multiplier 1, so 150 pays 300. The display adds the line prize to
    // that, while the credit rises by the 300 alone.
    EXPECT_EQ(rig.Display(1), std::to_string(300 + prize));
    EXPECT_EQ(rig.machine->GetCredit(), credit + 300);
    const char* values[] = {"75", "150", "", "50", "100"};
    for (int32_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rig.Value(i), values[i]);
        if (i != 2) {
            // Only the picked frog's value moves, 185 units up; the others stay where they were.
            // Figure 2 is left out because it shows the mark and has no value text.
            EXPECT_FLOAT_EQ(rig.ValueNode(i).localPosition.y, i == 1 ? valueY + 185.0f : valueY);
        }
    }
    EXPECT_FLOAT_EQ(rig.ValueNode(1).localPosition.x, valueX);
    EXPECT_TRUE(rig.Mark(2).ActiveSelf());
    EXPECT_FALSE(rig.Mark(0).ActiveSelf());
    rig.driver.Step(5, kTickFrame);
    EXPECT_EQ(rig.FigureImage(1).sprite, frogs.back());  // stops on its last picture

    // 3.5 s after the pick.
    const int32_t shownFor = static_cast<int32_t>(3.5f / kTickFrame) - ticks - 5;
    rig.driver.Step(shownFor, kTickFrame);
    EXPECT_TRUE(rig.Shown());
    rig.driver.Step(1, kTickFrame);
    EXPECT_FALSE(rig.Shown());
    EXPECT_EQ(rig.ends, 1);
    EXPECT_EQ(rig.machine->GetData().state, SlotState::BET);
}

TEST(RevealScreen, TheBonusFrogLeadsToTheGoldenFrogsOnTheSameHand) {
    // The rig's screen is bonus 2; a second screen for bonus 3 sits next to it, shown by the end
    // handler as a table does when the machine is still in a bonus state.
    RevealRig rig(
        [](Node& node, SceneManager& manager) {
            BonusScenes::Build(BonusScreenId::G2B02, node, manager);
            // Placed beside the rig's own screen, under the same parent. The rig's helpers look
            // only under "screen", so this one is initialised and read by hand below.
            BonusScenes::Build(BonusScreenId::G2B03, node.Parent()->AddChild("screen3"), manager);
        },
        &DontDestroy::slotAmazon, 2);
    auto& third = *rig.driver.Root().Find("table/bonusHolder/screen3")->GetComponent<RevealScreen>();
    third.Init(
        Sprites(), *rig.machine, *rig.bar, [&rig] { ++rig.ends; },
        [&rig](int32_t b, int32_t s) { rig.sounds.emplace_back(b, s); });
    // Kept hidden until the end handler shows it, so that IsShown() can tell when the chain
    // happens.
    third.GetNode().SetActive(false);
    rig.onEnd = [&] {
        // The pick itself has already moved the machine to BONUS3, so by the time the first screen
        // ends the state tells which screen comes next.
        if (rig.machine->GetData().state == SlotState::BONUS3) third.ShowScreen();
    };
    rig.machine->GetData().bet = 2;
    ASSERT_TRUE(rig.EnterBonus2(kValues));
    rig.machine->GetResult().bonusMultiplier = 1;
    const uint32_t credit = rig.machine->GetCredit();
    rig.Show();
    const std::string prize = rig.Display(1);
    const float valueY = rig.ValueNode(0).localPosition.y;
    const float markY = rig.Mark(2).localPosition.y;

    ASSERT_TRUE(rig.PressBar(2));
    // A pick that finds the mark sends {2, 1} where a value sends {2, 0}. The state changes at the
    // press, before any animation runs.
    EXPECT_EQ(rig.sounds.back(), std::make_pair(2, 1));
    EXPECT_EQ(rig.machine->GetData().state, SlotState::BONUS3);
    const int32_t ticks = rig.StepUntilSound({2, 2}, kTickFrame);
    ASSERT_GT(ticks, 0);
    EXPECT_EQ(rig.Display(2), "BONUS");
    EXPECT_EQ(rig.Display(1), prize);
    for (int32_t i : {0, 1, 3, 4})
        EXPECT_FLOAT_EQ(rig.ValueNode(i).localPosition.y, valueY) << i;
    EXPECT_TRUE(rig.Mark(2).ActiveSelf());
    // The mark takes the place of the picked value: it rises by the same 185 units while all four
    // numbers stay down.
    EXPECT_FLOAT_EQ(rig.Mark(2).localPosition.y, markY + 185.0f);
    EXPECT_EQ(rig.machine->GetCredit(), credit);  // nothing paid

    // The same 58 frames from the pick as in the test above, here with only the reveal ticks to
    // subtract.
    const int32_t left = static_cast<int32_t>(3.5f / kTickFrame) - ticks;
    rig.driver.Step(left, kTickFrame);
    EXPECT_FALSE(third.IsShown());
    rig.driver.Step(1, kTickFrame);
    EXPECT_FALSE(rig.Shown());
    EXPECT_TRUE(third.IsShown());
    // Both screens count into rig.ends, so 1 means that the first has ended and the second has
    // not.
    EXPECT_EQ(rig.ends, 1);
    // The golden frogs start afresh: the stake as multiplier, no values, five buttons.
    auto text = [&](const char* path) {
        return rig.driver.Root()
            .Find(std::string("table/bonusHolder/screen3/") + path)
            ->GetComponent<Text>()
            ->text;
    };
    EXPECT_EQ(text("displayHolder/txtBonus"), "2x");
    EXPECT_EQ(text("slotHolder/figure0/values/value"), "");
    EXPECT_TRUE(rig.BarEnabled(0));
    EXPECT_EQ(rig.BarLabel(0), "FROG\n1");
}

TEST(RevealScreen, HalloweenPumpkinsShowTheValuesAfterTheEnginesExchange) {
    RevealRig rig(BonusScreenId::G3B03, &DontDestroy::slotHalloEX, 3);
    ASSERT_TRUE(rig.EnterBonus3({150, 500, 200, 250, 1000}));
    const SlotResult& result = rig.machine->GetResult();
    // The hand's multiplier is not forced to 1 here, so the stake is computed from the result and
    // the expected texts hold for whatever multiplier was dealt.
    const uint32_t stake = rig.machine->GetConfig().basePrice * result.bet * result.bonusMultiplier;
    const uint32_t prize = result.slotPrize * result.bet;
    rig.Show();
    EXPECT_EQ(rig.BarLabel(0), "PUMPKIN\n1");
    const float valueY = rig.ValueNode(0).localPosition.y;
    // Created after the hand is dealt, so the pushed draw is left for the pick. Remaining() being
    // 0 afterwards proves that the pick consumed it.
    ScriptedRandom script(rig.random);
    script.Push(0);  // the difficulty strikes: the 500 under pumpkin 2 becomes a 200
    ASSERT_TRUE(rig.PressBar(1));
    EXPECT_EQ(rig.sounds.back(), std::make_pair(2, 0));
    EXPECT_EQ(script.Remaining(), 0u);

    // The burst has 37 pictures at 0.035 s; the values come with the last.
    const auto& burst = Sprites().game03->bonus03->bobble;
    EXPECT_EQ(rig.StepUntilSound({3, 2}, kPumpkinFrame), static_cast<int32_t>(burst.size()));
    EXPECT_TRUE(rig.Bubble(1).ActiveSelf());
    EXPECT_EQ(rig.Bubble(1).GetComponent<Image>()->sprite, burst.back());
    // The exchange swaps two values and loses none: pumpkin 2 gets the 200 of pumpkin 3, which in
    // turn shows the 500.
    const char* values[] = {"150", "200", "500", "250", "1000"};
    for (int32_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rig.Value(i), values[i]);
        // The reverse of the frogs: the picked value stays in place and the other four drop by 190
        // units.
        EXPECT_FLOAT_EQ(rig.ValueNode(i).localPosition.y, i == 1 ? valueY : valueY - 190.0f);
        EXPECT_FLOAT_EQ(rig.ValueNode(i).localPosition.x, 0.0f);
    }
    EXPECT_EQ(rig.Display(2), std::to_string(stake) + "x200");
    EXPECT_EQ(rig.Display(1), std::to_string(200 * stake + prize));
    rig.driver.Step(10, kPumpkinFrame);
    EXPECT_EQ(rig.Bubble(1).GetComponent<Image>()->sprite, burst.back());
}

TEST(RevealScreen, ACauldronRevealsOnePictureEarlyUnlessItHidesTheBonusMark) {
    // What differs between a cauldron with a value and the one with the bonus mark.
    struct Case {
        int32_t pick;
        int32_t revealTick;  // ticks after the pick
        bool bubbleStays;
        std::pair<int32_t, int32_t> pickSound;
    };
    // The bubble has nine pictures. A value comes at tick 8 and the bubble stays on its last
    // picture; the mark comes at tick 9 and the bubble is hidden.
    const Case cases[] = {{1, 8, true, {2, 0}}, {2, 9, false, {2, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pick);
        RevealRig rig(BonusScreenId::G3B02, &DontDestroy::slotHalloEX, 2);
        ASSERT_TRUE(rig.EnterBonus2(kValues));
        rig.Show();
        EXPECT_EQ(rig.BarLabel(4), "CAULDRON\n5");
        const float valueY = rig.ValueNode(0).localPosition.y;
        const float markY = rig.Mark(2).localPosition.y;
        // Taken as shown, since the multiplier is whatever the hand got. The reveal appends the
        // value to it, as "2x" becomes "2x150".
        const std::string stake = rig.Display(2);
        ASSERT_TRUE(rig.PressBar(c.pick));
        EXPECT_EQ(rig.sounds.back(), c.pickSound);
        const auto& bubble = Sprites().game03->bonus02->bobble;
        // The reveal ticks in the table above hold only for a sheet of this length.
        ASSERT_EQ(bubble.size(), 9u);
        EXPECT_EQ(rig.StepUntilSound({2, 2}, kTickFrame), c.revealTick);
        // Three more ticks bring either case past the ninth picture, so the bubble has reached its
        // final state.
        rig.driver.Step(3, kTickFrame);
        EXPECT_EQ(rig.Bubble(c.pick).ActiveSelf(), c.bubbleStays);
        if (c.bubbleStays) {
            EXPECT_EQ(rig.Bubble(c.pick).GetComponent<Image>()->sprite, bubble.back());
        }
        // Unpicked values drop by 154 units and an unpicked mark by 60. With pick 2 no index here
        // equals the pick, so all four values drop.
        for (int32_t i : {0, 1, 3, 4})
            EXPECT_FLOAT_EQ(rig.ValueNode(i).localPosition.y, i == c.pick ? valueY : valueY - 154.0f) << i;
        EXPECT_FLOAT_EQ(rig.Mark(2).localPosition.y, c.pick == 2 ? markY : markY - 60.0f);
        EXPECT_EQ(rig.Display(2), c.pick == 2 ? "BONUS" : stake + "150");
        // Every cauldron keeps bubbling meanwhile.
        const auto& pots = Sprites().game03->bonus02->icons;
        EXPECT_NE(std::find(pots.begin(), pots.end(), rig.FigureImage(c.pick).sprite), pots.end());
    }
}

// The hidden bonus mark and the token it leaves in the bonus display speak the player's language.
TEST(RevealScreen, TheBonusTokenIsTranslated) {
    // The index is the number given to Language::SetOverride.
    const char* const tokens[] = {"BONUS", "BÔNUS", "BONO"};
    // The machine parameter is auto because the two member pointers have different types. A failed
    // ASSERT leaves only this lambda, so the second screen is still checked.
    const auto check = [&](BonusScreenId screen, auto machine) {
        for (int32_t language = 0; language < 3; ++language) {
            SCOPED_TRACE(std::to_string(static_cast<int>(screen)) + " " + tokens[language]);
            RevealRig rig(screen, machine, 2);
            // The screen is already built at this point, so the words have to follow a language
            // set after building.
            Language::SetOverride(language);
            ASSERT_TRUE(rig.EnterBonus2(kValues));
            rig.Show();
            ASSERT_TRUE(rig.PressBar(2));
            ASSERT_GT(rig.StepUntilSound({2, 2}, kTickFrame), 0);
            EXPECT_EQ(rig.Display(2), tokens[language]);
            // And the word on the revealed mark itself.
            EXPECT_EQ(rig.Mark(2).Find("word")->GetComponent<Text>()->text, tokens[language]);
        }
    };
    check(BonusScreenId::G2B02, &DontDestroy::slotAmazon);   // the frogs
    check(BonusScreenId::G3B02, &DontDestroy::slotHalloEX);  // the cauldrons
}

TEST(RevealScreen, NothingAnimatesBeforeThePickAndTheFrogsBlinkInTurn) {
    RevealRig rig(BonusScreenId::G2B03, &DontDestroy::slotAmazon, 3);
    ASSERT_TRUE(rig.EnterBonus3({150, 200, 250, 500, 1000}));
    rig.Show();
    const auto& frogs = Sprites().game02->bonus02->icons2;
    // Blinking (picture 1) ticks per frog over two 36-tick rounds: frogs 0 and 3 share the first
    // slot of a round, frog 2 the second, frogs 1 and 4 the third.
    std::array<std::set<int32_t>, 5> blinks;
    // A round is three slots of 12 ticks, and a frog blinks for the first four ticks of its slot.
    // The second slot thus gives 12 to 15, and 48 to 51 one round later.
    for (int32_t tick = 0; tick < 72; ++tick) {
        rig.driver.Step(1, kTickFrame);
        for (int32_t i = 0; i < 5; ++i) {
            const Sprite& s = rig.FigureImage(i).sprite;
            ASSERT_TRUE(s == frogs[0] || s == frogs[1]) << i << " " << tick;
            if (s == frogs[1]) blinks[static_cast<std::size_t>(i)].insert(tick);
            EXPECT_FALSE(rig.Bubble(i).ActiveSelf());
            EXPECT_EQ(rig.Value(i), "");
        }
    }
    const std::set<int32_t> first = {0, 1, 2, 3, 36, 37, 38, 39};
    const std::set<int32_t> second = {12, 13, 14, 15, 48, 49, 50, 51};
    const std::set<int32_t> third = {24, 25, 26, 27, 60, 61, 62, 63};
    EXPECT_EQ(blinks[0], first);
    EXPECT_EQ(blinks[3], first);
    EXPECT_EQ(blinks[2], second);
    EXPECT_EQ(blinks[1], third);
    EXPECT_EQ(blinks[4], third);
    EXPECT_EQ(rig.Screen().AnimeFrame(), -1);
    // EnterBonus3 picks on the machine directly, not through a screen, so even the way into this
    // state leaves no sound.
    EXPECT_TRUE(rig.sounds.empty());
    EXPECT_EQ(rig.ends, 0);
}

TEST(RevealScreen, APickTheEngineRefusesAnimatesNothingButStillCloses) {
    // One reveal screen and the time after the press at which it closes: 3.5 s for bonus 2, 3.9 s
    // for bonus 3.
    struct Case {
        BonusScreenId id;
        bool amazon;
        int32_t bonus;
        float endSeconds;
    };
    const Case cases[] = {{BonusScreenId::G2B02, true, 2, 3.5f},
                          {BonusScreenId::G2B03, true, 3, 3.9f},
                          {BonusScreenId::G3B02, false, 2, 3.5f},
                          {BonusScreenId::G3B03, false, 3, 3.9f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        auto run = [&](RevealRig& rig) {
            // No bonus is entered first, so the engine turns the pick down. The press still counts
            // as the one pick of the showing: it disables the button and starts the closing timer.
            rig.Show();  // the machine is betting
            ASSERT_TRUE(rig.PressBar(0));
            EXPECT_TRUE(rig.sounds.empty());
            EXPECT_FALSE(rig.BarEnabled(0));
            EXPECT_EQ(rig.Screen().AnimeFrame(), -1);
            // Checks 0.1 s before the end, then steps 0.12 s to land one frame past it, for
            // instance 3.4 s and then 3.52 s.
            rig.driver.StepSeconds(c.endSeconds - 0.1f, 0.02f);
            EXPECT_TRUE(rig.Shown());
            EXPECT_FALSE(rig.Bubble(0).ActiveSelf());
            rig.driver.StepSeconds(0.12f, 0.02f);
            EXPECT_FALSE(rig.Shown());
            EXPECT_EQ(rig.ends, 1);
        };
        // The rig's constructor deduces the machine type from the member pointer, and the two
        // pointers have different types, so each machine needs its own branch.
        if (c.amazon) {
            RevealRig rig(c.id, &DontDestroy::slotAmazon, c.bonus);
            run(rig);
        } else {
            RevealRig rig(c.id, &DontDestroy::slotHalloEX, c.bonus);
            run(rig);
        }
    }
}

}  // namespace
