#include "engine/SlotCredit.h"

#include <gtest/gtest.h>

#include "platform/DeviceClock.h"
#include "platform/MemorySettingsStore.h"

namespace {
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
    DeviceClock::Advance(1);
    EXPECT_EQ(wallet.FreeCreditWait(), 43200 - 1);
    DeviceClock::Advance(43199);
    EXPECT_EQ(wallet.FreeCreditWait(), 0);
}

TEST(SlotCredit, RewardsAddAndSaveExceptInSimulatorMode) {
    MemorySettingsStore store;
    SlotCredit wallet(store);
    wallet.Init();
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
