/*
 * Checks playing a machine from a file in place of the built-in one of its class. A tuned Turf
 * file is written to a temporary folder, read with TestMachine::Read and made active through a
 * static pointer; the persistent object created after that takes the file's numbers. Files that
 * cannot be read must yield no machine and an error that starts with their path.
 */
#include "shell/TestMachine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "machines/MachineConfigFile.h"
#include "platform/MemorySettingsStore.h"
#include "scene/SceneDriver.h"
#include "scene/Text.h"
#include "shell/DontDestroy.h"

namespace {

namespace fs = std::filesystem;

class TestMachineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir = fs::temp_directory_path() / ("reelhouse-test-machine-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        // Points at a machine that was local to a test, so it must not stay set for the next one.
        TestMachine::active = nullptr;
        DontDestroy::settingsStore = nullptr;
        DontDestroy::ResetForTests();
        fs::remove_all(dir);
    }
    // The Turf machine's file with its first icon's weight changed to `weight`.
    fs::path TunedTurf(uint32_t weight) {
        const MachineSpec& turf = *MachineCatalog::Find("turf");
        SlotConfig conf = turf.Config();
        conf.iconFrequence[0] = weight;
        const fs::path file = dir / "turf-tuned.json";
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before its path is returned.
        std::ofstream(file) << MachineConfigFile::Write(turf, conf);
        return file;
    }

    fs::path dir;
};

}  // namespace

TEST_F(TestMachineTest, ReadsATunedFileAndKeepsItsWalletBesideIt) {
    std::string error;
    const auto machine = TestMachine::Read(TunedTurf(31), error);
    ASSERT_TRUE(machine) << error;
    // The same catalogue entry, not an equal copy: the addresses are compared.
    EXPECT_EQ(machine->machineSpec, MachineCatalog::Find("turf"));
    EXPECT_EQ(machine->config.iconFrequence[0], 31u);
    EXPECT_EQ(TestMachine::DataDirFor(dir / "turf-tuned.json"), dir / "turf-tuned.json.test-machine");
}

TEST_F(TestMachineTest, RefusesWhatIsNotAMachineFile) {
    // Cut off after the comma, so the text is not complete JSON.
    std::ofstream(dir / "broken.json") << "{\"machineClass\": \"SlotTurfe\", ";
    for (const fs::path& file : {dir, dir / "missing.json", dir / "broken.json"}) {
        std::string error;
        EXPECT_FALSE(TestMachine::Read(file, error)) << file;
        EXPECT_EQ(error.rfind(file.string() + ": ", 0), 0u) << error;
    }
}

// The persistent object plays the file's numbers on the machine of its class (the others stay as built)
// and shows the banner over every scene.
TEST_F(TestMachineTest, ThePersistentObjectPlaysTheFileAndShowsTheBanner) {
    std::string error;
    const auto machine = TestMachine::Read(TunedTurf(29), error);
    ASSERT_TRUE(machine) << error;
    // Both this and the store must be set before Get creates the persistent object. The machine is
    // held by address, so it has to stay alive while it is active.
    TestMachine::active = &*machine;
    MemorySettingsStore store;
    DontDestroy::settingsStore = &store;
    DontDestroy::ResetForTests();
    SceneDriver driver;
    driver.Manager().RegisterBuilder("GameTurfe", [](Node&) {});
    driver.Load("GameTurfe");
    DontDestroy* persistent = DontDestroy::Get(&DontDestroy::Template());
    ASSERT_NE(persistent, nullptr);
    EXPECT_EQ(persistent->slotTurfe->GetConfig().iconFrequence[0], 29u);
    // Only the machine of the file's class is changed; the classic one keeps its catalogue
    // weights.
    EXPECT_EQ(persistent->slotGame01->GetConfig().iconFrequence,
              MachineCatalog::Find("classic")->Config().iconFrequence);
    EXPECT_EQ(persistent->slotTurfe->Play(), 0);  // the horse race's prizes are still the class's rule
    const Node* banner = persistent->GetNode().Find("testMachineBanner");
    ASSERT_NE(banner, nullptr);
    // The banner gives the file's name without its folder.
    EXPECT_NE(banner->Child(0).GetComponent<Text>()->text.find("TEST MACHINE turf-tuned.json"),
              std::string::npos);
}
