/*
 * Checks that the sprite sets of the four games are filled from the names and sheets in a sprite
 * store. The fixture defines only a few of the names, so each test can tell an entry that was
 * found from one left empty. The tests cover single names, sheets cut into icon tables, and what
 * happens when a loader runs twice or a sheet is too short.
 */
#include "shell/ResourcesCtrl.h"

#include <gtest/gtest.h>

#include "platform/Log.h"
#include "scene/SceneDriver.h"

namespace {

// A sprite store that knows the names the loaders ask for, as in-memory pictures.
class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SpriteStore& store = driver.Sprites();
        Sheet("g2Icons", 10);
        Sheet("g4icons", 70);
        Sheet("_BALL3", 6);
        for (const char* name :
             {"g1ic01", "backgrey", "sa06", "sb01", "icon10", "TI0", "jtu_05", "M13", "MI12"})
            store.Define(name, 8, 8);
    }
    // Makes a row of 4 x 4 slices; calling it again with a known name replaces the sheet, which
    // the last test relies on.
    void Sheet(const std::string& name, int32_t slices) {
        std::vector<PixelRect> rects;
        for (int32_t i = 0; i < slices; ++i)
            rects.push_back({i * 4, 0, 4, 4});
        driver.Sprites().Define(name, slices * 4, 4, rects);
    }
    SceneDriver driver;
};

}  // namespace

TEST_F(ResourcesTest, LoadsTheNamesEachHolderReads) {
    ResourcesCtrl resources;
    ASSERT_EQ(resources.Load(driver.Sprites()), 0);
    const ResourceGame1& classic = *resources.game01;
    EXPECT_EQ(classic.icons[0].name, "g1ic01");
    EXPECT_TRUE(classic.icons[1].Empty());  // not in the store: an empty entry
    EXPECT_EQ(classic.backsBlink[0].name, "backgrey");
    // These names count from 1 while the array counts from 0, so sa06 is entry 5. The TI names
    // start at 0 and match their index.
    EXPECT_EQ(classic.spins[5].name, "sa06");
    EXPECT_EQ(classic.spins2[0].name, "sb01");
    EXPECT_EQ(resources.game03->icons[9].name, "icon10");
    EXPECT_EQ(resources.game03->spins[0].name, "TI0");
    EXPECT_EQ(resources.game03->bonus01->win[0].name, "M13");
    EXPECT_EQ(resources.game03->bonus01->lose[11].name, "MI12");
    EXPECT_EQ(resources.game04->spins[4].name, "jtu_05");
    // The bonus sets no start-up loader asks for stay absent; the others exist.
    EXPECT_EQ(resources.game02->bonus06, nullptr);
    EXPECT_EQ(resources.game03->bonus06, nullptr);
    EXPECT_NE(resources.game02->bonus07, nullptr);
    EXPECT_NE(resources.game02->bonus04, nullptr);
    EXPECT_TRUE(resources.game02->backsBlink.empty());
}

TEST_F(ResourcesTest, AmazonIconsAreTheSheetReversedAndTurfIconsSliceTheSheetByTen) {
    ResourcesCtrl resources;
    resources.Load(driver.Sprites());
    const std::vector<Sprite> sheet = driver.Sprites().Sheet("g2Icons");
    ASSERT_EQ(resources.game02->icons.size(), 10u);
    // Entry i is slice 9 - i, so the first and the last change places.
    EXPECT_EQ(resources.game02->icons[0], sheet[9]);
    EXPECT_EQ(resources.game02->icons[9], sheet[0]);
    const std::vector<Sprite> turf = driver.Sprites().Sheet("g4icons");
    // Row and column make the slice number, row * 10 + column: [6][9] is slice 69 and [2][3] is
    // slice 23.
    EXPECT_EQ(resources.game04->icons[6][9], turf[69]);
    EXPECT_EQ(resources.game04->icons[2][3], turf[23]);
}

TEST_F(ResourcesTest, LoadersAreIdempotentAndShortSheetsLeaveEmptyEntries) {
    ResourceGame2 amazon;
    amazon.LoadBonus06(driver.Sprites());
    ASSERT_NE(amazon.bonus06, nullptr);
    // Only the sheet _BALL3 exists in the fixture, so row 3 is filled up to its sixth slice and
    // row 0 stays empty.
    EXPECT_FALSE(amazon.bonus06->numbers[3][5].Empty());
    EXPECT_TRUE(amazon.bonus06->numbers[0][0].Empty());
    Resources02Bonus06* first = amazon.bonus06.get();
    amazon.LoadBonus06(driver.Sprites());
    EXPECT_EQ(amazon.bonus06.get(), first);

    Sheet("g4icons", 20);  // too short: the missing pictures are empty, nothing crashes
    ResourceGame4 turf;
    LogCapture log;
    turf.Load(driver.Sprites());
    // Twenty slices fill rows 0 and 1. Slice 19 is the last one there, and [2][0] would need slice
    // 20.
    EXPECT_FALSE(turf.icons[1][9].Empty());
    EXPECT_TRUE(turf.icons[2][0].Empty());
    EXPECT_FALSE(log.Lines().empty());
    const Sprite kept = turf.icons[0][0];
    Sheet("g4icons", 70);
    turf.Load(driver.Sprites());  // loaded once only
    EXPECT_EQ(turf.icons[0][0], kept);
    // The full sheet would now have a picture for this entry; that it is still empty shows the
    // second Load did not read again.
    EXPECT_TRUE(turf.icons[2][0].Empty());
}
