/*
 * Drives the sound controls by key presses and node clicks, then checks the levels, the panel
 * labels and what survives a restart. A GameRun stands for one session: it publishes its settings
 * store through the global PlayerSettings::store, loads a scene and installs the controls on top.
 * Because that pointer is shared, one run has to end before the next begins.
 */
#include <gtest/gtest.h>

#include <memory>

#include "comfort/PlayerSettings.h"
#include "comfort/SoundPanelCtrl.h"
#include "platform/SqliteSettingsStore.h"
#include "scene/Button.h"
#include "scene/SceneDriver.h"
#include "scene/SoundLevels.h"
#include "scene/Text.h"
#include "support/TempDir.h"

namespace {
// One run of the game: a store on `file`, a scene with a button on Space, and the sound controls.
struct GameRun {
    // The store is published before Install, and a second run on the same file shows the saved
    // levels as soon as this constructor ends.
    explicit GameRun(const std::filesystem::path& file) : store(file) {
        PlayerSettings::store = &store;
        driver.Manager().RegisterBuilder("Table", [this](Node& root) {
            Button& play = root.AddChild("play").AddComponent<Button>();
            play.keys = {Key::Space};
            play.onClick = [this](int32_t) { ++plays; };
        });
        driver.Load("Table");
        ctrl = &SoundPanelCtrl::Install(driver.Manager(), &levels);
        driver.Step();
    }
    // Clears the shared pointer before the store member is destroyed. With two overlapping runs,
    // the first to end would also cut off the other.
    ~GameRun() { PlayerSettings::store = nullptr; }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // The path must name an existing node, since the result of Find is dereferenced. A failed
    // ASSERT leaves this helper but not the calling test.
    void Press(const char* path) { ASSERT_TRUE(driver.Press(*ctrl->GetNode().Find(path))) << path; }
    // The method hides the enum of the same name, so the parameter needs ::Key. The step runs a
    // frame in which the press can take effect.
    void Key(::Key key) {
        driver.PressKey(key);
        driver.Step();
    }

    SqliteSettingsStore store;
    SceneDriver driver;
    // Declared before levels, which is constructed from it.
    RecordingAudioOut out;
    SoundLevels levels{out};
    SoundPanelCtrl* ctrl = nullptr;
    int plays = 0;
};
}  // namespace

TEST(SoundPanelCtrl, MuteAndVolumesAreKeptAcrossARestart) {
    TempDir dir;
    const auto file = dir.Path() / "settings.sqlite3";
    {
        GameRun first(file);
        EXPECT_FALSE(first.levels.Muted());
        EXPECT_FLOAT_EQ(first.levels.MusicVolume(), 1.0f);
        first.Key(Key::M);
        EXPECT_TRUE(first.levels.Muted());
        EXPECT_TRUE(first.ctrl->GetNode().Find("speaker/cross")->ActiveSelf());
        first.Press("gear");
        first.Press("panel/box/musicDown");
        first.Press("panel/box/musicDown");
        // Effects go 100, 90, 100, 100, 90. If the second up passed 100, the last down would show
        // 100% instead of 90%.
        first.Press("panel/box/effectsDown");
        first.Press("panel/box/effectsUp");
        first.Press("panel/box/effectsUp");  // already at 100: stays
        first.Press("panel/box/effectsDown");
        EXPECT_EQ(first.ctrl->txtMusic->text, "80%");
        EXPECT_EQ(first.ctrl->txtEffects->text, "90%");
    }
    GameRun second(file);
    EXPECT_TRUE(second.levels.Muted());
    EXPECT_FLOAT_EQ(second.levels.MusicVolume(), 0.8f);
    EXPECT_FLOAT_EQ(second.levels.EffectsVolume(), 0.9f);
    EXPECT_FALSE(second.ctrl->GetNode().Find("speaker/waves")->ActiveSelf());
    second.Key(Key::M);
    EXPECT_FALSE(second.levels.Muted());
    // The default of -1 tells a missing key from a stored 0, so this proves that unmuting was
    // written.
    EXPECT_EQ(second.store.GetInt(PlayerSettings::KEY_MUTE, -1), 0);
}

// F2 opens the panel; while it is open the scene's keys do not reach the scene; Esc closes it.
TEST(SoundPanelCtrl, OpenPanelShieldsTheSceneUntilClosed) {
    TempDir dir;
    GameRun run(dir.Path() / "settings.sqlite3");
    run.Key(Key::Space);
    EXPECT_EQ(run.plays, 1);
    run.Key(Key::F2);
    EXPECT_TRUE(run.ctrl->PanelOpen());
    run.Key(Key::Space);
    run.Key(Key::Digit5);
    EXPECT_EQ(run.plays, 1);
    run.Key(Key::Escape);
    EXPECT_FALSE(run.ctrl->PanelOpen());
    run.Key(Key::Space);
    EXPECT_EQ(run.plays, 2);
}
