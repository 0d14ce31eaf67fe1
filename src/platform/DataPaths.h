#pragma once

#include <filesystem>

// Where Reelhouse keeps its files: $XDG_DATA_HOME/reelhouse (settings) and $XDG_STATE_HOME/reelhouse
// (log), with the usual ~/.local fallbacks. An override (the --data-dir option) replaces the data folder.
class DataPaths {
  public:
    static std::filesystem::path DataDir();
    static std::filesystem::path StateDir();
    static void OverrideDataDir(std::filesystem::path dir);
    static std::filesystem::path SettingsFile() { return DataDir() / "settings.sqlite3"; }
    static std::filesystem::path LogFile() { return StateDir() / "reelhouse.log"; }
};
