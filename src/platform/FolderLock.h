#pragma once

#include <filesystem>

// An advisory lock on a file held for the life of the object (flock): one running copy of the game per
// data folder. The lock goes with the process, so a crash never leaves it behind.
class FolderLock {
  public:
    enum class State {
        Held,          // this process holds the lock
        TakenByOther,  // another process holds it
        Unavailable,   // the lock file cannot be made (a read-only folder): nobody can write there anyway
    };
    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Tries once, without waiting, to lock `file` (created when missing).
    State Take(const std::filesystem::path& file);

  private:
    int fd_ = -1;
};
