#include "platform/SqliteSettingsStore.h"

#include <sqlite3.h>

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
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

// What a failed step says of the file: the system refusing to write or lock it says nothing of its
// contents (the file is left alone); anything else means the file itself is bad.
bool SaysDamaged(int code) {
    switch (code & 0xff) {
        case SQLITE_READONLY:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_NOMEM:
        case SQLITE_FULL:
        case SQLITE_AUTH:
            return false;
        default:
            return true;
    }
}

// A file: URI for `path` with every character outside the plain set escaped.
std::string FileUri(const std::filesystem::path& path, const char* query) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const char ch : path.string()) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += ch;
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xfu];
        }
    }
    return uri + query;
}

}  // namespace

SqliteSettingsStore::SqliteSettingsStore(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    std::string error;
    const Opened opened = TryOpen(false, error);
    if (opened == Opened::Ok) {
        if (sqlite3_db_readonly(db_, "main") != 1) return;
        // SQLite fell back to reading a file it may not write.
        readOnly_ = true;
        NoteUnwritable("attempt to write a readonly database");
        Log::Write("Settings store " + file_.string() +
                   " is read-only: its values are shown, nothing is saved");
        return;
    }
    Close();
    if (opened == Opened::Damaged) {
        if (MoveAside(error)) {
            if (TryOpen(false, error) == Opened::Ok && sqlite3_db_readonly(db_, "main") != 1) {
                trouble_.setAside = setAside_;
                return;
            }
            Close();
        }
    } else if (std::filesystem::exists(file_, ec)) {
        // A healthy file that cannot be written stays where it is; its values are read as they are.
        std::string readError;
        if (TryOpen(true, readError) == Opened::Ok) {
            readOnly_ = true;
            NoteUnwritable(error);
            Log::Write("Settings store " + file_.string() + " cannot be written (" + error +
                       "): its values are shown, nothing is saved");
            return;
        }
        Close();
    }
    cache_.clear();
    NoteUnwritable(error);
    Log::Write("Settings store " + file_.string() + " unavailable (" + error +
               "), keeping settings in memory");
}

SqliteSettingsStore::~SqliteSettingsStore() {
    Close();
}

void SqliteSettingsStore::NoteUnwritable(const std::string& error) {
    trouble_.setAside = setAside_;
    trouble_.detail.clear();
    std::error_code ec;
    // The nearest part of the path that exists: a file there means the folder cannot be made.
    std::filesystem::path existing = file_.parent_path();
    while (!existing.empty() && !std::filesystem::exists(existing, ec) && existing.has_parent_path() &&
           existing.parent_path() != existing)
        existing = existing.parent_path();
    if (!existing.empty() && std::filesystem::exists(existing, ec) &&
        !std::filesystem::is_directory(existing, ec)) {
        trouble_.kind = StoreTrouble::Kind::NotAFolder;
        trouble_.path = existing;
        return;
    }
    // The settings folder, or the nearest folder above it when it could not be made.
    const std::filesystem::path folder =
        std::filesystem::is_directory(file_.parent_path(), ec) || existing.empty() ? file_.parent_path()
                                                                                   : existing;
    if (!folder.empty() && std::filesystem::is_directory(folder, ec) && ::access(folder.c_str(), W_OK) != 0) {
        trouble_.kind = StoreTrouble::Kind::FolderNotWritable;
        trouble_.path = folder;
        trouble_.detail = std::strerror(errno);
        return;
    }
    if (std::filesystem::exists(file_, ec) && (::access(file_.c_str(), W_OK) != 0 || readOnly_)) {
        trouble_.kind = StoreTrouble::Kind::FileReadOnly;
        trouble_.path = file_;
        return;
    }
    trouble_.kind = StoreTrouble::Kind::Unusable;
    trouble_.path = file_;
    trouble_.detail = error;
}

SqliteSettingsStore::Opened SqliteSettingsStore::TryOpen(bool readOnly, std::string& error) {
    cache_.clear();
    const auto fail = [&](const std::string& what) {
        const int code = db_ ? sqlite3_extended_errcode(db_) : SQLITE_NOMEM;
        error = what;
        return SaysDamaged(code) ? Opened::Damaged : Opened::Refused;
    };
    const std::string path = file_.string();
    int rc = SQLITE_OK;
    if (readOnly) {
        rc = sqlite3_open_v2(FileUri(file_, "").c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                             nullptr);
    } else {
        rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    }
    if (rc != SQLITE_OK) return fail(db_ ? sqlite3_errmsg(db_) : "out of memory");
    sqlite3_busy_timeout(db_, 2000);
    if (!readOnly) {
        if (!ExecSql(db_, "PRAGMA journal_mode=WAL", error)) return fail(error);
        if (!ExecSql(db_, "PRAGMA synchronous=NORMAL", error)) return fail(error);
        if (!ExecSql(db_, kSchema, error)) return fail(error);
    }

    sqlite3_stmt* check = nullptr;
    if (!Prepare(db_, "PRAGMA quick_check", &check, error)) {
        if (readOnly && !SaysDamaged(sqlite3_extended_errcode(db_))) {
            // A WAL file in a folder that cannot be written, with no shared-memory file beside it: read
            // it as a file that nothing changes (a cleanly closed store has nothing left in its WAL).
            Close();
            if (sqlite3_open_v2(FileUri(file_, "?immutable=1").c_str(), &db_,
                                SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK ||
                !Prepare(db_, "PRAGMA quick_check", &check, error))
                return fail(db_ ? sqlite3_errmsg(db_) : "out of memory");
        } else {
            return fail(error);
        }
    }
    const int checked = sqlite3_step(check);
    bool healthy = checked == SQLITE_ROW && sqlite3_column_text(check, 0) != nullptr &&
                   std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (checked != SQLITE_ROW && checked != SQLITE_DONE) return fail(sqlite3_errmsg(db_));
    if (!healthy) {
        error = "integrity check failed";
        return Opened::Damaged;
    }

    sqlite3_stmt* select = nullptr;
    if (readOnly) {
        // A read-only file may not have the table yet (nothing was ever saved there).
        sqlite3_stmt* has = nullptr;
        if (!Prepare(db_, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'settings'",
                     &has, error))
            return fail(error);
        const bool found = sqlite3_step(has) == SQLITE_ROW && sqlite3_column_int(has, 0) > 0;
        sqlite3_finalize(has);
        if (!found) return Opened::Ok;
    }
    if (!Prepare(db_, "SELECT key, value FROM settings", &select, error)) return fail(error);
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
    if (rc != SQLITE_DONE) return fail(sqlite3_errmsg(db_));
    if (readOnly) return Opened::Ok;
    if (!Prepare(db_,
                 "INSERT INTO settings (key, value) VALUES (?1, ?2) "
                 "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                 &upsert_, error) ||
        !Prepare(db_, "BEGIN IMMEDIATE", &begin_, error) || !Prepare(db_, "COMMIT", &commit_, error))
        return fail(error);
    return Opened::Ok;
}

void SqliteSettingsStore::Close() {
    for (sqlite3_stmt** statement : {&upsert_, &begin_, &commit_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool SqliteSettingsStore::MoveAside(const std::string& reason) {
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
    return !ec;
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
    if (!db_ || readOnly_) return;
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(upsert_, 2, value);
    Exec(upsert_, "write");
}

void SqliteSettingsStore::Begin() {
    if (db_ && !readOnly_) Exec(begin_, "begin");
}

void SqliteSettingsStore::Commit() {
    if (db_ && !readOnly_) Exec(commit_, "commit");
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
