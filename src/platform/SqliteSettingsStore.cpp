#include "platform/SqliteSettingsStore.h"

#include <sqlite3.h>

#include <limits>
#include <system_error>

#include "platform/DeviceClock.h"
#include "platform/Log.h"

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) "
    "WITHOUT ROWID";

bool ExecSql(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

bool Prepare(sqlite3* db, const char* sql, sqlite3_stmt** statement, std::string& error) {
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) == SQLITE_OK)
        return true;
    error = sqlite3_errmsg(db);
    return false;
}

}  // namespace

SqliteSettingsStore::SqliteSettingsStore(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    std::string error;
    if (TryOpen(error)) return;
    Close();
    MoveAside(error);
    if (TryOpen(error)) return;
    Close();
    cache_.clear();
    Log::Write("Settings store " + file_.string() + " unavailable (" + error +
               "), keeping settings in memory");
}

SqliteSettingsStore::~SqliteSettingsStore() {
    Close();
}

bool SqliteSettingsStore::TryOpen(std::string& error) {
    cache_.clear();
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        error = db_ ? sqlite3_errmsg(db_) : "out of memory";
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    if (!ExecSql(db_, "PRAGMA journal_mode=WAL", error)) return false;
    if (!ExecSql(db_, "PRAGMA synchronous=NORMAL", error)) return false;
    if (!ExecSql(db_, kSchema, error)) return false;

    sqlite3_stmt* check = nullptr;
    if (!Prepare(db_, "PRAGMA quick_check", &check, error)) return false;
    bool healthy = sqlite3_step(check) == SQLITE_ROW &&
                   std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    if (!healthy) error = "integrity check failed";
    sqlite3_finalize(check);
    if (!healthy) return false;

    sqlite3_stmt* select = nullptr;
    if (!Prepare(db_, "SELECT key, value FROM settings", &select, error)) return false;
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        const sqlite3_int64 value = sqlite3_column_int64(select, 1);
        if (key == nullptr || sqlite3_column_type(select, 1) != SQLITE_INTEGER ||
            value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
            Log::Write("Settings store: ignoring a malformed entry");
            continue;
        }
        cache_[key] = static_cast<int32_t>(value);
    }
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    return Prepare(db_,
                   "INSERT INTO settings (key, value) VALUES (?1, ?2) "
                   "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                   &upsert_, error) &&
           Prepare(db_, "BEGIN IMMEDIATE", &begin_, error) && Prepare(db_, "COMMIT", &commit_, error);
}

void SqliteSettingsStore::Close() {
    for (sqlite3_stmt** statement : {&upsert_, &begin_, &commit_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

void SqliteSettingsStore::MoveAside(const std::string& reason) {
    std::filesystem::path target = file_;
    target += ".damaged-" + std::to_string(DeviceClock::NowUnix());
    std::error_code ec;
    std::filesystem::rename(file_, target, ec);
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path side = file_;
        side += suffix;
        std::filesystem::path sideTarget = target;
        sideTarget += suffix;
        std::error_code ignored;
        std::filesystem::rename(side, sideTarget, ignored);
    }
    if (!ec) setAside_ = target;
    Log::Write("Settings store " + file_.string() + " unreadable (" + reason + "), moved aside to " +
               (ec ? std::string("nowhere: ") + ec.message() : target.string()));
}

int32_t SqliteSettingsStore::GetInt(std::string_view key, int32_t fallback) const {
    auto it = cache_.find(key);
    return it == cache_.end() ? fallback : it->second;
}

bool SqliteSettingsStore::HasKey(std::string_view key) const {
    return cache_.find(key) != cache_.end();
}

void SqliteSettingsStore::SetInt(std::string_view key, int32_t value) {
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        cache_.emplace(std::string(key), value);
    } else {
        it->second = value;
    }
    if (!db_) return;
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(upsert_, 2, value);
    Exec(upsert_, "write");
}

void SqliteSettingsStore::Begin() {
    if (db_) Exec(begin_, "begin");
}

void SqliteSettingsStore::Commit() {
    if (db_) Exec(commit_, "commit");
}

bool SqliteSettingsStore::Exec(sqlite3_stmt* statement, std::string_view what) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
    if (!writeFailed_) {
        writeFailed_ = true;  // one line, not one per hand
        Log::Write("Settings store " + std::string(what) + " failed: " + sqlite3_errmsg(db_));
    }
    return false;
}
