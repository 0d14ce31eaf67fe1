// The settings store on a small real file system that fills up mid-session. The folder comes from
// full_disk_test.sh (a tmpfs of a few hundred KiB and a few dozen inodes that it mounts for the run); the
// test fills it, plays on, and frees it again.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/SqliteSettingsStore.h"
#include "shell/StoreNoticeCtrl.h"

namespace {

std::filesystem::path SmallDisk() {
    const char* dir = std::getenv("REELHOUSE_SMALL_DISK");
    return dir ? std::filesystem::path(dir) : std::filesystem::path();
}

// What the notice or the store says of a full disk: the system's words or SQLite's.
bool SaysDiskFull(const std::string& text) {
    return text.find(std::strerror(ENOSPC)) != std::string::npos ||
           text.find("disk is full") != std::string::npos;
}

// Writes into `file` until the disk refuses; says what the system answered.
std::string FillBlocks(const std::filesystem::path& file) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return std::strerror(errno);
    const std::vector<char> chunk(4096, 'x');
    int error = 0;
    while (error == 0) {
        if (std::fwrite(chunk.data(), 1, chunk.size(), out) != chunk.size() || std::fflush(out) != 0)
            error = errno;
    }
    std::fclose(out);
    return std::strerror(error);
}

// Makes empty files in `dir` until no inode is left; says what the system answered.
std::string FillInodes(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    for (int i = 0;; ++i) {
        std::FILE* out = std::fopen((dir / std::to_string(i)).c_str(), "wb");
        if (!out) return std::strerror(errno);
        std::fclose(out);
    }
}

// One hand: the bet off the credit, the win on, saved together as the game does.
void PlayHand(SqliteSettingsStore& store, int32_t bet, int32_t win) {
    SettingsTransaction save(store);
    store.SetInt("PCREDIT", store.GetInt("PCREDIT", 8000) - bet + win);
    store.SetInt("G01HANDS", store.GetInt("G01HANDS", 0) + 1);
}

int32_t StoredCredit(const std::filesystem::path& file) {
    SqliteSettingsStore store(file);
    return store.GetInt("PCREDIT", -1);
}

class SmallDiskTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(SmallDisk().empty()) << "run through full_disk_test.sh, which mounts the small disk";
        dir_ = SmallDisk() / testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_F(SmallDiskTest, AFullDiskMidSessionIsToldWithItsReasonAndSavingAgainToo) {
    const auto file = dir_ / "settings.sqlite3";
    const auto filler = dir_ / "filler";
    SqliteSettingsStore store(file);
    PlayHand(store, 0, 0);
    ASSERT_TRUE(store.Trouble().Saves());
    ASSERT_EQ(FillBlocks(filler), std::strerror(ENOSPC));

    PlayHand(store, 20, 0);
    const StoreTrouble& t = store.Trouble();
    EXPECT_EQ(t.kind, StoreTrouble::Kind::SaveFailed);
    EXPECT_TRUE(SaysDiskFull(t.detail)) << t.detail;
    const std::string notice = StoreNoticeCtrl::Message(t);
    EXPECT_NE(notice.find("progress cannot be saved"), std::string::npos) << notice;
    EXPECT_TRUE(SaysDiskFull(notice)) << notice;
    EXPECT_EQ(notice.find("read-only"), std::string::npos) << notice;
    const int told = t.changes;
    PlayHand(store, 20, 100);
    EXPECT_EQ(t.changes, told) << "told once while the disk stays full";

    std::filesystem::remove(filler);
    PlayHand(store, 20, 0);
    EXPECT_TRUE(t.Saves());
    EXPECT_TRUE(t.savesAgain);
    EXPECT_NE(StoreNoticeCtrl::Message(t).find("Saving works again"), std::string::npos);
    const int32_t onScreen = store.GetInt("PCREDIT", -1);
    EXPECT_EQ(onScreen, 8000 - 20 - 20 + 100 - 20);
    EXPECT_EQ(StoredCredit(file), onScreen);
}

// A game started on a disk with no room (no blocks, or no inodes) says so, not that a file is read-only.
TEST_F(SmallDiskTest, AStartOnAFullDiskNamesTheRealReason) {
    struct Case {
        const char* what;
        bool storeExists;
        bool inodes;
    };
    const Case cases[] = {
        {"no blocks left, the file there", true, false},
        {"no blocks left, no file yet", false, false},
        {"no inodes left, no file yet", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto folder = dir_ / (c.inodes ? "inodes" : c.storeExists ? "kept" : "fresh");
        const auto file = folder / "settings.sqlite3";
        std::filesystem::create_directories(folder);
        if (c.storeExists) {
            SqliteSettingsStore store(file);
            store.SetInt("PCREDIT", 4321);
        }
        ASSERT_EQ(c.inodes ? FillInodes(folder / "many") : FillBlocks(folder / "filler"),
                  std::strerror(ENOSPC));
        {
            SqliteSettingsStore store(file);
            store.SetInt("PCREDIT", 99);
            const std::string notice = StoreNoticeCtrl::Message(store.Trouble());
            EXPECT_FALSE(store.Trouble().Saves());
            EXPECT_TRUE(SaysDiskFull(notice)) << notice;
            EXPECT_EQ(notice.find("read-only"), std::string::npos) << notice;
        }
        std::filesystem::remove_all(folder / "many");
        std::filesystem::remove(folder / "filler");
        if (c.storeExists) {
            EXPECT_EQ(StoredCredit(file), 4321) << "the file is left as it was";
        }
        std::filesystem::remove_all(folder);
    }
}

}  // namespace
