// The box pick screens on the rig, with the build's generated sprites: the cursor, the openings the
// engine decides, the end of the game and the two ways an opened box is animated.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "BonusRig.h"
#include "bonus/BoxPickScreen.h"
#include "platform/Log.h"
#include "scene/Image.h"
#include "scene/Text.h"
#include "shell/ResourcesCtrl.h"

namespace {

// A frame a little longer than the 0.05 s tick: one animation step per frame.
constexpr float kTickFrame = 0.06f;

struct BoxRig : BonusRig {
    template <class M>
    BoxRig(BonusScreenId id, std::unique_ptr<M> DontDestroy::*field)
        : BonusRig(id, field, REELHOUSE_ASSET_DIR) {}

    BoxPickScreen& Screen() { return *static_cast<BoxPickScreen*>(screen); }
    Node& Box(int32_t i) {
        return *driver.Root().Find("table/bonusHolder/screen/slotHolder/box" + std::to_string(i));
    }
    const Sprite& BoxPicture(int32_t i) { return Box(i).GetComponent<Image>()->sprite; }
    const std::string& BoxLabel(int32_t i) { return Box(i).Child(0).GetComponent<Text>()->text; }
    Node& Cursor() { return *driver.Root().Find("table/bonusHolder/screen/slotHolder/selection"); }
    const std::string& Display(int32_t k) {
        return driver.Root()
            .Find("table/bonusHolder/screen/displayHolder")
            ->Child(k)
            .GetComponent<Text>()
            ->text;
    }
    bool CursorOn(int32_t i) { return Cursor().localPosition == Box(i).localPosition; }

    // Enters bonus 1 and lays out the twelve boxes as given (-1 the end box), then shows the screen.
    void Start(const std::array<int32_t, 12>& boxes) {
        ASSERT_TRUE(Enter(1));
        std::copy(boxes.begin(), boxes.end(), machine->GetData().bonusValuesRand.begin());
        Show();
    }
};

// Eleven prizes and the end box last; the first boxes hold small prizes so that the Halloween
// difficulty (which looks at boxes of 50 or more) stays out of the way.
constexpr std::array<int32_t, 12> kEndLast = {2, 5, 10, 20, 20, 50, 50, 100, 2, 5, 10, -1};

TEST(BoxPickScreen, TheCursorWalksTheClosedBoxesAndOpeningsMoveItOn) {
    BoxRig rig(BonusScreenId::G2B01, &DontDestroy::slotAmazon);
    rig.Start(kEndLast);
    EXPECT_EQ(rig.Screen().Position(), 0);
    EXPECT_TRUE(rig.CursorOn(0));
    EXPECT_EQ(rig.BarLabel(2), "PREVIOUS");
    EXPECT_EQ(rig.BarLabel(3), "NEXT");
    EXPECT_EQ(rig.BarLabel(4), "OPEN");
    EXPECT_FALSE(rig.BarEnabled(0));
    EXPECT_FALSE(rig.BarEnabled(1));
    EXPECT_FLOAT_EQ(rig.bar->btLabels[2]->GetNode().localScale.x, 0.9f);

    LogCapture log;
    struct Step {
        int32_t press;  // bar id, or 100 + box for a click on that box
        int32_t cursor;
    };
    const Step steps[] = {
        {2, 11},       // PREVIOUS from box 0 wraps to box 11
        {3, 0},        // NEXT from 11 back to 0
        {4, 1},        // OPEN box 0: the cursor moves to the next closed box
        {100 + 5, 6},  // a click on box 5, then box 6 is next
        {2, 4},        // PREVIOUS from 6 skips the open box 5
        {3, 6},       {3, 7},  {3, 8}, {3, 9},
        {3, 10},      {3, 11}, {3, 1},  // NEXT from 11: the first closed box counting from 0 (0 is open)
        {2, 11},                        // PREVIOUS from 1 passes the open box 0
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.press);
        if (s.press >= 100) {
            ASSERT_TRUE(rig.driver.Press(rig.Box(s.press - 100)));
        } else {
            ASSERT_TRUE(rig.PressBar(s.press));
        }
        EXPECT_EQ(rig.Screen().Position(), s.cursor);
        EXPECT_TRUE(rig.CursorOn(s.cursor));
    }
    using P = std::pair<int32_t, int32_t>;
    const std::vector<P> sounds = {{1, 0}, {1, 0}, {1, 1}, {1, 1}, {1, 0}, {1, 0}, {1, 0},
                                   {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}};
    EXPECT_EQ(rig.sounds, sounds);
    EXPECT_TRUE(log.Contains("pos 0 va 0 st BONUS1"));
    EXPECT_TRUE(log.Contains("pos 5 va 0 st BONUS1"));

    // Opening an open box again does nothing, whether clicked or under the cursor.
    ASSERT_TRUE(rig.driver.Press(rig.Box(5)));
    EXPECT_TRUE(log.Contains("pos 5 va 50 st BONUS1"));
    EXPECT_EQ(rig.sounds.size(), sounds.size());
    rig.Screen().OnClickPick(-1);  // not a box
    rig.Screen().OnClickPick(12);
    EXPECT_EQ(rig.sounds.size(), sounds.size());
    EXPECT_EQ(rig.machine->GetData().state, SlotState::BONUS1);
}

TEST(BoxPickScreen, TheEndBoxEndsTheGameAndTheScreenClosesThreeSecondsLater) {
    for (int32_t language : {0, 1}) {
        SCOPED_TRACE(language);
        BoxRig rig(BonusScreenId::G2B01, &DontDestroy::slotAmazon);
        Language::SetOverride(language);
        std::array<int32_t, 12> boxes = kEndLast;
        std::swap(boxes[2], boxes[11]);  // the end box is the third opened
        rig.Start(boxes);
        const uint32_t creditBefore = rig.machine->GetCredit();
        for (int32_t k = 0; k < 3; ++k)
            ASSERT_TRUE(rig.PressBar(4));
        EXPECT_EQ(rig.sounds.back(), std::make_pair(1, 2));
        EXPECT_EQ(rig.machine->GetData().state, SlotState::BET);
        for (int32_t id : {2, 3, 4})
            EXPECT_FALSE(rig.BarEnabled(id)) << id;
        EXPECT_EQ(rig.BarLabel(4), language == 0 ? "OPEN" : "ABRIR");  // labels kept, dimmed
        EXPECT_FALSE(rig.Cursor().ActiveSelf());
        EXPECT_FALSE(rig.driver.Press(rig.Box(7)));  // the closed boxes no longer answer

        rig.driver.Step(1, kTickFrame);
        EXPECT_EQ(rig.BoxLabel(2), language == 0 ? "BONUS\nEND" : "FIM DO\nBONUS");
        EXPECT_FLOAT_EQ(rig.Box(2).Child(0).GetComponent<Text>()->fontSize, 50.0f);
        EXPECT_EQ(rig.BoxLabel(0), "2");
        EXPECT_FLOAT_EQ(rig.Box(0).Child(0).GetComponent<Text>()->fontSize, 72.0f);
        EXPECT_EQ(rig.Display(2), "7");  // the credits found before the end box
        EXPECT_EQ(rig.machine->GetCredit(), creditBefore + 7);

        rig.driver.StepSeconds(2.85f, kTickFrame);
        EXPECT_TRUE(rig.Shown());
        rig.driver.StepSeconds(0.15f, kTickFrame);
        EXPECT_FALSE(rig.Shown());
        EXPECT_EQ(rig.ends, 1);
        EXPECT_FLOAT_EQ(rig.bar->btLabels[2]->GetNode().localScale.x, 1.0f);
    }
}

TEST(BoxPickScreen, TheEleventhPrizeEndsTheGameWithTheTwelfthBoxClosed) {
    BoxRig rig(BonusScreenId::G2B01, &DontDestroy::slotAmazon);
    rig.Start(kEndLast);
    const Sprite closed = rig.BoxPicture(11);
    for (int32_t k = 0; k < 11; ++k) {
        EXPECT_EQ(rig.machine->GetData().state, SlotState::BONUS1) << k;
        ASSERT_TRUE(rig.PressBar(4));
        rig.driver.Step(1, kTickFrame);
    }
    EXPECT_EQ(rig.machine->GetData().state, SlotState::BET);
    EXPECT_EQ(rig.sounds.back(), std::make_pair(1, 1));
    EXPECT_EQ(rig.Display(2), "274");  // 2 + 5 + 10 + 20 + 20 + 50 + 50 + 100 + 2 + 5 + 10
    EXPECT_EQ(rig.machine->GetData().bonusValues[11], 0);
    rig.driver.StepSeconds(2.5f, kTickFrame);
    EXPECT_EQ(rig.BoxLabel(11), "");
    const auto& icons = DontDestroy::instanceOfThis->resources->game02->bonus01->icons;
    EXPECT_TRUE(std::find(icons.begin(), icons.begin() + 4, rig.BoxPicture(11)) != icons.begin() + 4);
    EXPECT_EQ(closed, icons[0]);
    rig.driver.StepSeconds(0.6f, kTickFrame);
    EXPECT_EQ(rig.ends, 1);
}

TEST(BoxPickScreen, AnAmazonChestKeepsCyclingItsGoldAfterAMinute) {
    BoxRig rig(BonusScreenId::G2B01, &DontDestroy::slotAmazon);
    rig.Start(kEndLast);
    ASSERT_TRUE(rig.PressBar(4));
    const auto& icons = DontDestroy::instanceOfThis->resources->game02->bonus01->icons;
    ASSERT_GE(icons.size(), 9u);
    // A minute is 1000 ticks, well past the counter's 8 bits.
    std::array<int32_t, 9> seen{};
    for (int32_t tick = 1; tick <= 1000; ++tick) {
        rig.driver.Step(1, kTickFrame);
        const auto at = std::find(icons.begin(), icons.end(), rig.BoxPicture(0));
        ASSERT_NE(at, icons.end());
        const auto picture = at - icons.begin();
        ASSERT_TRUE(picture >= 4 && picture <= 7) << "tick " << tick << " picture " << picture;
        if (tick > 990) ++seen[static_cast<std::size_t>(picture)];
        // The closed boxes keep their own four-picture loop meanwhile.
        const auto closed = std::find(icons.begin(), icons.end(), rig.BoxPicture(1)) - icons.begin();
        ASSERT_EQ(closed, (tick - 1) % 4);
    }
    for (int32_t picture = 4; picture <= 7; ++picture)
        EXPECT_GE(seen[static_cast<std::size_t>(picture)], 2) << picture;
    EXPECT_EQ(rig.BoxLabel(0), "2");
    EXPECT_TRUE(rig.Shown());
}

TEST(BoxPickScreen, AHalloweenBoxWritesItsValueOnItsLastShownPicture) {
    BoxRig rig(BonusScreenId::G3B01, &DontDestroy::slotHalloEX);
    std::array<int32_t, 12> boxes = kEndLast;
    std::swap(boxes[2], boxes[11]);
    rig.Start(boxes);
    const Resources03Bonus01& set = *DontDestroy::instanceOfThis->resources->game03->bonus01;
    ASSERT_EQ(set.win.size(), 13u);
    ASSERT_TRUE(rig.PressBar(4));  // box 0: 2 credits
    for (int32_t tick = 1; tick <= 30; ++tick) {
        rig.driver.Step(1, kTickFrame);
        ASSERT_NE(rig.BoxPicture(0), set.win[12]) << tick;
        if (tick < 11) {
            EXPECT_EQ(rig.BoxPicture(0), set.win[static_cast<std::size_t>(tick)]) << tick;
            EXPECT_EQ(rig.BoxLabel(0), "") << tick;
            EXPECT_EQ(rig.Display(2), "") << tick;
        } else {
            EXPECT_EQ(rig.BoxPicture(0), set.win[11]) << tick;
            EXPECT_EQ(rig.BoxLabel(0), "2") << tick;
            EXPECT_EQ(rig.Display(2), "2") << tick;
        }
    }
    // The end box plays its own sequence once and stops on its last shown picture, with no label.
    ASSERT_TRUE(rig.PressBar(4));  // box 1
    ASSERT_TRUE(rig.PressBar(4));  // box 2, the end box
    EXPECT_EQ(rig.sounds.back(), std::make_pair(1, 2));
    rig.driver.Step(20, kTickFrame);
    EXPECT_EQ(rig.BoxPicture(2), set.lose[10]);
    EXPECT_EQ(rig.BoxLabel(2), "");
    EXPECT_EQ(rig.Display(2), "7");
}

TEST(BoxPickScreen, APickTheEngineRefusesStillClosesTheScreen) {
    BoxRig rig(BonusScreenId::G3B01, &DontDestroy::slotHalloEX);
    rig.Show();  // the machine is betting, not in bonus 1
    ASSERT_TRUE(rig.PressBar(4));
    EXPECT_TRUE(rig.sounds.empty());
    EXPECT_FALSE(rig.BarEnabled(4));
    rig.driver.StepSeconds(3.05f, kTickFrame);
    EXPECT_EQ(rig.ends, 1);
    EXPECT_FALSE(rig.Shown());
}

}  // namespace
