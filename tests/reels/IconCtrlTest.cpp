/*
 * Drives three icon controllers through icon and frame changes and reads the outcome from the
 * images and scale of the node they sit on. A controller is attached to a node, given its pictures
 * by Init, then told an icon and a frame. Frame 0 is the resting look, and higher frames cycle
 * through the winning animation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "reels/IconCtrlAmaz.h"
#include "reels/IconCtrlHallo.h"
#include "reels/IconCtrlTurfe.h"
#include "reels/SlotCtrlConfig.h"
#include "scene/Image.h"
#include "scene/Node.h"

namespace {

// Gives each sprite a distinct texture id, so a comparison tells which configured picture is
// shown.
Sprite Pic(int32_t id) {
    Sprite s;
    s.texture = id;
    return s;
}

// A cell node as the reel window builds it: its own image is the background, child 0 shows the icon.
struct Cell {
    // Must stay the first member: the two references below are initialised through it, in
    // declaration order, and point into the tree it owns.
    std::unique_ptr<Node> node = Node::Create("cell");
    Image& back = node->AddComponent<Image>();
    Image& icon = node->AddChild("icon").AddComponent<Image>();
};

SlotCtrlConfig BackgroundConfig(bool withBlink) {
    SlotCtrlConfig conf;
    conf.icons = {Pic(10), Pic(11), Pic(12)};
    if (withBlink) conf.backsBlink = {Pic(20), Pic(21)};
    return conf;
}

TEST(IconCtrlAmaz, WinningFramesPulseAndSwapTheBlinkBackgrounds) {
    Cell cell;
    auto& ctrl = cell.node->AddComponent<IconCtrlAmaz>();
    ctrl.Init(BackgroundConfig(true));
    ctrl.SetIcon(2, 0, 0);
    EXPECT_EQ(cell.icon.sprite, Pic(12));
    EXPECT_EQ(cell.back.color.a, 0.0f);
    EXPECT_FLOAT_EQ(cell.node->localScale.x, 0.95f);

    ctrl.SetFrame(1, 0);
    EXPECT_EQ(cell.back.sprite, Pic(20));
    EXPECT_EQ(cell.back.color, (Color{1, 1, 1, 1}));
    EXPECT_FLOAT_EQ(cell.node->localScale.x, 1.026f);
    ctrl.SetFrame(2, 0);
    EXPECT_EQ(cell.back.sprite, Pic(21));
    EXPECT_FLOAT_EQ(cell.node->localScale.y, 0.95f);
    // Odd frames show the first background and even ones the second, so frame 3 looks like frame 1
    // again.
    ctrl.SetFrame(3, 0);
    EXPECT_EQ(cell.back.sprite, Pic(20));

    ctrl.SetFrame(0, 0);  // back to rest after an animation
    EXPECT_EQ(cell.back.color.a, 0.0f);
    EXPECT_FLOAT_EQ(cell.node->localScale.x, 0.95f);
    EXPECT_EQ(cell.icon.sprite, Pic(12));
}

TEST(IconCtrlAmaz, WithoutBlinkBackgroundsOnlyTheScaleChanges) {
    Cell cell;
    auto& ctrl = cell.node->AddComponent<IconCtrlAmaz>();
    ctrl.Init(BackgroundConfig(false));
    // Hidden by hand after Init, so the check below would notice a controller that shows a
    // background without having a picture for it.
    cell.back.color.a = 0.0f;
    ctrl.SetIcon(0, 1, 0);  // a new icon already in its first winning frame
    EXPECT_EQ(cell.icon.sprite, Pic(10));
    EXPECT_FLOAT_EQ(cell.node->localScale.x, 1.026f);
    EXPECT_EQ(cell.back.color.a, 0.0f);
    EXPECT_TRUE(cell.back.sprite.Empty());
}

TEST(IconCtrlHallo, BlinksAtASteadySizeUnlessScalesAreGiven) {
    Cell cell;
    auto& ctrl = cell.node->AddComponent<IconCtrlHallo>();
    ctrl.Init(BackgroundConfig(true));
    ctrl.SetIcon(1, 1, 0);
    EXPECT_EQ(cell.icon.sprite, Pic(11));
    EXPECT_EQ(cell.back.sprite, Pic(20));
    EXPECT_EQ(cell.back.color.a, 1.0f);
    EXPECT_FLOAT_EQ(cell.node->localScale.x, 1.0f);
    ctrl.SetFrame(2, 0);
    EXPECT_EQ(cell.back.sprite, Pic(21));
    ctrl.SetFrame(0, 0);
    EXPECT_EQ(cell.back.color.a, 0.0f);

    SlotCtrlConfig scaled = BackgroundConfig(true);
    scaled.iconScale = {1.2f, 0.8f};
    // The same component is initialised again, and the new scales apply from the next SetFrame
    // without another SetIcon.
    ctrl.Init(scaled);
    ctrl.SetFrame(1, 0);
    EXPECT_FLOAT_EQ(cell.node->localScale.x, 1.2f);
    // Frame 4 is even and takes the second scale, 0.8, while rest goes back to 1.0 and not to
    // either given scale.
    ctrl.SetFrame(4, 0);
    EXPECT_FLOAT_EQ(cell.node->localScale.x, 0.8f);
    ctrl.SetFrame(0, 0);
    EXPECT_FLOAT_EQ(cell.node->localScale.x, 1.0f);
}

TEST(IconCtrlTurfe, PlaysAnEightStepLoopAfterTheStill) {
    auto node = Node::Create("cell");
    // Here the icon is drawn on the node's own image; there is no child and no separate
    // background.
    Image& image = node->AddComponent<Image>();
    auto& ctrl = node->AddComponent<IconCtrlTurfe>();
    SlotCtrlConfig conf;
    for (int32_t icon = 0; icon < 2; ++icon) {
        conf.icons2D.emplace_back();
        // Ids encode both indexes: icon 1, picture 8 is 108.
        for (int32_t p = 0; p < 10; ++p)
            conf.icons2D.back().push_back(Pic(100 * icon + p));
    }
    ctrl.Init(conf);
    ctrl.SetIcon(1, 0, 0);
    EXPECT_EQ(image.sprite, Pic(100));
    // Pairs of frame and expected picture. Positive frames follow frame % 8 + 1, so 7 gives 8, 8
    // wraps to 1 and 9 gives 2. Picture 0 is the still, used for frame 0 and for a negative frame,
    // and is not part of the loop.
    const std::pair<int32_t, int32_t> frames[] = {{1, 2}, {7, 8}, {8, 1}, {9, 2}, {-1, 0}, {0, 0}};
    for (auto [frame, picture] : frames) {
        ctrl.SetFrame(frame, 0);
        EXPECT_EQ(image.sprite, Pic(100 + picture)) << "frame " << frame;
    }
    // A new icon can start mid-animation: frame 1 goes straight to picture 2, without showing the
    // still first.
    ctrl.SetIcon(0, 1, 0);
    EXPECT_EQ(image.sprite, Pic(2));
}

}  // namespace
