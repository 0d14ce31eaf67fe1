/*
 * Checks how the wallet starts, grows and is saved. Each test makes a settings store, hands it to
 * a wallet and calls Init before it looks at or changes the credit. The store is created first and
 * outlives the wallet, so its values show what was written while the wallet's fields show what is
 * held in memory. The tests of the gift's waiting time also pin the device clock, so their seconds
 * are exact.
 */
#include "engine/SlotCredit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "platform/DeviceClock.h"
#include "platform/MemorySettingsStore.h"
#include "platform/SqliteSettingsStore.h"
#include "support/TempDir.h"

namespace {
// Ties the pinned clock to a scope: the destructor releases it even when a test returns early, so
// a frozen time can't leak into the next test.
struct PinnedClock {
    explicit PinnedClock(int64_t t) { DeviceClock::Pin(t); }
    ~PinnedClock() { DeviceClock::Release(); }
};
}  // namespace

TEST(SlotCredit, FirstRunStartsWithInitialCreditAndTheGiftDueAtOnce) {
    PinnedClock clock(1700000000);
    MemorySettingsStore store;
    SlotCredit wallet(store);
    wallet.Init();
    EXPECT_EQ(wallet.credit, 8000u);
    EXPECT_EQ(wallet.FreeCreditWait(), 0);
    EXPECT_EQ(wallet.lastFreeCreditCan, 1700000000);
    EXPECT_EQ(store.Writes(), 0u);  // remembered in memory until the next save
}

TEST(SlotCredit, FreeGiftSetsTheNextTimeTwelveHoursAheadAndSaves) {
    PinnedClock clock(1700000000);
    MemorySettingsStore store;
    SlotCredit wallet(store);
    wallet.Init();
    wallet.credit = 100;
    wallet.AddFreeCredit();
    EXPECT_EQ(wallet.credit, 4100u);
    EXPECT_EQ(store.GetInt("PLASTDAILY", 0), 1700000000 + 43200);
    EXPECT_EQ(store.GetInt("PCREDIT", 0), 4100);
    // The wait is the stored time minus now. One second later it is 43199, and 43199 more reach
    // the stored time exactly, where the gift is already due.
    DeviceClock::Advance(1);
    EXPECT_EQ(wallet.FreeCreditWait(), 43200 - 1);
    DeviceClock::Advance(43199);
    EXPECT_EQ(wallet.FreeCreditWait(), 0);
}

TEST(SlotCredit, RewardsAddAndSaveExceptInSimulatorMode) {
    MemorySettingsStore store;
    SlotCredit wallet(store);
    wallet.Init();
    // Called without an amount, the reward is 4000: 8000 + 4000 = 12000.
    wallet.AddRewardCredit();
    EXPECT_EQ(store.GetInt("PCREDIT", 0), 12000);
    wallet.isSimulator = true;
    wallet.AddRewardCredit(4000);
    EXPECT_EQ(wallet.credit, 16000u);
    EXPECT_EQ(store.GetInt("PCREDIT", 0), 12000);
}

TEST(SlotCredit, StoredValuesAreReadBackAsUnsigned) {
    MemorySettingsStore store;
    store.SetInt("PLASTDAILY", -1294967296);  // 3000000000 written as a signed value
    store.SetInt("PCREDIT", -1);
    SlotCredit wallet(store);
    wallet.Init();
    EXPECT_EQ(wallet.lastFreeCreditCan, 3000000000);
    EXPECT_EQ(wallet.credit, 8000u) << "a negative credit is never saved: the store is damaged";
    wallet.Save();
    EXPECT_EQ(store.GetInt("PLASTDAILY", 0), -1294967296);
}

// The store holds signed numbers: the wallet stops at the largest, never wrapping into a negative one.
TEST(SlotCredit, CreditStopsAtWhatTheStoreCanHold) {
    MemorySettingsStore store;
    SlotCredit wallet(store);
    wallet.Init();
    wallet.credit = INT32_MAX - 10;
    // The full sum would be 90 above INT32_MAX. It still fits the unsigned field, but it would
    // read back from the store as negative, so only 10 of the 100 are added.
    wallet.AddRewardCredit(100);
    EXPECT_EQ(wallet.credit, static_cast<uint32_t>(INT32_MAX));
    EXPECT_EQ(store.GetInt("PCREDIT", 0), INT32_MAX);
    SlotCredit again(store);
    again.Init();
    EXPECT_EQ(again.credit, static_cast<uint32_t>(INT32_MAX));
}

// A credit the game never writes (-1) starts the wallet afresh, and the store keeps a copy as found.
TEST(SlotCredit, AStoredCreditOutOfRangeStartsAfreshAndKeepsACopy) {
    TempDir dir;
    // The test works on a copy, because Init and Save below change the store they open.
    std::filesystem::copy(std::filesystem::path(REELHOUSE_STORE_FAULTS) / "value-credit-minus1",
                          dir.Path() / "d");
    std::filesystem::path copy;
    {
        SqliteSettingsStore store(dir.Path() / "d" / "settings.sqlite3");
        SlotCredit wallet(store);
        wallet.Init();
        EXPECT_EQ(wallet.credit, SlotCredit::initialCredit);
        copy = store.Trouble().setAside;
        ASSERT_FALSE(copy.empty());
        EXPECT_GT(store.Trouble().changes, 0);
        // Saving puts the fresh credit in the live store, so the -1 read below can only come from
        // the copy that was set aside.
        wallet.Save();
    }
    SqliteSettingsStore kept(copy);
    EXPECT_EQ(kept.GetInt("PCREDIT", 0), -1);
}
