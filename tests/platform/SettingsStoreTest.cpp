#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/Log.h"
#include "platform/MemorySettingsStore.h"
#include "platform/SqliteSettingsStore.h"
#include "support/TempDir.h"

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
    const auto file = dir.Path() / "nested" / "settings.sqlite3";
    {
        SqliteSettingsStore store(file);
        ASSERT_TRUE(store.IsPersistent());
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
        for (int i = 0; i < 4096; ++i)
            junk << "not a database ";
    }
    LogCapture log;
    SqliteSettingsStore store(file);
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("PCREDIT", 8000), 8000);
    ASSERT_FALSE(store.SetAside().empty());
    EXPECT_TRUE(std::filesystem::exists(store.SetAside()));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("moved aside"), std::string::npos);
    store.SetInt("PCREDIT", 5);
    SqliteSettingsStore reopened(file);
    EXPECT_EQ(reopened.GetInt("PCREDIT", 0), 5);
}

TEST(SqliteSettingsStore, UnusablePathFallsBackToMemory) {
    TempDir dir;
    const auto blocker = dir.Path() / "file";
    std::ofstream(blocker) << "x";
    LogCapture log;
    SqliteSettingsStore store(blocker / "settings.sqlite3");  // a folder that cannot exist
    EXPECT_FALSE(store.IsPersistent());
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
        SqliteSettingsStore reader(file);
        EXPECT_EQ(reader.GetInt("a", 0), 0);  // not yet visible to another connection
        store.SetInt("b", 2);
    }
    SqliteSettingsStore reader(file);
    EXPECT_EQ(reader.GetInt("a", 0), 1);
    EXPECT_EQ(reader.GetInt("b", 0), 2);
}
