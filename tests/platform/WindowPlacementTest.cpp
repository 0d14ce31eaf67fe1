/*
 * Checks that a window's position and size survive a round trip through a settings store, are
 * fitted to the displays at hand, and are tracked while the window changes state. Loading yields
 * either a complete usable placement or an unknown one, and saving skips unusable values. Fitting
 * is exercised on plain values with no store involved. The tracker must be fed reports in the
 * order they happen, since what it stores depends on earlier ones.
 */
#include <gtest/gtest.h>

#include "platform/MemorySettingsStore.h"
#include "platform/WindowPlacement.h"

TEST(WindowPlacement, KeepsAUsablePlacementAndIgnoresDamagedValues) {
    MemorySettingsStore store;
    EXPECT_FALSE(WindowPlacement::Load(store).Known());  // first run: nothing stored

    // The negative x is deliberate: a window partly off the left edge is still usable and must
    // load back unchanged.
    const WindowPlacement placed{-40, 120, 1600, 900, true};
    placed.Save(store);
    EXPECT_EQ(WindowPlacement::Load(store), placed);

    struct Bad {
        const char* key;
        int32_t value;
    };
    // Each case spoils one key of a good placement, and that alone must make the whole placement
    // unknown.
    for (const Bad bad : {Bad{"WINW", 0}, Bad{"WINH", -900}, Bad{"WINW", 1 << 30}, Bad{"WINX", INT32_MIN}}) {
        MemorySettingsStore damaged;
        placed.Save(damaged);
        damaged.SetInt(bad.key, bad.value);
        EXPECT_FALSE(WindowPlacement::Load(damaged).Known()) << bad.key << " " << bad.value;
    }
    // An unusable placement is never written over a good one.
    WindowPlacement{0, 0, 10, 10, false}.Save(store);
    EXPECT_EQ(WindowPlacement::Load(store), placed);
}

TEST(WindowPlacement, FitsTheUsableAreaOfItsDisplay) {
    // Two side by side displays, each with a 40-point panel at the top.
    const std::vector<ScreenArea> two = {{0, 40, 1920, 1040}, {1920, 40, 1280, 984}};
    struct Case {
        const char* what;
        WindowPlacement asked;
        WindowPlacement fitted;
    };
    // The window's centre picks the display, then size and position are clamped to it. At x 1200
    // and width 1000 the centre is 1700, so the first display keeps it and x becomes 1920 - 1000 =
    // 920. At x 1500 the centre is 2000, past 1920, so it moves to the second.
    const Case cases[] = {
        {"fits: unchanged", {100, 200, 1000, 600, false}, {100, 200, 1000, 600, false}},
        {"larger than the screen, centred on it",
         {-320, -180, 2560, 1440, false},
         {0, 40, 1920, 1040, false}},
        {"under the panel", {300, 0, 1000, 600, true}, {300, 40, 1000, 600, true}},
        {"hanging off the right", {1200, 300, 1000, 600, false}, {920, 300, 1000, 600, false}},
        {"on the second display, too tall for it",
         {2000, 100, 1000, 1200, false},
         {2000, 40, 1000, 984, false}},
        {"centre on the second display: onto it",
         {1500, 300, 1000, 600, false},
         {1920, 300, 1000, 600, false}},
        {"off every display: onto the first",
         {9000, -5000, 1000, 600, false},
         {1920 - 1000, 40, 1000, 600, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.asked.FittedTo(two), c.fitted) << c.what;
    const WindowPlacement any{5, 5, 4000, 4000, false};
    EXPECT_EQ(any.FittedTo({}), any) << "no display known";
}

TEST(WindowPlacement, StoresOnlyTheWindowedPlacementThroughFullscreenAndMaximised) {
    const WindowPlacement windowed{200, 150, 1000, 600, false};
    const WindowPlacement full{0, 0, 1920, 1080, true};
    const WindowPlacement stillFullSize{0, 0, 1920, 1080, false};  // left fullscreen, not yet resized

    WindowedPlacement tracker(WindowPlacement{});
    tracker.Observe(windowed, false);
    EXPECT_EQ(tracker.Stored(), windowed);
    // Only the fullscreen flag is taken from this report; position and size stay those of the last
    // windowed one.
    tracker.Observe(full, false);
    EXPECT_EQ(tracker.Stored(), (WindowPlacement{200, 150, 1000, 600, true}))
        << "fullscreen keeps the window's size";
    tracker.Observe(stillFullSize, false);
    EXPECT_EQ(tracker.Stored(), windowed) << "the fullscreen size reported after F11 is not the window's";
    tracker.Observe({0, 0, 1900, 1000, false}, true);
    EXPECT_EQ(tracker.Stored(), windowed) << "maximised keeps the size to come back to";
    const WindowPlacement resized{50, 60, 1280, 720, false};
    tracker.Observe(resized, false);
    EXPECT_EQ(tracker.Stored(), resized);
}
