/*
 * Reads a machine file, proves that its class accepts the numbers, and puts them on the matching
 * machine of the persistent object. Read must succeed first, because LoadInto uses `machineSpec`
 * without a null check. DataDirFor names the separate data folder, and ShowBanner shows that name
 * on screen.
 */
#include "shell/TestMachine.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/SlotCredit.h"
#include "machines/MachineConfigFile.h"
#include "platform/Log.h"
#include "platform/MemorySettingsStore.h"
#include "scene/Image.h"
#include "scene/Node.h"
#include "scene/Text.h"
#include "shell/DontDestroy.h"
#include "theme/Palette.h"

std::optional<TestMachine> TestMachine::Read(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    // Opening a folder as a stream can succeed on some systems, so it is ruled out first. With
    // `ec` a failed query gives false instead of throwing, and the read below then reports the
    // error.
    if (std::filesystem::is_directory(file, ec)) {
        error = file.string() + ": is a folder, not a machine file";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // An empty file passes this test, since copying nothing sets the fail bit on `text` and not on
    // `in`; the parser then gets an empty string.
    if (!in || in.bad()) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    MachineConfigFile::Loaded loaded = MachineConfigFile::Read(text.str());
    if (!loaded.Ok()) {
        error = file.string() + ": " + loaded.error;
        return std::nullopt;
    }
    // The class must take the numbers as its table will load them.
    MemorySettingsStore scratch;
    // The trial machine works on a wallet in memory and is dropped at once; only whether it could
    // be created counts.
    SlotCredit wallet(scratch);
    Random random(1);
    if (!loaded.machineSpec->CreateWith(wallet, random, loaded.config)) {
        error = file.string() + ": the machine's class refuses these numbers";
        return std::nullopt;
    }
    TestMachine machine;
    machine.machineSpec = loaded.machineSpec;
    machine.config = std::move(loaded.config);
    machine.file = file;
    return machine;
}

// The extension stays in the name, so "a.json" and "a.txt" in one folder get separate data. A bare
// file name gives a path relative to the working directory.
std::filesystem::path TestMachine::DataDirFor(const std::filesystem::path& file) {
    std::filesystem::path dir = file.parent_path();
    return dir / (file.filename().string() + ".test-machine");
}

void TestMachine::LoadInto(DontDestroy& persistent) const {
    // Stays null when the class name matches none of the four, which ends in the same log line as
    // a refused load.
    SlotMachine* machine = nullptr;
    if (machineSpec->machineClass == "SlotGame01") machine = persistent.slotGame01.get();
    if (machineSpec->machineClass == "SlotAmaz") machine = persistent.slotAmazon.get();
    if (machineSpec->machineClass == "SlotHalloEX2") machine = persistent.slotHalloEX.get();
    if (machineSpec->machineClass == "SlotTurfe") machine = persistent.slotTurfe.get();
    if (machine == nullptr || machine->Load(*persistent.slotCredit, machineSpec->WithRules(config)) != 0) {
        Log::Write("Test machine " + file.string() + " could not be loaded");
        return;
    }
    Log::Write("Test machine " + file.string() + " plays as " + std::string(machineSpec->gameID));
}

void TestMachine::ShowBanner(Node& parent) const {
    Node& banner = parent.AddChild("testMachineBanner");
    // Along the foot of the screen, below the tables' bars and clear of their displays.
    banner.localPosition = {0, -517};
    banner.size = {1920, 46};
    auto& back = banner.AddComponent<Image>();
    back.solid = true;
    back.color = palette::notices::testMachine;
    Node& label = banner.AddChild("label");
    label.size = banner.size;
    label.AddComponent<Text>("TEST MACHINE " + file.filename().string() +
                                 " - credits and jackpots are kept in " +
                                 DataDirFor(file).filename().string() + ", not in your game",
                             24.0f);
}
