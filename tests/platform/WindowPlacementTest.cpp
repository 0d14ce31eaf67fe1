#include <gtest/gtest.h>

#include "platform/MemorySettingsStore.h"
#include "platform/WindowPlacement.h"

TEST(WindowPlacement, KeepsAUsablePlacementAndIgnoresDamagedValues) {
    MemorySettingsStore store;
    EXPECT_FALSE(WindowPlacement::Load(store).Known());  // first run: nothing stored

    const WindowPlacement placed{-40, 120, 1600, 900, true};
    placed.Save(store);
    EXPECT_EQ(WindowPlacement::Load(store), placed);

    struct Bad {
        const char* key;
        int32_t value;
    };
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
