/*
 * Checks a five-reel slot controller by building its screen in a test scene and advancing time in
 * frames of a chosen length. The fixture defines the pictures, registers and loads the scene, then
 * finds the controller in it. A test has to run the fixture's Init before it spins or animates
 * anything, because that hands over the configuration and the icon grid. StartSpin records the
 * controller's step counter and clock at the moment a reel stops, so order and timing can be
 * compared after the frames have run. Visibility is read back as one flag per pay line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "reels/IconCtrlHallo.h"
#include "reels/ReelWindow.h"
#include "reels/SlotCtrl.h"
#include "scene/Image.h"
#include "scene/SceneDriver.h"
#include "scene/Text.h"

namespace {

// One row index per reel, 0 being the top row. The position in this list is the line's bit in the
// prize mask, so mask 0x2 means {0, 0, 0, 0, 0}, the straight line along the top.
const std::vector<std::array<uint8_t, 5>> kFiveLines = {
    {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2}};

// Snapshot taken inside the stop callback. The controller's own values move on afterwards and
// spinFrame ends at -1, so they can't be read once the spin is over.
struct Stop {
    int32_t reel;
    int32_t spinFrame;
    float spinTime;
};

class SlotCtrlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int32_t i = 0; i < 10; ++i) {
            driver.Sprites().Define("spin" + std::to_string(i), 200, 600);
            driver.Sprites().Define("slow" + std::to_string(i), 200, 600);
        }
        for (int32_t i = 0; i < 6; ++i)
            driver.Sprites().Define("icon" + std::to_string(i), 200, 200);
        driver.Sprites().Define("backgrey", 200, 200);
        driver.Sprites().Define("backyellow", 200, 200);
        // The builder must be registered before Load, which looks it up by this name and runs it
        // on the scene root.
        driver.Manager().RegisterBuilder("Reels", [](Node& root) {
            ReelWindow::Style style;
            style.payLines = kFiveLines;
            style.makeCell = [](Node& cell) -> IconCtrl& { return cell.AddComponent<IconCtrlHallo>(); };
            ReelWindow::Build(root, {0, 0}, style);
        });
        driver.Load("Reels");
        ctrl = driver.Root().GetComponentInChildren<SlotCtrl>();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use ctrl
        // without checking it.
        ASSERT_NE(ctrl, nullptr);
    }

    // The icon order matters: a number in the grid is an index into conf.icons. With slow false,
    // spinsSlow stays empty and the controller has just the normal strip.
    SlotCtrlConfig Config(int32_t spinCount, bool slow) {
        SlotCtrlConfig conf;
        for (int32_t i = 0; i < 6; ++i)
            conf.icons.push_back(driver.Sprites().One("icon" + std::to_string(i)));
        // The order is the blink order: a winning cell shows backgrey in the first phase and
        // backyellow in the next.
        conf.backsBlink = {driver.Sprites().One("backgrey"), driver.Sprites().One("backyellow")};
        for (int32_t i = 0; i < spinCount; ++i) {
            conf.spins.push_back(driver.Sprites().One("spin" + std::to_string(i)));
            if (slow) conf.spinsSlow.push_back(driver.Sprites().One("slow" + std::to_string(i)));
        }
        return conf;
    }

    void Init(int32_t spinCount = 6, bool slow = true, int32_t mode = 0) {
        SlotCtrlConfig conf = Config(spinCount, slow);
        conf.lineAnimeMode = mode;
        ctrl->Init(conf, 5);
        ctrl->SetIcons(grid);
    }

    void StartSpin() {
        ctrl->Spin(grid, [this](int32_t reel) { stops.push_back({reel, ctrl->spinFrame, ctrl->spinTime}); });
    }

    std::vector<bool> Shown(const std::vector<Node*>& nodes) const {
        std::vector<bool> out;
        for (Node* n : nodes)
            out.push_back(n->ActiveSelf());
        return out;
    }
    std::vector<bool> Markers() const { return Shown(ctrl->betIcons); }
    std::vector<bool> Lines() const { return Shown(ctrl->lines); }
    std::string SpinPicture(std::size_t reel) const { return std::string(ctrl->spins[reel]->sprite.name); }

    SceneDriver driver;
    SlotCtrl* ctrl = nullptr;
    // Indexed by reel, then by row from the top: grid[1][2] is 5, the bottom cell of the second
    // reel.
    SlotCtrl::Grid grid{{{0, 1, 2}, {3, 4, 5}, {0, 1, 2}, {3, 4, 5}, {0, 1, 2}}};
    std::vector<Stop> stops;
    const std::vector<bool> none = std::vector<bool>(5, false);
    const std::vector<bool> all = std::vector<bool>(5, true);
};

TEST_F(SlotCtrlTest, InitHidesSpinImagesMarkersAndLinesAndShowsTheGrid) {
    Init();
    EXPECT_EQ(Markers(), none);
    EXPECT_EQ(Lines(), none);
    for (std::size_t r = 0; r < 5; ++r) {
        EXPECT_FALSE(ctrl->spins[r]->GetNode().ActiveSelf());
        EXPECT_TRUE(ctrl->row[r]->ActiveSelf());
    }
    // The controller stores cells as IconCtrl, so the cast is needed to reach the pictures of the
    // concrete type built by makeCell.
    auto* cell = dynamic_cast<IconCtrlHallo*>(ctrl->icons[1][2]);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->icon->sprite.name, "icon5");
    // Line numbers are displayed from one, so index 3 reads "4".
    EXPECT_EQ(ctrl->lineNumbers[3]->text, "4");
    EXPECT_FALSE(ctrl->IsSpinning());
}

TEST_F(SlotCtrlTest, LineCountShowsMarkersAndDrawingsForAWhile) {
    Init();
    // Zero lines show nothing, even with a display time given.
    ctrl->SetLineCount(0, 1.5f);
    EXPECT_EQ(Markers(), none);
    EXPECT_EQ(Lines(), none);

    // A display time of zero sets the markers but never brings up the line drawings.
    ctrl->SetLineCount(3, 0.0f);
    EXPECT_EQ(Markers(), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(Lines(), none);
    EXPECT_EQ(ctrl->showLineTime, 0.0f);

    ctrl->SetLineCount(5, 1.5f);
    EXPECT_EQ(Lines(), all);
    // 0.0625 is an exact binary fraction, so the sum has no rounding error: 23 frames give 1.4375
    // s and the 24th gives exactly 1.5 s.
    driver.Step(23, 0.0625f);  // 1.4375 s
    EXPECT_EQ(Lines(), all);
    driver.Step(1, 0.0625f);  // the time runs out on this frame
    EXPECT_EQ(Lines(), none);
    EXPECT_EQ(Markers(), all);
}

TEST_F(SlotCtrlTest, ReelsStopOneByOneInOrderAfterTheirDueTimes) {
    Init();
    StartSpin();
    EXPECT_TRUE(ctrl->IsSpinning());
    for (std::size_t r = 0; r < 5; ++r) {
        EXPECT_TRUE(ctrl->spins[r]->GetNode().ActiveSelf());
        EXPECT_FALSE(ctrl->row[r]->ActiveSelf());
    }
    // Frames of 0.02 s: an animation step every second frame.
    driver.Step(1, 0.02f);
    EXPECT_EQ(ctrl->spinFrame, 0);
    driver.Step(1, 0.02f);
    EXPECT_EQ(ctrl->spinFrame, 1);
    driver.Step(2, 0.02f);
    EXPECT_EQ(ctrl->spinFrame, 2);
    // Four frames have already been run above. The limit of 500 turns a spin that never ends into
    // a failed check instead of a hang.
    int32_t frames = 4;
    while (ctrl->IsSpinning() && frames < 500) {
        driver.Step(1, 0.02f);
        ++frames;
    }
    ASSERT_EQ(stops.size(), 5u);
    for (std::size_t r = 0; r < 5; ++r) {
        // Due times are 0.6, 0.95, 1.3, 1.65 and 2.0 s. A reel can stop only on an animation step,
        // so it must stop past its due time but at most one 0.04 s step later; the 1e-4 absorbs
        // float error from summing frames.
        const float due = 0.6f + 0.35f * static_cast<float>(r);
        EXPECT_EQ(stops[r].reel, static_cast<int32_t>(r));
        EXPECT_GT(stops[r].spinTime, due);
        EXPECT_LE(stops[r].spinTime - 0.04f, due + 1e-4f) << "reel " << r << " stopped a step late";
        EXPECT_TRUE(ctrl->row[r]->ActiveSelf());
        EXPECT_FALSE(ctrl->spins[r]->GetNode().ActiveSelf());
    }
    EXPECT_EQ(ctrl->spinFrame, -1);
}

// With a fast stop requested before the first step, reels 0 to 4 stop on steps 0, 2, 4, 6 and 8,
// whatever their normal due times.
TEST_F(SlotCtrlTest, FastStopStopsAReelOnEveryEvenStepOnTheSlowingStrip) {
    Init();
    StartSpin();
    ctrl->FastStop();
    EXPECT_TRUE(ctrl->IsFastStop());
    std::vector<std::string> shown;
    for (int32_t f = 0; f < 40 && ctrl->IsSpinning(); ++f) {
        driver.Step(1, 1.0f / 60.0f);
        // The counter goes up after a step is handled, so 0 means that no strip picture has been
        // set yet. It is -1 once the spin has ended, which this also skips.
        if (ctrl->spinFrame < 1) continue;  // no animation step yet
        for (std::size_t r = 0; r < 5; ++r)
            if (ctrl->spins[r]->GetNode().ActiveSelf()) shown.push_back(SpinPicture(r));
    }
    ASSERT_EQ(stops.size(), 5u);
    for (std::size_t r = 0; r < 5; ++r) {
        EXPECT_EQ(stops[r].reel, static_cast<int32_t>(r));
        EXPECT_EQ(stops[r].spinFrame, 2 * static_cast<int32_t>(r));
    }
    ASSERT_FALSE(shown.empty());
    for (const std::string& name : shown)
        EXPECT_EQ(name.rfind("slow", 0), 0u) << name;
}

// Before any spin, the screen knows every picture a spin will show (the strips are not on the tree's
// images until they turn), so that all of them are made with the screen and none mid-spin.
TEST_F(SlotCtrlTest, TheScreenHoldsEveryPictureOfItsSpinsBeforeTheFirst) {
    Init(6, true);
    std::vector<int32_t> held;
    // The binary search below relies on this list coming back sorted.
    driver.Manager().CollectTextures(held);
    const SlotCtrlConfig conf = Config(6, true);
    for (const std::vector<Sprite>* sprites : {&conf.spins, &conf.spinsSlow, &conf.icons, &conf.backsBlink})
        for (const Sprite& sprite : *sprites)
            EXPECT_TRUE(std::binary_search(held.begin(), held.end(), sprite.texture)) << sprite.name;
}

// Strips start a fixed distance apart and wrap round. With 6 pictures the distance is 2, so reel 4
// starts at 8 % 6 = 2; with 10 it is 3, so reel 4 starts at 12 % 10 = 2.
TEST_F(SlotCtrlTest, EachReelStartsItsStripAtItsOwnOffset) {
    struct Case {
        int32_t pictures;
        std::array<int32_t, 5> first;
    };
    for (const Case& c : {Case{6, {0, 2, 4, 0, 2}}, Case{10, {0, 3, 6, 9, 2}}}) {
        Init(c.pictures, false);
        StartSpin();
        driver.Step(1, 0.04f);  // step 0
        for (std::size_t r = 0; r < 5; ++r)
            EXPECT_EQ(SpinPicture(r), "spin" + std::to_string(c.first[r])) << c.pictures << " reel " << r;
        driver.Step(1, 0.04f);  // step 1 moves every strip on by one
        EXPECT_EQ(SpinPicture(4), "spin" + std::to_string((c.first[4] + 1) % c.pictures));
        // The same controller is initialised again for the next case, so this spin has to be
        // finished first. The last fast stop comes on step 8, well within 20 frames of one step
        // each.
        ctrl->FastStop();
        driver.Step(20, 0.04f);
        ASSERT_FALSE(ctrl->IsSpinning());
    }
}

TEST_F(SlotCtrlTest, PrizeAnimationBlinksLinesWithTheirMarkersAndAdvancesCells) {
    Init();
    ctrl->SetLineCount(5, 0.0f);
    const uint32_t cells = 0x7;  // reels 0..2 of the top row
    // The first mask has a bit per line, the second a bit per cell. Phases change at about 0.5,
    // 1.0 and 1.5 s while the checks come at 0.6, 1.2 and 1.8 s, so rounding can't move a check
    // into the neighbouring phase.
    ctrl->AnimatePrize(0x2, cells, 0.5f, 0.5f);
    EXPECT_EQ(Lines(), (std::vector<bool>{false, true, false, false, false}));
    EXPECT_EQ(Markers(), all);
    auto* cell = dynamic_cast<IconCtrlHallo*>(ctrl->icons[0][0]);
    // Reel 0, row 1 is bit 5, which 0x7 doesn't contain, so its background must stay transparent.
    auto* other = dynamic_cast<IconCtrlHallo*>(ctrl->icons[0][1]);
    EXPECT_EQ(cell->back->sprite.name, "backgrey");
    EXPECT_EQ(other->back->color.a, 0.0f);

    driver.Step(6, 0.1f);  // past 0.5 s: the dark phase
    EXPECT_EQ(Lines(), none);
    // A winning line's marker goes dark together with its drawing, while the markers of the other
    // lines stay on.
    EXPECT_EQ(Markers(), (std::vector<bool>{true, false, true, true, true}));
    EXPECT_EQ(ctrl->animePrizeFrame, 2);
    EXPECT_EQ(cell->back->sprite.name, "backyellow");
    driver.Step(6, 0.1f);
    EXPECT_EQ(Lines()[1], true);
    EXPECT_EQ(ctrl->animePrizeFrame, 3);

    ctrl->ClearLinePrize();  // clears the picture but the animation comes back next period
    EXPECT_EQ(Lines(), none);
    EXPECT_EQ(cell->back->color.a, 0.0f);
    driver.Step(6, 0.1f);
    EXPECT_EQ(cell->back->color.a, 1.0f);

    ctrl->AnimePrizeStop();
    EXPECT_EQ(Lines(), none);
    EXPECT_EQ(Markers(), all);
    // 1.2 s is longer than a full period of 1.0 s, so an animation that was still running would
    // show itself here.
    driver.Step(12, 0.1f);
    EXPECT_EQ(cell->back->color.a, 0.0f);
    EXPECT_EQ(Markers(), all);
}

TEST_F(SlotCtrlTest, PrizeAnimationOfLinesOnlyCellsOnlyOrNothing) {
    Init();
    ctrl->SetLineCount(5, 0.0f);
    auto* cell = dynamic_cast<IconCtrlHallo*>(ctrl->icons[2][1]);

    ctrl->AnimatePrize(0x1, 0, 0.5f, 0.5f);
    driver.Step(6, 0.1f);
    EXPECT_EQ(Markers()[0], false);
    EXPECT_EQ(cell->back->color.a, 0.0f);
    ctrl->AnimePrizeStop();

    // Cell bits count along a row first: bit 7 is 1 * 5 + 2, row 1 of reel 2, which is
    // icons[2][1].
    ctrl->AnimatePrize(0, 1u << 7, 0.5f, 0.5f);
    EXPECT_EQ(cell->back->color.a, 1.0f);
    driver.Step(6, 0.1f);
    EXPECT_EQ(Markers(), all);
    EXPECT_EQ(ctrl->animePrizeFrame, 2);
    ctrl->AnimePrizeStop();

    ctrl->AnimatePrize(0, 0, 0.5f, 0.5f);  // refreshes the markers, nothing follows
    EXPECT_EQ(Markers(), all);
    driver.Step(12, 0.1f);
    // The first picture counts as frame 1. With both masks empty no second phase follows, so the
    // counter stays there.
    EXPECT_EQ(ctrl->animePrizeFrame, 1);
    EXPECT_EQ(Markers(), all);
}

TEST_F(SlotCtrlTest, SecondLineModeColoursTheNumbersAndLeavesMarkersAlone) {
    Init(6, false, 1);
    ctrl->SetLineCount(5, 0.0f);
    // The dark phase lasts 0.15 s, from 0.5 to 0.65 s, so the check after 0.6 s falls inside it.
    // In this mode the number's colour, white or black, follows the blink instead of the marker.
    ctrl->AnimatePrize(0x5, 0, 0.5f, 0.15f);
    EXPECT_EQ(Lines(), (std::vector<bool>{true, false, true, false, false}));
    EXPECT_EQ(ctrl->lineNumbers[0]->color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(ctrl->lineNumbers[1]->color, (Color{0, 0, 0, 1}));
    driver.Step(6, 0.1f);
    EXPECT_EQ(Lines(), none);
    EXPECT_EQ(Markers(), all);
    EXPECT_EQ(ctrl->lineNumbers[0]->color, (Color{0, 0, 0, 1}));
}

}  // namespace
