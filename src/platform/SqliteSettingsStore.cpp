#include "platform/SqliteSettingsStore.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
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

// SQLite's words for the last error, with the system's when it has them ("disk I/O error: No space
// left on device").
std::string ErrorText(sqlite3* db) {
    std::string text = sqlite3_errmsg(db);
    if (const int code = sqlite3_system_errno(db); code != 0) text += std::string(": ") + std::strerror(code);
    return text;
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

// The file's header asks for a newer way of writing than SQLite knows (byte 18, the write version:
// 1 rollback journal, 2 WAL), so SQLite opens it read-only.
bool WriteVersionUnknown(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char header[20] = {};
    if (!in.read(header, sizeof header)) return false;
    return std::string_view(header, 16) == std::string_view("SQLite format 3\0", 16) &&
           static_cast<unsigned char>(header[18]) > 2;
}

// Why the system refuses to create `file` (0 when it does not): SQLite's own attempt ends with a
// read-only retry, so its error says "No such file or directory" where the disk has no room or inodes.
int CreateError(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    ::close(fd);
    ::unlink(file.c_str());
    return 0;
}

// `path` with `suffix` added to its name ("settings.sqlite3" + "-wal").
std::filesystem::path Beside(const std::filesystem::path& path, const std::string& suffix) {
    std::filesystem::path out = path;
    out += suffix;
    return out;
}

}  // namespace

SqliteSettingsStore::SqliteSettingsStore(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    if (lock_.Take(Beside(file_, ".lock")) == FolderLock::State::TakenByOther) {
        OpenBesideOtherCopy();
        return;
    }
    if (const auto odd = OddFile()) {
        KeepInMemory(StoreTrouble::Kind::NotARegularFile, *odd, "not a regular file");
        return;
    }
    if (!std::filesystem::exists(file_, ec)) {
        SetAsideLoneJournal();
    } else {
        std::string reason;
        switch (Inspect(reason)) {
            case Found::Fine:
                break;
            case Found::Damaged:
                MoveAside(reason);
                break;
            case Found::NotOurs:
                KeepInMemory(StoreTrouble::Kind::NotOurs, file_, reason);
                return;
        }
    }
    std::string error;
    const Opened opened = TryOpen(false, error);
    if (opened == Opened::Ok) {
        if (sqlite3_db_readonly(db_, "main") != 1) {
            trouble_.setAside = setAside_;
            return;
        }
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

std::optional<std::filesystem::path> SqliteSettingsStore::OddFile() const {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::filesystem::path path = Beside(file_, suffix);
        std::error_code ec;
        const auto status = std::filesystem::status(path, ec);  // a link is judged by what it names
        if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) return path;
        if (!ec || ec == std::errc::no_such_file_or_directory) {
            // A link that names nothing would be created through: refused as well.
            if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec)) &&
                !std::filesystem::exists(status))
                return path;
        }
    }
    return std::nullopt;
}

void SqliteSettingsStore::KeepInMemory(StoreTrouble::Kind kind, const std::filesystem::path& path,
                                       const std::string& why) {
    cache_.clear();
    trouble_.kind = kind;
    trouble_.path = path;
    trouble_.detail.clear();
    ++trouble_.changes;
    Log::Write("Settings store " + file_.string() + " left untouched (" + path.string() + ": " + why +
               "), keeping settings in memory");
}

void SqliteSettingsStore::OpenBesideOtherCopy() {
    std::string error;
    if (TryOpen(true, error) != Opened::Ok) {
        Close();
        cache_.clear();
    }
    readOnly_ = true;
    trouble_.kind = StoreTrouble::Kind::AlreadyOpen;
    trouble_.path = file_.parent_path();
    ++trouble_.changes;
    Log::Write("Settings store " + file_.string() +
               " is in use by another copy of the game: its values are shown, nothing is saved");
}

void SqliteSettingsStore::SetAsideLoneJournal() {
    std::error_code ec;
    const std::filesystem::path wal = Beside(file_, "-wal");
    if (!std::filesystem::exists(wal, ec) && !std::filesystem::exists(Beside(file_, "-shm"), ec)) return;
    // SQLite would delete a journal whose database is gone; what it holds may be all that is left.
    const std::filesystem::path target = Beside(file_, ".orphan-" + std::to_string(DeviceClock::NowUnix()));
    bool moved = false;
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        std::filesystem::rename(Beside(file_, suffix), Beside(target, suffix), ignored);
        moved = moved || (!ignored && std::string_view(suffix) == "-wal");
    }
    if (moved) {
        setAside_ = Beside(target, "-wal");
        trouble_.loneJournal = true;
        ++trouble_.changes;
    }
    Log::Write("Settings store " + file_.string() + " is missing but its journal was there: moved to " +
               (moved ? setAside_.string() : std::string("nowhere")));
}

SqliteSettingsStore::Found SqliteSettingsStore::Inspect(std::string& reason) const {
    // The check runs on a copy: replaying a journal that is not this file's, or closing a damaged file,
    // would change the original before it could be set aside.
    const std::filesystem::path copy = Beside(file_, ".check-" + std::to_string(::getpid()));
    auto removeCopy = [&] {
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
            std::error_code ignored;
            std::filesystem::remove(Beside(copy, suffix), ignored);
        }
    };
    std::error_code ec;
    // A run killed during its check left its copy behind; this run holds the folder now.
    const std::string stale = file_.filename().string() + ".check-";
    for (const auto& entry : std::filesystem::directory_iterator(file_.parent_path(), ec)) {
        std::error_code ignored;
        if (entry.path().filename().string().rfind(stale, 0) == 0)
            std::filesystem::remove(entry.path(), ignored);
    }
    std::filesystem::copy_file(file_, copy, ec);
    if (!ec && std::filesystem::exists(Beside(file_, "-wal"), ec))
        std::filesystem::copy_file(Beside(file_, "-wal"), Beside(copy, "-wal"), ec);
    if (ec) {
        // No room for a copy: the checks of the open itself have to do.
        removeCopy();
        return Found::Fine;
    }
    Found found = Found::Fine;
    sqlite3* db = nullptr;
    std::string error;
    const auto damaged = [&](const std::string& why) {
        const int code = db ? sqlite3_extended_errcode(db) : SQLITE_NOMEM;
        if (SaysDamaged(code)) {
            found = Found::Damaged;
            reason = why;
        }
    };
    if (sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        damaged(db ? sqlite3_errmsg(db) : "out of memory");
    } else {
        sqlite3_stmt* check = nullptr;
        if (!Prepare(db,
                     "SELECT (SELECT group_concat(quick_check) FROM pragma_quick_check), "
                     "(SELECT count(*) FROM sqlite_master WHERE name = 'settings'), "
                     "(SELECT count(*) FROM sqlite_master WHERE name NOT LIKE 'sqlite_%')",
                     &check, error)) {
            damaged(error);
        } else if (sqlite3_step(check) != SQLITE_ROW) {
            damaged(sqlite3_errmsg(db));
        } else {
            const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            if (verdict == nullptr || std::string_view(verdict) != "ok") {
                found = Found::Damaged;
                reason = "integrity check failed";
            } else if (sqlite3_column_int(check, 1) == 0 && sqlite3_column_int(check, 2) > 0) {
                found = Found::NotOurs;
                reason = "a database without the game's settings table";
            }
        }
        sqlite3_finalize(check);
        sqlite3_stmt* values = nullptr;
        if (found == Found::Fine &&
            Prepare(db,
                    "SELECT count(*) FROM settings WHERE typeof(key) != 'text' OR typeof(value) != 'integer' "
                    "OR value NOT BETWEEN -2147483648 AND 2147483647",
                    &values, error) &&
            sqlite3_step(values) == SQLITE_ROW && sqlite3_column_int(values, 0) > 0) {
            // Entries the game never writes: the store it would go on saving into is not its own.
            found = Found::Damaged;
            reason = std::to_string(sqlite3_column_int(values, 0)) + " entries that are not whole numbers";
        }
        sqlite3_finalize(values);
    }
    sqlite3_close(db);
    removeCopy();
    return found;
}

void SqliteSettingsStore::NoteUnreadable(std::string_view key) const {
    if (copyKept_ || !db_) return;
    copyKept_ = true;
    const std::filesystem::path target = Beside(file_, ".damaged-" + std::to_string(DeviceClock::NowUnix()));
    sqlite3_stmt* vacuum = nullptr;
    std::string error;
    bool kept = Prepare(db_, "VACUUM INTO ?1", &vacuum, error);
    if (kept) {
        const std::string name = target.string();
        sqlite3_bind_text(vacuum, 1, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
        kept = sqlite3_step(vacuum) == SQLITE_DONE;
        if (!kept) error = sqlite3_errmsg(db_);
    }
    sqlite3_finalize(vacuum);
    Log::Write("Settings store " + file_.string() + ": " + std::string(key) +
               " holds a value the game never " + "writes; " +
               (kept ? "a copy is kept at " + target.string() : "no copy could be kept: " + error));
    if (!kept) return;
    trouble_.setAside = target;
    ++trouble_.changes;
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
    if (std::filesystem::exists(file_, ec) && ::access(file_.c_str(), W_OK) != 0) {
        trouble_.kind = StoreTrouble::Kind::FileReadOnly;
        trouble_.path = file_;
        return;
    }
    if (readOnly_ && WriteVersionUnknown(file_)) {
        trouble_.kind = StoreTrouble::Kind::FormatReadOnly;
        trouble_.path = file_;
        return;
    }
    trouble_.kind = StoreTrouble::Kind::Unusable;
    trouble_.path = file_;
    trouble_.detail = error;
    if (std::filesystem::exists(file_, ec)) return;
    if (const int why = CreateError(file_); why != 0 && why != EEXIST) trouble_.detail = std::strerror(why);
}

SqliteSettingsStore::Opened SqliteSettingsStore::TryOpen(bool readOnly, std::string& error) {
    cache_.clear();
    const auto fail = [&](const std::string& what) {
        const int code = db_ ? sqlite3_extended_errcode(db_) : SQLITE_NOMEM;
        const int system = db_ ? sqlite3_system_errno(db_) : 0;
        error = system != 0 && what.find(std::strerror(system)) == std::string::npos
                    ? what + ": " + std::strerror(system)
                    : what;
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
    if (!Exec(upsert_, "write") && sqlite3_get_autocommit(db_) != 0) {
        failedNow_ = false;  // a write on its own: no commit to wait for
        SaveFailed();
    }
}

void SqliteSettingsStore::Begin() {
    if (db_ && !readOnly_) Exec(begin_, "begin");
}

void SqliteSettingsStore::Commit() {
    if (!db_ || readOnly_) return;
    if (writeFailed_) ResaveAll();
    const bool failedBefore = writeFailed_;
    Exec(commit_, "commit");
    if (failedNow_) {
        // Any step of this save failed (a write a trigger or a constraint turned down, the commit).
        failedNow_ = false;
        SaveFailed();
        return;
    }
    if (!failedBefore) return;
    writeFailed_ = false;
    failure_.clear();
    trouble_.kind = StoreTrouble::Kind::None;
    trouble_.detail.clear();
    trouble_.savesAgain = true;
    ++trouble_.changes;
    Log::Write("Settings store " + file_.string() + " saves again");
}

void SqliteSettingsStore::ResaveAll() {
    // The failed saves left the file behind the values in memory: every value goes again.
    for (const auto& [key, value] : cache_) {
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(upsert_, 2, value);
        Exec(upsert_, "write");
    }
}

void SqliteSettingsStore::SaveFailed() {
    // Whatever of the transaction is left is given up; the values stay in memory for the next try.
    if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    if (writeFailed_ && trouble_.kind == StoreTrouble::Kind::SaveFailed) return;
    writeFailed_ = true;
    trouble_.kind = StoreTrouble::Kind::SaveFailed;
    trouble_.path = file_;
    trouble_.detail = failure_;
    trouble_.savesAgain = false;
    ++trouble_.changes;
}

bool SqliteSettingsStore::Exec(sqlite3_stmt* statement, std::string_view what) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
    failedNow_ = true;
    if (!writeFailed_ || failure_.empty()) {
        // One line per failing stretch, not one per hand.
        failure_ = ErrorText(db_);
        Log::Write("Settings store " + std::string(what) + " failed: " + failure_);
    }
    return false;
}
