/*
 * Drives the gallery scene the way a player would, with button presses, keys and passing time,
 * over a small set of sprites and clips made for each test. The fixture writes the assets, scans
 * them into the driver and only then loads the scene, because the gallery shows what the scan
 * found. Results are read from tile names, picture nodes and the audio event list. A separate test
 * runs the same scene without assets.
 */
#include <gtest/gtest.h>

#include "scene/AssetFixture.h"
#include "scene/Image.h"
#include "scene/SceneDriver.h"
#include "scene/Text.h"
#include "shell/GalleryCtrl.h"

namespace {

class GalleryCtrlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // With the sheet added below there are TILES + 3 pictures, which is one full page and
        // three tiles on the second. Starting at 100 keeps the numbers three digits long, so order
        // by name is order by number.
        for (int32_t i = 0; i < GalleryCtrl::TILES + 2; ++i)
            assets.Sprite("s" + std::to_string(100 + i), 20, 10);
        assets.Sheet("anim", 30, 10, {{0, 0, 10, 10}, {10, 0, 10, 10}, {20, 0, 10, 10}});
        assets.Clip("sndPay");
        assets.Clip("sndSpin");
        driver.UseAssets(AssetFolder::Scan(assets.Dir()));
        GalleryCtrl::Register(driver.Manager(), "fixture");
        driver.Load("Gallery");
        driver.Step();
        gallery = driver.Root().GetComponentInChildren<GalleryCtrl>();
        ASSERT_NE(gallery, nullptr);
    }
    AssetFixture assets;
    SceneDriver driver;
    GalleryCtrl* gallery = nullptr;
};

TEST_F(GalleryCtrlTest, ShowsEverySpriteByNameAPageAtATime) {
    EXPECT_EQ(gallery->SpritePageCount(), 2);
    EXPECT_EQ(gallery->TileName(0), "anim");
    EXPECT_EQ(gallery->TileName(1), "s100");
    EXPECT_TRUE(driver.Press("gallery/bar/spritesNext"));
    // The first page holds anim and s100 to s126, 28 tiles, so the second begins at s127 and ends
    // with s129 in its third tile.
    EXPECT_EQ(gallery->TileName(0), "s127");
    EXPECT_EQ(gallery->TileName(2), "s129");
    EXPECT_EQ(gallery->TileName(3), "");  // the rest of the last page is hidden
    driver.PressKey(Key::Right);          // wraps round to the first page
    driver.Step();
    EXPECT_EQ(gallery->TileName(0), "anim");
}

TEST_F(GalleryCtrlTest, SheetsCycleThroughTheirSlices) {
    Node& picture = *driver.Root().Find("gallery/sprites/tile0/picture");
    const Image& image = *picture.GetComponent<Image>();
    EXPECT_EQ(image.sprite.slice, 0);
    EXPECT_EQ(picture.size.x, picture.size.y);  // square slices fit a square box
    // Goes just past one slice's time, in steps of 0.05 s. The next call adds two more, and three
    // changes on a sheet of three slices lead back to slice 0.
    driver.StepSeconds(GalleryCtrl::SLICE_SECONDS + 0.01f, 0.05f);
    EXPECT_EQ(image.sprite.slice, 1);
    driver.StepSeconds(2 * GalleryCtrl::SLICE_SECONDS + 0.01f, 0.05f);
    EXPECT_EQ(image.sprite.slice, 0);
    const Node& single = *driver.Root().Find("gallery/sprites/tile1/picture");
    EXPECT_FLOAT_EQ(single.size.x, 2 * single.size.y);  // 20 x 10 keeps its shape
}

TEST_F(GalleryCtrlTest, ClipRowsPlayOnceOrLoopAndQuitEndsTheApp) {
    // A reference to the driver's list, so it grows with each press and back() is the latest
    // event.
    const auto& events = driver.Audio().Events();
    EXPECT_TRUE(driver.Press("gallery/sounds/clip0/play"));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events.back(), "once sndPay 1.00");
    EXPECT_TRUE(driver.Press("gallery/sounds/clip1/loop"));
    EXPECT_NE(events.back().find("sndSpin 1.00 loop"), std::string::npos);
    EXPECT_TRUE(driver.Press("gallery/sounds/clip1/loop"));  // again: stops it
    // Searching backwards from position 0 finds the text only at the very start of the event.
    EXPECT_EQ(events.back().rfind("stop ", 0), 0u);
    EXPECT_FALSE(driver.Press("gallery/sounds/clip2/play"));  // no third clip: row hidden
    driver.PressKey(Key::Escape);
    driver.Step();
    EXPECT_TRUE(driver.Manager().QuitRequested());
}

// No assets are handed to the driver here, so the message takes the place of tiles and asking for
// a tile's name gives an empty string.
TEST(GalleryEmptyTest, AnEmptyFolderSaysSo) {
    SceneDriver driver;
    GalleryCtrl::Register(driver.Manager(), "none");
    driver.Load("Gallery");
    driver.Step();
    EXPECT_EQ(driver.Root().Find("gallery/empty")->GetComponent<Text>()->text,
              "No sprites in the asset folder");
    EXPECT_EQ(driver.Root().GetComponentInChildren<GalleryCtrl>()->TileName(0), "");
}

}  // namespace
