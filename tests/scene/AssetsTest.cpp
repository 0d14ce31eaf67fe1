/*
 * Checks how asset folders are scanned and how pictures and sounds are then looked up by name.
 * Most cases write files with a fixture, scan them into a folder index and hand that index to the
 * scene driver, whose stores answer the lookups. Bad input is expected to give empty results and
 * log lines rather than exceptions. The place where a log capture is created therefore matters: it
 * has to exist before the call whose messages are counted.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/Log.h"
#include "scene/AssetFixture.h"
#include "scene/AssetFolder.h"
#include "scene/AudioSource.h"
#include "scene/HeadlessTextures.h"
#include "scene/SceneDriver.h"

namespace {

// Comments, blank lines and a trailing carriage return are accepted silently. The five lines with
// too few numbers, too many, a negative x, a zero width and letters are each reported and skipped,
// without ending the parse.
TEST(AssetFolderTest, SliceIndexSkipsCommentsBlanksAndBrokenLines) {
    std::istringstream in(
        "# frames of the spin strip\n"
        "0 0 10 20\n"
        "\n"
        "   # indented comment\n"
        "10 0 10 20\r\n"
        "5 5 10\n"
        "1 2 3 4 5\n"
        "-1 0 4 4\n"
        "0 0 0 4\n"
        "a b c d\n"
        "20 0 10 20\n");
    std::vector<std::string> problems;
    const auto slices = AssetFolder::ParseSlices(in, &problems);
    EXPECT_EQ(slices, (std::vector<PixelRect>{{0, 0, 10, 20}, {10, 0, 10, 20}, {20, 0, 10, 20}}));
    ASSERT_EQ(problems.size(), 5u);
    EXPECT_EQ(problems[0].rfind("line 6:", 0), 0u);
}

TEST(AssetFolderTest, ScanIndexesSpritesSheetsAndClipsByName) {
    AssetFixture assets;
    assets.Sprite("g1ic01", 8, 8);
    assets.Sheet("g2Icons", 30, 10, {{0, 0, 10, 10}, {10, 0, 10, 10}, {20, 0, 10, 10}});
    assets.Clip("sndPay");
    // Two files share one clip name here; they must become a single entry that points to the .wav,
    // and the text file among the sprites must be ignored.
    assets.Clip("sndSpin", "ogg");
    assets.Clip("sndSpin", "wav");
    assets.Raw("sprites/readme.txt", "not a sprite");
    const AssetFolder folder = AssetFolder::Scan(assets.Dir());
    ASSERT_EQ(folder.Sprites().size(), 2u);
    EXPECT_TRUE(folder.Sprites().at("g1ic01").slices.empty());
    EXPECT_FALSE(folder.Sprites().at("g2Icons").slices.empty());
    ASSERT_EQ(folder.Sounds().size(), 2u);
    EXPECT_EQ(folder.Sounds().at("sndSpin").extension(), ".wav");
}

TEST(AssetFolderTest, AMissingFolderIsEmptyAndLogged) {
    LogCapture log;
    const AssetFolder folder = AssetFolder::Scan("/nonexistent/reelhouse/assets");
    EXPECT_TRUE(folder.Sprites().empty());
    EXPECT_TRUE(log.Contains("Asset folder not found: /nonexistent/reelhouse/assets"));
}

class SpriteStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        assets.Sprite("backgrey", 16, 12);
        // The last slice ends at x = 35 + 10 = 45, beyond the width of 40, while the other three
        // fit.
        assets.Sheet("g4icons", 40, 10, {{0, 0, 10, 10}, {10, 0, 10, 10}, {30, 0, 10, 10}, {35, 0, 10, 10}});
        // Scanning takes this file in by its name; the bad contents come to light when the sprite
        // is asked for.
        assets.Raw("sprites/broken.png", "garbage");
        driver.UseAssets(AssetFolder::Scan(assets.Dir()));
    }
    AssetFixture assets;
    SceneDriver driver;
};

TEST_F(SpriteStoreTest, SingleSpritesAndSheetsInOrder) {
    LogCapture log;
    SpriteStore& store = driver.Sprites();
    const Sprite one = store.One("backgrey");
    EXPECT_FALSE(one.Empty());
    EXPECT_EQ(one.rect, (PixelRect{0, 0, 16, 12}));
    EXPECT_EQ(one.name, "backgrey");
    const auto sheet = store.Sheet("g4icons");
    ASSERT_EQ(sheet.size(), 3u);  // the slice that leaves the picture is dropped, with a log line
    EXPECT_EQ(sheet[2].rect, (PixelRect{30, 0, 10, 10}));
    EXPECT_EQ(sheet[2].slice, 2);
    // The two lookups cover for each other: One on a sheet gives its first slice, and Sheet on a
    // single picture gives a list of one.
    EXPECT_EQ(store.One("g4icons"), sheet[0]);
    EXPECT_EQ(store.Sheet("backgrey"), (std::vector<Sprite>{one}));
    EXPECT_TRUE(store.IsSheet("g4icons"));
    EXPECT_FALSE(store.IsSheet("backgrey"));
    // Names come back sorted and include the undecodable file. The log check below shows that
    // listing it doesn't try to load it.
    EXPECT_EQ(store.Names(), (std::vector<std::string>{"backgrey", "broken", "g4icons"}));
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"Sprite sheet g4icons: slice 3 lies outside the picture"}));
}

// Far-out numbers in a damaged slice index must not wrap around into the picture.
TEST(SpriteStoreEdgeTest, SlicesWithHugeNumbersAreDroppedNotWrappedIn) {
    AssetFixture assets;
    assets.Sheet("wide", 40, 10,
                 {{0, 0, 10, 10}, {2000000000, 0, 2000000000, 10}, {0, 2000000000, 10, 2000000000}});
    SceneDriver driver;
    driver.UseAssets(AssetFolder::Scan(assets.Dir()));
    LogCapture log;
    EXPECT_EQ(driver.Sprites().Sheet("wide").size(), 1u);
    // The number in the message is the position the slice would have had among those kept. The
    // first drop leaves that position at 1, so both messages say slice 1.
    EXPECT_EQ(log.Count("Sprite sheet wide: slice 1 lies outside the picture"), 2u);
}

TEST_F(SpriteStoreTest, MissingAndBrokenNamesGiveEmptyEntriesAndOneLogLineEach) {
    LogCapture log;
    SpriteStore& store = driver.Sprites();
    EXPECT_TRUE(store.One("nothing").Empty());
    EXPECT_TRUE(store.Sheet("nothing").empty());
    EXPECT_TRUE(store.One("nothing").Empty());
    EXPECT_TRUE(store.One("broken").Empty());
    EXPECT_TRUE(store.Sheet("broken").empty());
    // "nothing" was asked for three times and "broken" twice, through both lookups, yet a name is
    // logged only on its first failure.
    EXPECT_EQ(log.Count("Sprite not found: nothing"), 1u);
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[1].rfind("Sprite could not be loaded: broken", 0), 0u);
}

TEST_F(SpriteStoreTest, DefinedSpritesNeedNoFiles) {
    driver.Sprites().Define("sa01", 100, 80);
    driver.Sprites().Define("_MOR", 60, 20, {{0, 0, 20, 20}, {20, 0, 20, 20}, {40, 0, 20, 20}});
    EXPECT_EQ(driver.Sprites().One("sa01").rect, (PixelRect{0, 0, 100, 80}));
    EXPECT_EQ(driver.Sprites().Sheet("_MOR").size(), 3u);
    EXPECT_NE(driver.Sprites().One("sa01"), driver.Sprites().One("_MOR"));
}

// A damaged slice index quotes its lines in the log: whatever bytes they hold, the log stays text.
TEST(SpriteStoreEdgeTest, GarbageInASliceIndexIsLoggedEscaped) {
    AssetFixture assets;
    assets.Sprite("junk", 40, 10);
    using namespace std::string_literals;
    assets.Raw("sprites/junk.slices", "0 0 10 10\n\x01\x1b[31m\xff\xfe\x00zz\r\ncaf\xc3\xa9 \xc0\xaf\n"s);
    SceneDriver driver;
    driver.UseAssets(AssetFolder::Scan(assets.Dir()));
    // The capture starts after the scan and still sees the messages, so the index is parsed on the
    // first lookup and not while scanning.
    LogCapture log;
    EXPECT_EQ(driver.Sprites().Sheet("junk").size(), 1u);
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{
                  "Sprite sheet junk: line 2: not \"x y w h\": \\x01\\x1b[31m\\xff\\xfe\\x00zz\\x0d",
                  "Sprite sheet junk: line 3: not \"x y w h\": caf\xc3\xa9 \\xc0\\xaf",
              }));
}

TEST(SoundBankTest, ClipsPlayThroughSourcesAndMissingNamesAreLoggedOnce) {
    AssetFixture assets;
    assets.Clip("sndPay");
    assets.Clip("sndSpin");
    SceneDriver driver;
    driver.UseAssets(AssetFolder::Scan(assets.Dir()));
    LogCapture log;
    const Sound pay = driver.Sounds().Get("sndPay");
    const Sound spin = driver.Sounds().Get("sndSpin");
    const Sound none = driver.Sounds().Get("sndNone");
    // The second request for the same missing name must not add another log line.
    driver.Sounds().Get("sndNone");
    EXPECT_EQ(pay.name, "sndPay");
    EXPECT_TRUE(none.Empty());
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Sound not found: sndNone"}));

    driver.Manager().RegisterBuilder("S", [](Node& root) {
        root.AddChild("oneshot").AddComponent<AudioSource>();
        root.AddChild("loop").AddComponent<AudioSource>();
    });
    driver.Load("S");
    auto& oneshot = *driver.Root().Child(0).GetComponent<AudioSource>();
    auto& loop = *driver.Root().Child(1).GetComponent<AudioSource>();
    oneshot.PlayOneShot(pay, 0.5f);
    oneshot.PlayOneShot(pay);
    // An empty sound is skipped without an event, which is why the list below has just two "once"
    // entries.
    oneshot.PlayOneShot(none);
    loop.clip = spin;
    loop.loop = true;
    loop.volume = 0.6f;
    loop.Play();
    EXPECT_TRUE(loop.IsPlaying());
    loop.clip = none;
    loop.Play();  // an empty clip leaves the loop running
    EXPECT_EQ(driver.Audio().Playing(loop.SourceId()), "sndSpin");
    // Copied now because the source, and with it the reference `loop`, is gone after the Destroy
    // and Step below.
    const std::string id = std::to_string(loop.SourceId());
    EXPECT_EQ(driver.Audio().Events(), (std::vector<std::string>{"once sndPay 0.50", "once sndPay 1.00",
                                                                 "play " + id + " sndSpin 0.60 loop"}));
    driver.Root().Child(1).Destroy();
    // Destroy takes effect at the end of a frame, so a step is needed before the stop event
    // appears.
    driver.Step();
    EXPECT_EQ(driver.Audio().Events().back(), "stop " + id);  // a destroyed source falls silent
}

}  // namespace
