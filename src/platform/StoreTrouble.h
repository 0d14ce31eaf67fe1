#pragma once

#include <filesystem>
#include <string>

// Why the settings store cannot keep what is played, for the player to be told once. `path` is the
// folder or file in question; `detail` the system's own words (English), when it has any.
struct StoreTrouble {
    enum class Kind {
        None,               // everything is saved
        FolderNotWritable,  // the folder exists but cannot be written: read-only, or memory only
        NotAFolder,         // the data folder's path is taken by a file: memory only
        FileReadOnly,       // the settings file is read-only: its values are shown, nothing is saved
        Unusable,           // anything else the system refused: memory only
    };
    Kind kind = Kind::None;
    std::filesystem::path path;
    std::string detail;
    // Where a damaged settings file was moved before a fresh one began (empty when none was).
    std::filesystem::path setAside;

    bool Saves() const { return kind == Kind::None; }
};
