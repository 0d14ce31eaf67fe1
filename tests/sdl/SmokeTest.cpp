/*
 * Starts the built game as a separate process for each check and judges it from outside, by its
 * exit code, its printed output, its log and its screenshot. Every test gets its own scratch
 * folder, and the game's state and data folders are pointed into it, so runs do not touch the
 * user's own files. RunGame overwrites the captured output each time, so a test has to read it
 * before starting the next run.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "scene/AssetFixture.h"

namespace fs = std::filesystem;

namespace {

// Runs the real game headless (offscreen video, dummy or missing audio) in a scratch folder.
class SmokeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device rd;
        // The random number keeps tests that run at the same time out of each other's folders.
        work = fs::temp_directory_path() / ("reelhouse-smoke-" + std::to_string(rd()));
        fs::create_directories(work);
    }
    void TearDown() override {
        // With an error code, a failed clean-up does not throw and so does not fail the test.
        std::error_code ec;
        fs::remove_all(work, ec);
    }
    // Returns the game's exit code, or -1 when the shell did not end normally. The shell splits
    // args at spaces. Leak detection is off so that a leak report in a sanitizer build cannot
    // change the exit code, and both output streams land in out.txt.
    int RunGame(const std::string& args, const std::string& audioDriver = "dummy") {
        const std::string command =
            "env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=" + audioDriver +
            " ASAN_OPTIONS=detect_leaks=0 XDG_STATE_HOME=" + (work / "state").string() +
            " XDG_DATA_HOME=" + (work / "data").string() + " " + REELHOUSE_GAME + " " + args + " >" +
            (work / "out.txt").string() + " 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // A file that cannot be opened reads as an empty string, so the caller's search fails with a
    // normal test message.
    std::string Read(const fs::path& file) const {
        std::ifstream in(file);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string Log() const { return Read(work / "state" / "reelhouse" / "reelhouse.log"); }

    fs::path work;
};

// Reads one pixel of a screenshot as 0xRRGGBB.
uint32_t PixelAt(SDL_Surface* s, int x, int y) {
    Uint8 r = 0, g = 0, b = 0;
    // Rows are pitch bytes apart, which can be more than the width times the pixel size.
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    Uint32 value = 0;
    // Copies just one pixel's bytes: a loaded picture may have three per pixel, which cannot be
    // read as an aligned Uint32.
    std::memcpy(&value, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
    SDL_GetRGB(value, s->format, &r, &g, &b);
    return (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | b;
}

TEST_F(SmokeTest, TheGalleryRuns120FramesAndWritesItsScreenshot) {
    AssetFixture assets;
    // The colour here ends in alpha, 0xRRGGBBAA, while PixelAt gives 0xRRGGBB. The name sorts
    // ahead of the sheet's, and the check below needs this sprite in the first tile.
    assets.Sprite("aaa_red", 32, 32, {0xff0000ffu});
    assets.Sheet("strip", 96, 32, {{0, 0, 32, 32}, {32, 0, 32, 32}, {64, 0, 32, 32}});
    assets.Clip("sndPay");
    const fs::path shot = work / "shots" / "gallery.png";
    fs::create_directories(shot.parent_path());
    ASSERT_EQ(RunGame("--scene Gallery --frames 120 --screenshot " + shot.string() + " --assets " +
                      assets.Dir().string() + " --lang pt --verbose"),
              0)
        << Read(work / "out.txt");
    SDL_Surface* image = IMG_Load(shot.c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_EQ(image->w, 1920);
    EXPECT_EQ(image->h, 1080);
    // The first tile (x -845, picture y 400 in work units) shows the red sprite; the back is dark.
    EXPECT_EQ(PixelAt(image, 960 - 845, 540 - 400), 0xff0000u);
    // Looks at the blue channel alone.
    EXPECT_LT(PixelAt(image, 5, 300) & 0xffu, 0x40u);
    SDL_FreeSurface(image);
    const std::string log = Log();
    // The sheet counts as one sprite, whatever its number of slices.
    EXPECT_NE(log.find("Assets: " + assets.Dir().string() + " (2 sprites, 1 sounds)"), std::string::npos)
        << log;
    EXPECT_NE(log.find("120 frames"), std::string::npos) << log;
}

TEST_F(SmokeTest, TheBuildsOwnAssetFolderRunsToo) {
    const fs::path shot = work / "build-assets.png";
    // Without --assets the game falls back to its own folder.
    ASSERT_EQ(RunGame("--scene Gallery --frames 120 --screenshot " + shot.string()), 0)
        << Read(work / "out.txt");
    SDL_Surface* image = IMG_Load(shot.c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_EQ(image->w, 1920);
    SDL_FreeSurface(image);
}

// A missing folder and an audio driver that does not exist must both leave the exit code at 0.
TEST_F(SmokeTest, MissingAssetsAndAudioAreLoggedAndTheGameGoesOn) {
    const fs::path shot = work / "bare.png";
    ASSERT_EQ(RunGame("--frames 30 --screenshot " + shot.string() + " --assets " + (work / "none").string(),
                      "no_such_driver"),
              0)
        << Read(work / "out.txt");
    EXPECT_TRUE(fs::exists(shot));
    const std::string log = Log();
    EXPECT_NE(log.find("Asset folder not found"), std::string::npos) << log;
    EXPECT_NE(log.find("runs silent"), std::string::npos) << log;
}

// Without --verbose too, a screenshot that cannot be written says why.
TEST_F(SmokeTest, AScreenshotThatCannotBeWrittenSaysWhy) {
    // The temporary stream closes at the end of this statement, so the file is there before the
    // game starts. Its path exists, so the run is not refused for a missing folder and fails only
    // when writing.
    std::ofstream(work / "taken") << "a file where a folder should be";
    const fs::path shot = work / "taken" / "shot.png";
    EXPECT_EQ(RunGame("--scene Gallery --frames 2 --screenshot " + shot.string()), 1);
    const std::string out = Read(work / "out.txt");
    EXPECT_NE(out.find("Screenshot could not be written: " + shot.string() + " ("), std::string::npos) << out;
    EXPECT_NE(out.find("Not a directory"), std::string::npos) << out;
}

// A screenshot into a folder that is not there is refused before the run, and no folder is made.
TEST_F(SmokeTest, AScreenshotIntoAMissingFolderIsRefusedAndCreatesNothing) {
    for (const fs::path& shot : {work / "missing" / "shot.png", work / "missing" / "deeper" / "shot.png"}) {
        SCOPED_TRACE(shot);
        EXPECT_EQ(RunGame("--scene Gallery --frames 2 --screenshot " + shot.string()), 1);
        const std::string out = Read(work / "out.txt");
        // The message names the direct parent, missing/deeper in the second case, not the topmost
        // folder that is absent.
        EXPECT_NE(out.find("Screenshot could not be written: " + shot.string() + " (" +
                           shot.parent_path().string() + " does not exist)"),
                  std::string::npos)
            << out;
        EXPECT_FALSE(fs::exists(work / "missing"));
        EXPECT_FALSE(fs::exists(work / "state")) << "nothing is started for a refused run";
    }
}

// --version prints the build's version, which the log's first line names too.
TEST_F(SmokeTest, TheVersionIsPrintedAndOpensTheLog) {
    ASSERT_EQ(RunGame("--version"), 0);
    const std::string out = Read(work / "out.txt");
    // An exact match on both streams together, so --version may print nothing else.
    EXPECT_EQ(out, std::string("reelhouse ") + REELHOUSE_VERSION + "\n");
    ASSERT_EQ(RunGame("--scene Gallery --frames 2"), 0) << Read(work / "out.txt");
    const std::string log = Log();
    const std::string first = log.substr(0, log.find('\n'));
    EXPECT_NE(first.find(std::string("Reelhouse ") + REELHOUSE_VERSION), std::string::npos) << log;
}

// Only the pictures a screen shows are made into textures; the menu shows a few of the sets loaded.
TEST_F(SmokeTest, TheMenuMakesTexturesOnlyForWhatItShows) {
    ASSERT_EQ(RunGame("--frames 30 --verbose"), 0) << Read(work / "out.txt");
    const std::string out = Read(work / "out.txt");
    const auto at = out.find(" pictures made");
    ASSERT_NE(at, std::string::npos) << out;
    // Searches backwards from the phrase to the separator before its two numbers.
    const auto start = out.rfind("; ", at);
    int made = 0;
    int known = 0;
    ASSERT_EQ(std::sscanf(out.c_str() + start, "; %d of %d pictures made", &made, &known), 2) << out;
    EXPECT_GT(made, 0);
    EXPECT_GT(known, 150) << "every sprite set is loaded at start";
    // Whole-number division: with 151 known, at most 29 may be made.
    EXPECT_LT(made, known / 5) << out;
}

TEST_F(SmokeTest, BadCommandLinesAndUnknownScenesExitWithUsage) {
    // Usage errors exit with 2, unlike the 1 of a screenshot that cannot be written.
    EXPECT_EQ(RunGame("--lang fr"), 2);
    EXPECT_NE(Read(work / "out.txt").find("Usage: reelhouse"), std::string::npos);
    EXPECT_EQ(RunGame("--scene Nowhere --frames 1"), 2);
}

}  // namespace
