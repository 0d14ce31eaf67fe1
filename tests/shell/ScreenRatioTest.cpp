/*
 * Checks the horizontal scale that fits the picture to a screen's shape, first as plain arithmetic
 * and then on a node in a running scene. The scale is the screen's width over height divided by
 * that of the work size, held between scaleMin and scaleMax.
 */
#include <gtest/gtest.h>

#include "scene/SceneDriver.h"
#include "shell/ScreenRatio.h"

namespace {

TEST(ScreenRatioTest, ScaleFollowsTheAspectRatioWithinItsLimits) {
    struct Case {
        int32_t w;
        int32_t h;
        float scale;
    };
    const ScreenRatio ratio;
    // For 2400 x 1080 that is 2.2222 / 1.7778 = 1.25. 3200 x 1080 would give 1.67 and stops at
    // 1.33; the upright screen would give 0.32 and stops at 0.64. A height of 0 ends at the upper
    // limit, and 0 x 0 gives 1.
    for (const Case& c : {Case{1920, 1080, 1.0f}, Case{2400, 1080, 1.25f}, Case{2340, 1080, 1.21875f},
                          Case{1024, 768, 0.75f}, Case{1280, 1024, 0.703125f}, Case{3200, 1080, 1.33f},
                          Case{1080, 1920, 0.64f}, Case{100, 0, 1.33f}, Case{0, 0, 1.0f}})
        EXPECT_FLOAT_EQ(ratio.ComputeScale(c.w, c.h), c.scale) << c.w << "x" << c.h;
}

TEST(ScreenRatioTest, ScaleMinWinsWhenTheLimitsCross) {
    ScreenRatio ratio;
    ratio.scaleMin = 1.2f;
    ratio.scaleMax = 1.1f;
    EXPECT_FLOAT_EQ(ratio.ComputeScale(1920, 1080), 1.2f);
    // The plain scale is about 2.08, above both limits, and still the lower limit has the last
    // word.
    EXPECT_FLOAT_EQ(ratio.ComputeScale(4000, 1080), 1.2f);
    ratio.workWidth = 1000;
    ratio.workHeight = 1000;
    ratio.scaleMin = 0.1f;
    ratio.scaleMax = 10.0f;
    EXPECT_FLOAT_EQ(ratio.ComputeScale(1920, 1080), 1920.0f / 1080.0f);
}

TEST(ScreenRatioTest, StartScalesTheNodeHorizontallyOnceForTheScreen) {
    SceneDriver driver;
    driver.Manager().SetScreenSize(2400, 1080);
    driver.Manager().RegisterBuilder("S", [](Node& root) {
        Node& n = root.AddChild("fit");
        // A value that Start must overwrite on both axes: x becomes the scale and y becomes 1, not
        // 3.
        n.localScale = {3, 3};
        n.AddComponent<ScreenRatio>();
    });
    driver.Load("S");
    driver.Step();
    Node& n = driver.Root().Child(0);
    EXPECT_EQ(n.localScale, (Vec2{1.25f, 1.0f}));
    driver.Manager().SetScreenSize(1024, 768);
    driver.Step(5);
    EXPECT_EQ(n.localScale, (Vec2{1.25f, 1.0f}));  // not followed after the start
}

}  // namespace
