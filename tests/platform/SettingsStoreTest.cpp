/*
 * Checks the settings stores, above all what the SQLite one does when its file is damaged,
 * read-only, foreign, in use or refusing writes. Values are written through one store and read
 * back through another one, or through plain SQLite, so that a value held only in memory cannot
 * pass for a saved one. The helpers turn a store's Trouble() into text that the tables of cases
 * can compare. Scopes matter throughout: a SettingsTransaction commits when it ends, and a store
 * closes its file when it is destroyed, so the inner braces are part of what is tested.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "platform/Log.h"
#include "platform/MemorySettingsStore.h"
#include "platform/SqliteSettingsStore.h"
#include "support/TempDir.h"

// Reading a default does not store it, so the key is still missing afterwards. A negative value is
// a value like any other and is not taken for a missing one.
TEST(MemorySettingsStore, ReadsDefaultsAndStoredValues) {
    MemorySettingsStore store;
    EXPECT_EQ(store.GetInt("PCREDIT", 8000), 8000);
    EXPECT_FALSE(store.HasKey("PCREDIT"));
    store.SetInt("PCREDIT", -5);
    EXPECT_EQ(store.GetInt("PCREDIT", 8000), -5);
    EXPECT_TRUE(store.HasKey("PCREDIT"));
}

TEST(SqliteSettingsStore, ValuesSurviveReopeningIncludingExtremes) {
    TempDir dir;
    // The folder "nested" does not exist yet; the store has to create it.
    const auto file = dir.Path() / "nested" / "settings.sqlite3";
    {
        SqliteSettingsStore store(file);
        ASSERT_TRUE(store.IsPersistent());
        // Declared after the store and so destroyed before it: the values are committed while the
        // file is still open.
        SettingsTransaction transaction(store);
        store.SetInt("G01JACKPOT1", 10000000);
        store.SetInt("PLASTDAILY", INT32_MIN);
        store.SetInt("PCREDIT", INT32_MAX);
        store.SetInt("PCREDIT", 123);  // overwrite
    }
    SqliteSettingsStore reopened(file);
    EXPECT_EQ(reopened.GetInt("G01JACKPOT1", 0), 10000000);
    EXPECT_EQ(reopened.GetInt("PLASTDAILY", 0), INT32_MIN);
    EXPECT_EQ(reopened.GetInt("PCREDIT", 0), 123);
    EXPECT_EQ(reopened.GetInt("missing", 77), 77);
}

// Keys are data, never SQL.
TEST(SqliteSettingsStore, KeysWithQuotesAreStoredVerbatim) {
    TempDir dir;
    const auto file = dir.Path() / "s.sqlite3";
    // Pasted into a statement, this key would end it and drop the table. The second key is there
    // to show that the table is still intact after reopening.
    const std::string key = "x'); DROP TABLE settings; --";
    {
        SqliteSettingsStore store(file);
        store.SetInt(key, 9);
        store.SetInt("other", 1);
    }
    SqliteSettingsStore reopened(file);
    EXPECT_EQ(reopened.GetInt(key, 0), 9);
    EXPECT_EQ(reopened.GetInt("other", 0), 1);
}

TEST(SqliteSettingsStore, CorruptFileIsMovedAsideAndAFreshStoreUsed) {
    TempDir dir;
    const auto file = dir.Path() / "settings.sqlite3";
    {
        std::ofstream junk(file, std::ios::binary);
        // Some 60 KB of text without a SQLite header, so the file cannot be taken for an empty or
        // new database.
        for (int i = 0; i < 4096; ++i)
            junk << "not a database ";
    }
    LogCapture log;
    SqliteSettingsStore store(file);
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("PCREDIT", 8000), 8000);
    ASSERT_FALSE(store.SetAside().empty());
    EXPECT_TRUE(std::filesystem::exists(store.SetAside()));
    // Exactly one line: the move is logged once and the fresh store opens without further
    // complaint.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("moved aside"), std::string::npos);
    store.SetInt("PCREDIT", 5);
    // Opened while the first store is still alive, so the 5 can only have come from the new file.
    SqliteSettingsStore reopened(file);
    EXPECT_EQ(reopened.GetInt("PCREDIT", 0), 5);
}

TEST(SqliteSettingsStore, UnusablePathFallsBackToMemory) {
    TempDir dir;
    const auto blocker = dir.Path() / "file";
    std::ofstream(blocker) << "x";
    LogCapture log;
    // The parent of this path is a regular file, so no folder can be made there, not even by root.
    SqliteSettingsStore store(blocker / "settings.sqlite3");  // a folder that cannot exist
    EXPECT_FALSE(store.IsPersistent());
    // Without a file the values still hold for as long as the store lives, so the game can be
    // played on.
    store.SetInt("PCREDIT", 42);
    EXPECT_EQ(store.GetInt("PCREDIT", 0), 42);
    EXPECT_FALSE(log.Lines().empty());
}

// Nested scopes commit once, at the outermost end, so a wallet save inside a machine save is atomic.
TEST(SqliteSettingsStore, NestedTransactionsCommitAtTheOutermostScope) {
    TempDir dir;
    const auto file = dir.Path() / "s.sqlite3";
    SqliteSettingsStore store(file);
    {
        SettingsTransaction outer(store);
        {
            SettingsTransaction inner(store);
            store.SetInt("a", 1);
        }
        // The inner scope has ended, but the outer one is still open. A second store therefore
        // finds no "a" and answers with the default 0.
        SqliteSettingsStore reader(file);
        EXPECT_EQ(reader.GetInt("a", 0), 0);  // not yet visible to another connection
        store.SetInt("b", 2);
    }
    SqliteSettingsStore reader(file);
    EXPECT_EQ(reader.GetInt("a", 0), 1);
    EXPECT_EQ(reader.GetInt("b", 0), 2);
}

namespace {

// Runs `check` where file permissions hold: as root, in a child process that has given up root for
// the nobody user. Returns what `check` returned, or what went wrong.
std::string AsPlayer(const std::function<std::string()>& check) {
    // File permissions do not stop root, so as root the read-only cases would come out as
    // writable. Any other user can run the check directly.
    if (::geteuid() != 0) return check();
    int fds[2];
    if (::pipe(fds) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child < 0) return "no fork";
    if (child == 0) {
        ::close(fds[0]);
        // This text is what the parent gets if giving up root fails, so the comparison fails with
        // a readable reason.
        std::string result = "cannot become nobody";
        // The group goes first: once the user is no longer root, the process may not change its
        // group.
        if (::setgid(65534) == 0 && ::setuid(65534) == 0) result = check();
        // The child leaves through _exit so that it neither runs the parent's destructors, which
        // would remove the temporary folder, nor goes on with the tests.
        const ssize_t written = ::write(fds[1], result.data(), result.size());
        ::_exit(written == static_cast<ssize_t>(result.size()) ? 0 : 1);
    }
    ::close(fds[1]);
    std::string result;
    char buffer[512];
    // Reads until the child's end of the pipe closes. This works only because the parent has
    // closed its own copy of the write end; otherwise read would never return 0.
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The exit status is not looked at: a child that died early shows up as a short or empty text,
    // which does not match what is expected.
    return result;
}

// There is no default branch, so a compiler that warns about unhandled enumerators points here
// when a kind is added. The "?" is for a value outside the enumeration.
const char* KindName(StoreTrouble::Kind kind) {
    switch (kind) {
        case StoreTrouble::Kind::None:
            return "None";
        case StoreTrouble::Kind::FolderNotWritable:
            return "FolderNotWritable";
        case StoreTrouble::Kind::NotAFolder:
            return "NotAFolder";
        case StoreTrouble::Kind::FileReadOnly:
            return "FileReadOnly";
        case StoreTrouble::Kind::Unusable:
            return "Unusable";
        case StoreTrouble::Kind::NotARegularFile:
            return "NotARegularFile";
        case StoreTrouble::Kind::NotOurs:
            return "NotOurs";
        case StoreTrouble::Kind::FormatReadOnly:
            return "FormatReadOnly";
        case StoreTrouble::Kind::SaveFailed:
            return "SaveFailed";
        case StoreTrouble::Kind::AlreadyOpen:
            return "AlreadyOpen";
    }
    return "?";
}

// Opens the store at `file`, tries to save, and says what the player would get.
std::string Describe(const std::filesystem::path& file, const std::filesystem::path& base) {
    SqliteSettingsStore store(file);
    // Read before the save below, so it is the credit found in the file and not the 99. The
    // default of 8000 means that nothing could be read.
    const std::string credit = std::to_string(store.GetInt("PCREDIT", 8000));
    store.SetInt("PCREDIT", 99);
    const StoreTrouble& t = store.Trouble();
    std::string path = t.path.string();
    // Replaces the temporary folder with "~", so the expected texts are the same on each run:
    // <base>/data becomes ~/data.
    if (path.rfind(base.string(), 0) == 0) path = "~" + path.substr(base.string().size());
    // The path is added even when it is empty. A damaged file that was replaced therefore reads
    // "None , set aside", with a space before the comma.
    return "credit " + credit + ", " + (store.IsPersistent() ? "saved" : "not saved") + ", " +
           KindName(t.kind) + " " + path + (t.detail.empty() ? "" : " (" + t.detail + ")") +
           (t.setAside.empty() ? "" : ", set aside");
}

// The store is closed on return, so the caller may change permissions or open the file again.
void WriteCredit(const std::filesystem::path& file, int32_t credit) {
    SqliteSettingsStore store(file);
    store.SetInt("PCREDIT", credit);
}

void WriteJunk(const std::filesystem::path& file) {
    std::ofstream junk(file, std::ios::binary);
    for (int i = 0; i < 4096; ++i)
        junk << "not a database ";
}

// Gives -1, which no case stores as a credit, when the file has no such key.
int32_t StoredCredit(const std::filesystem::path& file) {
    SqliteSettingsStore store(file);
    return store.GetInt("PCREDIT", -1);
}

// Files in `dir` apart from SQLite's journal and shared-memory files.
std::size_t FilesIn(const std::filesystem::path& dir) {
    std::size_t n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with("-wal") && !name.ends_with("-shm") && !name.ends_with(".lock")) ++n;
    }
    return n;
}

}  // namespace

// A file that cannot be written is not a damaged one: it stays where it is and its values are shown;
// only a damaged file is set aside. Trouble() says what the player is told.
TEST(SqliteSettingsStore, UnwritableFilesAreReadInPlaceAndDamagedOnesSetAside) {
    using std::filesystem::perms;
    // One situation: prepare builds it under base and returns the path of the settings file,
    // expected is the line from Describe. A case without a readable result uses -1, and its file
    // is then not opened afterwards.
    struct Case {
        const char* what;
        std::function<std::filesystem::path(const std::filesystem::path& base)> prepare;
        std::string expected;
        int32_t creditAfter;     // what the file holds afterwards (-1: nothing there)
        std::size_t filesAfter;  // in the settings folder, when it exists
    };
    const Case cases[] = {
        {"a healthy file in a read-only folder",
         [](const std::filesystem::path& base) {
             // The credit has to be written before the permissions are taken away. The bits for
             // others count too, because the check may run as the nobody user while the files
             // belong to root.
             WriteCredit(base / "data" / "settings.sqlite3", 1234);
             std::filesystem::permissions(base / "data", perms::owner_read | perms::owner_exec |
                                                             perms::group_read | perms::group_exec |
                                                             perms::others_read | perms::others_exec);
             return base / "data" / "settings.sqlite3";
         },
         "credit 1234, not saved, FolderNotWritable ~/data (Permission denied)", 1234, 1},
        {"a read-only file in a writable folder",
         [](const std::filesystem::path& base) {
             WriteCredit(base / "data" / "settings.sqlite3", 1234);
             // The folder is opened to everyone, so that the file's own permissions are the only
             // obstacle. The trouble then names the file and not the folder.
             std::filesystem::permissions(base / "data", perms::all);
             std::filesystem::permissions(base / "data" / "settings.sqlite3",
                                          perms::owner_read | perms::group_read | perms::others_read);
             return base / "data" / "settings.sqlite3";
         },
         "credit 1234, not saved, FileReadOnly ~/data/settings.sqlite3", 1234, 1},
        {"a data folder that is a file",
         [](const std::filesystem::path& base) {
             // The obstacle is two levels above the settings file. The trouble names the element
             // that is in the way, ~/data, and not the full path.
             std::ofstream(base / "data") << "x";
             return base / "data" / "reelhouse" / "settings.sqlite3";
         },
         "credit 8000, not saved, NotAFolder ~/data", -1, 0},
        {"a data folder that cannot be made",
         [](const std::filesystem::path& base) {
             // The folder "reelhouse" is missing and cannot be created. What is named is the
             // existing folder that refuses it.
             std::filesystem::create_directories(base / "ro");
             std::filesystem::permissions(base / "ro", perms::owner_read | perms::owner_exec |
                                                           perms::group_read | perms::group_exec |
                                                           perms::others_read | perms::others_exec);
             return base / "ro" / "reelhouse" / "settings.sqlite3";
         },
         "credit 8000, not saved, FolderNotWritable ~/ro (Permission denied)", -1, 0},
        {"a damaged file in a writable folder",
         [](const std::filesystem::path& base) {
             std::filesystem::create_directories(base / "data");
             std::filesystem::permissions(base / "data", perms::all);
             // The damaged file can be moved here, so two files remain: the one set aside and a
             // fresh one that holds the 99 saved by Describe.
             WriteJunk(base / "data" / "settings.sqlite3");
             return base / "data" / "settings.sqlite3";
         },
         "credit 8000, saved, None , set aside", 99, 2},
        {"a damaged file in a read-only folder",
         [](const std::filesystem::path& base) {
             std::filesystem::create_directories(base / "data");
             // The same damage, but the folder allows no move. The file stays where it is, alone,
             // and the folder is what the player is told about.
             WriteJunk(base / "data" / "settings.sqlite3");
             std::filesystem::permissions(base / "data", perms::owner_read | perms::owner_exec |
                                                             perms::group_read | perms::group_exec |
                                                             perms::others_read | perms::others_exec);
             return base / "data" / "settings.sqlite3";
         },
         "credit 8000, not saved, FolderNotWritable ~/data (Permission denied)", -1, 1},
    };
    for (const Case& c : cases) {
        TempDir dir;
        // Others need to read and pass through the temporary folder, or the nobody user would not
        // reach the file at all.
        std::filesystem::permissions(dir.Path(), perms::owner_all | perms::group_read | perms::group_exec |
                                                     perms::others_read | perms::others_exec);
        const std::filesystem::path file = c.prepare(dir.Path());
        EXPECT_EQ(AsPlayer([&] { return Describe(file, dir.Path()); }), c.expected) << c.what;
        // In the two cases where the settings folder was never made there is nothing to count.
        if (std::filesystem::is_directory(file.parent_path())) {
            // Gives the folder its write permission back, since reading the credit below opens a
            // real store in it.
            std::filesystem::permissions(file.parent_path(), perms::all);
            EXPECT_EQ(FilesIn(file.parent_path()), c.filesAfter) << c.what;
        }
        if (c.creditAfter >= 0) {
            // Taken out of read-only for the same reason. This can only be done after the check,
            // which depends on the permissions that prepare left.
            std::filesystem::permissions(file, perms::owner_read | perms::owner_write);
            EXPECT_EQ(StoredCredit(file), c.creditAfter) << c.what;
        }
    }
}

namespace {

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A copy of one of the settings folders found by fault injection, opened as the game opens it: the
// credit read, one save tried, and what the player is told.
struct FoundStore {
    // Works on a copy, so the recorded folder stays as it was found. The bytes are noted before a
    // store has touched them, to be compared with what is set aside later.
    explicit FoundStore(const char* name) {
        std::filesystem::copy(std::filesystem::path(REELHOUSE_STORE_FAULTS) / name, dir.Path() / "data");
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path() / "data"))
            before[entry.path().filename().string()] = Bytes(entry.path());
    }
    std::string Open() {
        SqliteSettingsStore store(File());
        const std::string credit = std::to_string(store.GetInt("PCREDIT", 8000));
        {
            // The scope ends before Trouble() is read, because a save can fail as late as the
            // commit.
            SettingsTransaction save(store);
            store.SetInt("PCREDIT", 99);
        }
        const StoreTrouble& t = store.Trouble();
        // Kept in the member because the store is gone when Open returns, and the test needs the
        // path to find the files.
        setAside = t.setAside;
        return "credit " + credit + ", " + KindName(t.kind) +
               (t.detail.empty() ? "" : " (" + t.detail + ")") +
               (t.setAside.empty() ? ""
                : t.loneJournal    ? ", journal set aside"
                                   : ", set aside");
    }
    std::filesystem::path File() const { return dir.Path() / "data" / "settings.sqlite3"; }
    TempDir dir;
    std::map<std::string, std::string> before;
    std::filesystem::path setAside;
};

}  // namespace

// Every settings folder that once lost the wallet or failed without a word: what is found is kept
// exactly (file, journal), another program's file is left alone, and a save that fails is told.
TEST(SqliteSettingsStore, FoundFaultsKeepWhatWasThereAndSayWhy) {
    struct Case {
        const char* folder;
        const char* expected;
        bool keptAsFound;  // the set-aside holds the files byte for byte
    };
    // Two outcomes are covered. A file whose contents cannot be used is set aside whole and the
    // credit starts at 8000; one that can be read but not written stays in place, and its 123456
    // is shown together with the reason.
    const Case cases[] = {
        {"wal-foreign", "credit 8000, None, set aside", true},
        {"wal-without-db", "credit 8000, None, journal set aside", true},
        {"schema-key-integer", "credit 8000, None, set aside", true},
        {"schema-trigger-aborts-writes", "credit 123456, SaveFailed (no)", false},
        {"schema-text-values", "credit 8000, None, set aside", true},
        {"value-credit-2pow31", "credit 8000, None, set aside", true},
        {"flipFF-small-18", "credit 123456, FormatReadOnly", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        FoundStore found(c.folder);
        EXPECT_EQ(found.Open(), c.expected);
        // The remaining checks are about files that were moved; these stayed where they were.
        if (!c.keptAsFound) continue;
        ASSERT_FALSE(found.setAside.empty());
        std::string base = found.setAside.string();
        // For a lone journal the path set aside is that of the journal itself. Cutting the four
        // characters of "-wal" gives the common base name that the loop below adds its endings to.
        if (base.ends_with("-wal")) base.resize(base.size() - 4);
        for (const auto& [name, bytes] : found.before) {
            // Keeps only what follows "settings.sqlite3": "settings.sqlite3-wal" gives "-wal", and
            // the database itself gives an empty ending. The files set aside thus still belong
            // together by name.
            const std::string kept = base + name.substr(std::string("settings.sqlite3").size());
            EXPECT_EQ(Bytes(kept), bytes) << name << " kept as " << kept;
        }
        // The 99 saved in Open went into the new file, so moving the old one aside did not cost
        // the player the saving.
        EXPECT_EQ(StoredCredit(found.File()), 99) << "a fresh store saves";
    }
}

// Only a regular file (or none) is opened: a FIFO would block the start for ever, a device would take
// SQLite's journals into /dev, another program's database would get the game's table added.
TEST(SqliteSettingsStore, WhatIsNotTheGamesFileIsNeverOpenedOrChanged) {
    struct Case {
        const char* what;
        // Returns nothing because the ASSERT macros inside need a void function. They end only the
        // lambda, not the test.
        std::function<void(const std::filesystem::path& file)> prepare;
        const char* kind;
    };
    const Case cases[] = {
        {"a FIFO", [](const std::filesystem::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
         "NotARegularFile"},
        {"a link to /dev/zero",
         [](const std::filesystem::path& f) { std::filesystem::create_symlink("/dev/zero", f); },
         "NotARegularFile"},
        {"a link to nothing",
         [](const std::filesystem::path& f) { std::filesystem::create_symlink(f.string() + ".gone", f); },
         "NotARegularFile"},
        {"a folder as the shared-memory file",
         [](const std::filesystem::path& f) {
             // A genuine settings file is made first, so the folder in the place of its
             // shared-memory file is the only thing wrong.
             WriteCredit(f, 4321);
             std::filesystem::create_directory(f.string() + "-shm");
         },
         "NotARegularFile"},
        {"another program's database",
         [](const std::filesystem::path& f) {
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(f.c_str(), &db), SQLITE_OK);
             // A valid database with a table of its own: nothing is damaged, so only its contents
             // can show that it is not the game's.
             ASSERT_EQ(
                 sqlite3_exec(db, "CREATE TABLE contacts (name TEXT); INSERT INTO contacts VALUES ('ana')",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
             sqlite3_close(db);
         },
         "NotOurs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const auto file = dir.Path() / "settings.sqlite3";
        c.prepare(file);
        // Only a regular file is read. Reading the FIFO would block for want of a writer, and
        // /dev/zero would never come to an end. The test follows links, so the link to the device
        // is left out as well.
        const std::string bytes = std::filesystem::is_regular_file(file) ? Bytes(file) : "";
        {
            SqliteSettingsStore store(file);
            EXPECT_STREQ(KindName(store.Trouble().kind), c.kind);
            EXPECT_FALSE(store.IsPersistent());
            // A save is tried on purpose: it has to stay in memory and leave the bytes compared
            // below as they were.
            store.SetInt("PCREDIT", 1);
        }
        if (!bytes.empty()) {
            EXPECT_EQ(Bytes(file), bytes);
        }
        std::size_t entries = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            entries += entry.path().filename().string().find(".damaged") == std::string::npos ? 1u : 0u;
        EXPECT_LE(entries, 4u);  // nothing set aside; at most the file, its journals and the lock
    }
}

// A save that fails (here a trigger that turns writes down, as a full disk would) is told at once; the
// game keeps saving into memory, tries again at every save, and says so when it works again, with every
// value the failed saves missed.
TEST(SqliteSettingsStore, AFailedSaveIsToldRetriedAndItsRecoveryTold) {
    TempDir dir;
    const auto file = dir.Path() / "settings.sqlite3";
    // The row has to exist beforehand, because the trigger fires on updates and not on inserts.
    WriteCredit(file, 500);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(db,
                     "CREATE TRIGGER full BEFORE UPDATE ON settings BEGIN SELECT RAISE(ABORT, 'disk full'); "
                     "END",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    SqliteSettingsStore store(file);
    // Opening may already have counted a change, so the checks compare with this number and not
    // with zero.
    const int before = store.Trouble().changes;
    {
        // The jackpot is a new row that the trigger would let through, but it shares the
        // transaction with the refused credit, so both are missing from the file.
        SettingsTransaction save(store);
        store.SetInt("PCREDIT", 600);
        store.SetInt("G01JACKPOT1", 7);
    }
    EXPECT_STREQ(KindName(store.Trouble().kind), "SaveFailed");
    EXPECT_EQ(store.Trouble().detail, "disk full");
    EXPECT_EQ(store.Trouble().changes, before + 1);
    {
        SettingsTransaction save(store);
        store.SetInt("PCREDIT", 700);
    }
    EXPECT_EQ(store.Trouble().changes, before + 1) << "told once while it keeps failing";
    // The value comes from memory, since the file still has the 500 from the start.
    EXPECT_EQ(store.GetInt("PCREDIT", 0), 700);

    // Takes the obstacle away from outside while the store is open, as when a disk has room again.
    ASSERT_EQ(sqlite3_exec(db, "DROP TRIGGER full", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    {
        SettingsTransaction save(store);
        // This save names only one key, yet it also has to bring in the credit and the jackpot
        // that the failed saves could not write.
        store.SetInt("PLASTDAILY", 3);
    }
    EXPECT_TRUE(store.Trouble().Saves());
    EXPECT_TRUE(store.Trouble().savesAgain);
    // Two changes in all: one when saving began to fail and one when it worked again. The second
    // failure in between added none.
    EXPECT_EQ(store.Trouble().changes, before + 2);
    // Read through plain SQLite and not through a store, so memory cannot hide a value that is
    // missing from the file.
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &reader), SQLITE_OK);
    sqlite3_stmt* read = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(reader, "SELECT key || '=' || value FROM settings ORDER BY key", -1, &read,
                                 nullptr),
              SQLITE_OK);
    std::string stored;
    while (sqlite3_step(read) == SQLITE_ROW)
        stored += reinterpret_cast<const char*>(sqlite3_column_text(read, 0)) + std::string(" ");
    sqlite3_finalize(read);
    sqlite3_close(reader);
    // The credit is 700, the last value set; the 600 of the first failed save is not written
    // afterwards.
    EXPECT_EQ(stored, "G01JACKPOT1=7 PCREDIT=700 PLASTDAILY=3 ");
}

// Two copies of the game on one data folder: the second reads the wallet, says the game is already open
// and writes nothing; the first goes on saving undisturbed.
TEST(SqliteSettingsStore, ASecondCopyOnTheSameFolderWritesNothing) {
    TempDir dir;
    const auto file = dir.Path() / "settings.sqlite3";
    WriteCredit(file, 300);
    // One pipe for each direction. They fix the order: the first copy saves 310, the second looks
    // and tries to save, and then the first saves 320.
    int toFirst[2], toSecond[2];
    ASSERT_EQ(::pipe(toFirst), 0);
    ASSERT_EQ(::pipe(toSecond), 0);
    // No store is open at this point. An SQLite connection must not be carried over a fork, so
    // each process opens its own afterwards.
    const pid_t first = ::fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        // The first copy: opens, saves, lets the second one start, saves again when it has finished.
        SqliteSettingsStore store(file);
        store.SetInt("PCREDIT", 310);
        char go = 'o';
        // Tells the other process that 310 is saved, then blocks until that one is done.
        bool ok = ::write(toSecond[1], &go, 1) == 1 && ::read(toFirst[0], &go, 1) == 1;
        store.SetInt("PCREDIT", 320);
        // Asked after the last save, so trouble caused by the second copy would show in the exit
        // code.
        ok = ok && store.Trouble().Saves();
        ::_exit(ok ? 0 : 1);
    }
    char go = 0;
    // Waits here until the first copy has the file open and has saved.
    ASSERT_EQ(::read(toSecond[0], &go, 1), 1);
    {
        SqliteSettingsStore second(file);
        EXPECT_STREQ(KindName(second.Trouble().kind), "AlreadyOpen");
        // The trouble names the folder and not the file.
        EXPECT_EQ(second.Trouble().path, dir.Path());
        EXPECT_EQ(second.GetInt("PCREDIT", 0), 310);
        EXPECT_FALSE(second.IsPersistent());
        // The scope closes before the first copy is let go, so a write of 999 would have had its
        // chance by then.
        SettingsTransaction save(second);
        second.SetInt("PCREDIT", 999);
    }
    ASSERT_EQ(::write(toFirst[1], &go, 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(first, &status, 0), first);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // 320 shows two things: the 999 never reached the file, and the first copy could still save
    // after the second had come and gone.
    EXPECT_EQ(StoredCredit(file), 320);
    EXPECT_TRUE(SqliteSettingsStore(file).Trouble().Saves()) << "the lock goes with the first copy";
}

// The check copy of a run killed while it checked is cleared by the next run, which leaves none.
TEST(SqliteSettingsStore, CheckCopiesAreNeverLeftBehind) {
    TempDir dir;
    const auto file = dir.Path() / "settings.sqlite3";
    WriteCredit(file, 10);
    // Placed by hand next to a healthy file, under the name pattern of a check copy.
    std::ofstream(dir.Path() / "settings.sqlite3.check-999999") << "left by a killed run";
    // Opening the store once is enough to clear the leftover, and the credit beside it is
    // untouched. The loop below also catches a copy that this opening might have left itself.
    EXPECT_EQ(StoredCredit(file), 10);
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".check-"), std::string::npos) << entry.path();
}
