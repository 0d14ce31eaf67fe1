#pragma once

#include <filesystem>
#include <string>

// Why the settings store cannot keep what is played, for the player to be told. `path` is the folder or
// file in question; `detail` the system's own words (English), when it has any. The store changes it
// during a run too (a save that fails, saving that works again): `changes` counts those changes.
struct StoreTrouble {
    enum class Kind {
        None,               // everything is saved
        FolderNotWritable,  // the folder exists but cannot be written: read-only, or memory only
        NotAFolder,         // the data folder's path is taken by a file: memory only
        FileReadOnly,       // the settings file is read-only: its values are shown, nothing is saved
        Unusable,           // anything else the system refused: memory only
        NotARegularFile,    // the settings file (or its journal) is a device, FIFO or folder: memory only
        NotOurs,            // the file is some other program's database: left untouched, memory only
        FormatReadOnly,     // the file's format lets this SQLite read it but not write it
        SaveFailed,         // a save failed during the run: the game keeps trying at every save
        AlreadyOpen,        // another running copy of the game holds this data folder: nothing is saved
    };
    Kind kind = Kind::None;
    std::filesystem::path path;
    std::string detail;
    // Where a damaged settings file was moved (or copied) before a fresh one began (empty when none was).
    std::filesystem::path setAside;
    // The set-aside is a journal found without its settings file.
    bool loneJournal = false;
    // Saving failed earlier in this run and works again.
    bool savesAgain = false;
    int changes = 0;

    bool Saves() const { return kind == Kind::None; }
};
