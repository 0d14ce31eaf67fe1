/*
 * Checks how a list of command-line words becomes an options object, or no object and an error
 * text. The tests cover each option's value, the defaults, which shift when a screenshot is asked
 * for, and lines that must be refused. Parsing is static and keeps nothing between calls that
 * these tests rely on, so each case stands alone.
 */
#include <gtest/gtest.h>

#include "shell/AppOptions.h"

namespace {

TEST(AppOptionsTest, ReadsEveryOption) {
    std::string error;
    const auto o = AppOptions::Parse(
        {"--scene", "Gallery", "--lang", "pt", "--data-dir", "/tmp/d", "--assets", "a", "--screenshot",
         "shot.png", "--frames", "120", "--size", "800x600", "--fullscreen", "--verbose", "--ads", "flaky"},
        error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->scene, "Gallery");
    // The language is kept as a number: pt is 1, and -1 means none was given.
    EXPECT_EQ(o->language, 1);
    EXPECT_EQ(o->dataDir, "/tmp/d");
    EXPECT_EQ(o->assets, "a");
    EXPECT_EQ(o->screenshot, "shot.png");
    // Given together with --screenshot, explicit frames and size win over the screenshot defaults.
    EXPECT_EQ(o->frames, 120);
    EXPECT_EQ(o->width, 800);
    EXPECT_EQ(o->height, 600);
    EXPECT_TRUE(o->fullscreen);
    EXPECT_TRUE(o->verbose);
    EXPECT_EQ(o->ads, "flaky");
}

TEST(AppOptionsTest, ReadsTheReviewOptions) {
    std::string error;
    const auto o = AppOptions::Parse({"--force-bonus", "7", "--keys", "30:space,400:1,401:esc"}, error);
    ASSERT_TRUE(o) << error;
    // A comma-separated list kept in the order given, each number from 1 to 9; 0 and 10 are
    // refused below.
    EXPECT_EQ(o->forceBonus, std::vector<int32_t>{7});
    EXPECT_EQ(AppOptions::Parse({"--force-bonus", "3,8,1"}, error)->forceBonus,
              (std::vector<int32_t>{3, 8, 1}));
    EXPECT_EQ(AppOptions::Parse({"--config", "tuned.json"}, error)->config, "tuned.json");
    // Each entry is frame:key, with frames counted from 1, and digits and names such as esc both
    // stand for keys.
    const std::vector<std::pair<int32_t, Key>> keys = {
        {30, Key::Space}, {400, Key::Digit1}, {401, Key::Escape}};
    EXPECT_EQ(o->keys, keys);
    // The seed is optional, so an absent one can be told from --seed 0.
    EXPECT_FALSE(o->seed);
    // The largest 64-bit value must survive; one more, ending in 616, is refused below.
    EXPECT_EQ(AppOptions::Parse({"--seed", "18446744073709551615"}, error)->seed, UINT64_MAX);
    EXPECT_EQ(AppOptions::Parse({"--seed", "0"}, error)->seed, 0u);
}

TEST(AppOptionsTest, Defaults) {
    std::string error;
    auto o = AppOptions::Parse({}, error);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->language, -1);
    EXPECT_EQ(o->ads, "house");
    EXPECT_EQ(o->frames, 0);
    EXPECT_EQ(o->width, 1280);
    // Asking for a screenshot alone turns 0 frames into 60 and the 1280 width into a full 1920 x
    // 1080.
    o = AppOptions::Parse({"--screenshot", "x.png"}, error);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->frames, 60);
    EXPECT_EQ(o->width, 1920);
    EXPECT_EQ(o->height, 1080);
}

TEST(AppOptionsTest, RejectsBadCommandLines) {
    // Only the first entry names its type, and the brace lists after it take theirs from it.
    // Besides unknown words and missing values, the cases cover trailing characters (12x),
    // trailing commas (2,) and numbers just out of range. --config and --data-dir each parse alone
    // but not together.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--lang", "fr"},
                                                 {"--lang"},
                                                 {"--frames", "0"},
                                                 {"--frames", "12x"},
                                                 {"--size", "800"},
                                                 {"--size", "10x10"},
                                                 {"--bogus"},
                                                 {"--assets", ""},
                                                 {"--ads", "admob"},
                                                 {"--ads"},
                                                 {"--force-bonus", "0"},
                                                 {"--force-bonus", "10"},
                                                 {"--force-bonus", "2,"},
                                                 {"--force-bonus", "2,10"},
                                                 {"--keys", "30"},
                                                 {"--keys", "30:tab"},
                                                 {"--keys", "0:space"},
                                                 {"--keys", "30:space,"},
                                                 {"--seed"},
                                                 {"--seed", "-1"},
                                                 {"--seed", "18446744073709551616"},
                                                 {"--seed", "7x"},
                                                 {"--config", "t.json", "--data-dir", "/tmp/d"}}) {
        // A fresh string for each case, so a message left by an earlier one cannot pass the check
        // below.
        std::string error;
        EXPECT_FALSE(AppOptions::Parse(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
