/*
 * Checks the mapping between window pixels and a 1920 x 1080 work area centred on (0, 0), in both
 * directions.
 */
#include <gtest/gtest.h>

#include "sdl/Letterbox.h"

namespace {

TEST(LetterboxTest, TheWorkAreaIsCentredWithBars) {
    struct Case {
        int32_t w;
        int32_t h;
        float scale;
        Vec2 topLeft;  // pixel of the work area's top-left corner
    };
    // The scale is the smaller of w / 1920 and h / 1080. For 1024 x 768 that is 0.5333, so the
    // area is 576 pixels high and each bar is (768 - 576) / 2 = 96.
    for (const Case& c : {Case{1920, 1080, 1.0f, {0, 0}}, Case{1280, 720, 2.0f / 3.0f, {0, 0}},
                          Case{2400, 1080, 1.0f, {240, 0}}, Case{1024, 768, 1024.0f / 1920.0f, {0, 96}}}) {
        const Letterbox box(c.w, c.h);
        EXPECT_FLOAT_EQ(box.Scale(), c.scale) << c.w << "x" << c.h;
        const Vec2 p = box.ToPixels({-960, 540});
        EXPECT_NEAR(p.x, c.topLeft.x, 1e-3);
        EXPECT_NEAR(p.y, c.topLeft.y, 1e-3);
        const Vec2 centre = box.ToPixels({0, 0});
        EXPECT_NEAR(centre.x, static_cast<float>(c.w) / 2.0f, 1e-3);
        EXPECT_NEAR(centre.y, static_cast<float>(c.h) / 2.0f, 1e-3);
        const Vec2 back =
            box.ToWork(p.x + 10, p.y + 10);  // y grows downwards in pixels, upwards in work units
        // Ten pixels are 10 / scale work units: 15 at a scale of 2/3.
        EXPECT_NEAR(back.x, -960 + 10 / c.scale, 1e-2);
        EXPECT_NEAR(back.y, 540 - 10 / c.scale, 1e-2);
    }
}

}  // namespace
