#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/SlotConfig.h"
#include "machines/MachineCatalog.h"

class DontDestroy;
class Node;

// A tuned machine file played at its table for review (reelhouse --config FILE): the file's numbers on
// its class's machine, a wallet and settings store of its own in a folder beside the file (never the
// player's), and a banner on every screen saying that this is a test machine.
class TestMachine {
  public:
    const MachineSpec* machineSpec = nullptr;
    SlotConfig config;
    std::filesystem::path file;

    // Reads and checks the file (the simulator's machine-file rules); nothing, with `error` set, when it
    // cannot be read or its numbers are refused.
    static std::optional<TestMachine> Read(const std::filesystem::path& file, std::string& error);
    // The folder of the test machine's wallet and store: "<file name>.test-machine" beside the file.
    static std::filesystem::path DataDirFor(const std::filesystem::path& file);

    // Gives the persistent object's machine of this class the file's numbers.
    void LoadInto(DontDestroy& persistent) const;
    // The banner, built under `parent` (a node that survives loads).
    void ShowBanner(Node& parent) const;

    // The test machine of this run (set by the game's main before the first scene), or null.
    static inline const TestMachine* active = nullptr;
};
