#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/FolderLock.h"
#include "platform/SettingsStore.h"
#include "platform/StoreTrouble.h"

struct sqlite3;
struct sqlite3_stmt;

// The settings store on disk: one SQLite file (WAL journal), every value also cached in memory.
// Opening never fails. The run holds a lock on "<file>.lock": a second copy of the game on the same
// folder reads the values and writes nothing. Before the file is opened for writing it is checked on a
// copy: a damaged one is renamed aside exactly as found (with its journal) and a fresh one is created;
// another program's database is left untouched; a device, FIFO or folder in its place is never opened;
// a journal without its file is set aside. A healthy file that only cannot be written (a read-only file
// or folder) is never moved: it is read as it is, and this run's values stay in memory. When no file can
// be used at all the store keeps its values in memory for this run. A save that fails is retried at every
// following save, with every value. Trouble() says which, for the player to be told.
class SqliteSettingsStore : public SettingsStore {
  public:
    explicit SqliteSettingsStore(std::filesystem::path file);
    ~SqliteSettingsStore() override;
    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    int32_t GetInt(std::string_view key, int32_t fallback) const override;
    void SetInt(std::string_view key, int32_t value) override;
    bool HasKey(std::string_view key) const override;

    // Every stored key with its value, in key order.
    const std::map<std::string, int32_t, std::less<>>& Values() const { return cache_; }
    // False when what is written now is not kept after this run.
    bool IsPersistent() const { return db_ != nullptr && !readOnly_; }
    // Why values are not saved, and where a damaged file went; Kind::None with no set-aside when all is
    // well.
    const StoreTrouble& Trouble() const override { return trouble_; }
    // Keeps a copy of the file as it is now (before this run saved anything) and says where.
    void NoteUnreadable(std::string_view key) const override;
    const std::filesystem::path& File() const { return file_; }
    // Where a damaged file was moved to, empty when none was.
    const std::filesystem::path& SetAside() const { return setAside_; }

  protected:
    void Begin() override;
    void Commit() override;

  private:
    enum class Opened { Ok, Damaged, Refused };
    enum class Found { Fine, Damaged, NotOurs };
    // The first of the file and its journals that is there but is not a regular file.
    std::optional<std::filesystem::path> OddFile() const;
    // Checks a copy of the file (and its WAL) the way a read-write open would find it.
    Found Inspect(std::string& reason) const;
    void SetAsideLoneJournal();
    // Reads the values without writing anything, for a second copy of the game.
    void OpenBesideOtherCopy();
    void KeepInMemory(StoreTrouble::Kind kind, const std::filesystem::path& path, const std::string& why);
    // A failed step of a save: told once, retried with every value at the next save.
    void SaveFailed();
    void ResaveAll();
    // Opens the file (read-write, or read-only) and reads every value.
    Opened TryOpen(bool readOnly, std::string& error);
    void Close();
    bool MoveAside(const std::string& reason);
    // Says why the file or its folder cannot be written; `error` is SQLite's word for it.
    void NoteUnwritable(const std::string& error);
    bool Exec(sqlite3_stmt* statement, std::string_view what);

    std::filesystem::path file_;
    std::filesystem::path setAside_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    std::map<std::string, int32_t, std::less<>> cache_;
    bool writeFailed_ = false;
    bool failedNow_ = false;
    std::string failure_;
    bool readOnly_ = false;
    mutable bool copyKept_ = false;
    mutable StoreTrouble trouble_;
    FolderLock lock_;
};
