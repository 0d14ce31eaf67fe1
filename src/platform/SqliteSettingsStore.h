#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/SettingsStore.h"

struct sqlite3;
struct sqlite3_stmt;

// The settings store on disk: one SQLite file (WAL journal), every value also cached in memory.
// Opening never fails: a file that cannot be opened or is corrupt is renamed aside (logged) and a fresh
// one is created; if even that fails, the store keeps its values in memory for this run (logged).
class SqliteSettingsStore : public SettingsStore {
  public:
    explicit SqliteSettingsStore(std::filesystem::path file);
    ~SqliteSettingsStore() override;
    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    int32_t GetInt(std::string_view key, int32_t fallback) const override;
    void SetInt(std::string_view key, int32_t value) override;
    bool HasKey(std::string_view key) const override;

    // False when the store fell back to memory only.
    bool IsPersistent() const { return db_ != nullptr; }
    const std::filesystem::path& File() const { return file_; }
    // Where a damaged file was moved to, empty when none was.
    const std::filesystem::path& SetAside() const { return setAside_; }

  protected:
    void Begin() override;
    void Commit() override;

  private:
    bool TryOpen(std::string& error);
    void Close();
    void MoveAside(const std::string& reason);
    bool Exec(sqlite3_stmt* statement, std::string_view what);

    std::filesystem::path file_;
    std::filesystem::path setAside_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    std::map<std::string, int32_t, std::less<>> cache_;
    bool writeFailed_ = false;
};
