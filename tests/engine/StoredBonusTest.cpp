// The stored record of a bonus game: what is written comes back, and any changed or missing value is
// told apart from a kept record.
#include <gtest/gtest.h>

#include <string>

#include "engine/StoredBonus.h"
#include "platform/MemorySettingsStore.h"

namespace {

// A filled bonus whose two arrays differ from each other, so exchanging them would show. The first
// values are negative, starting at -7, which also checks that the sign survives the store.
BonusSnapshot SomeBonus() {
    BonusSnapshot bonus;
    bonus.state = SlotState::BONUS8;
    for (int32_t i = 0; i < SlotData::BONUS_VALUES; ++i) {
        bonus.bonusValues[static_cast<std::size_t>(i)] = i * 3 - 7;
        bonus.bonusValuesRand[static_cast<std::size_t>(i)] = 1000 - i;
    }
    bonus.bonusPrize = 1234;
    bonus.slotPrize = 56;
    bonus.bonusMultiplier = 3;
    bonus.bet = 7;
    bonus.lines = 9;
    bonus.creditNoPrize = 8000;
    bonus.secondChance = SecondChance::TAKEN;
    return bonus;
}

// Compares field by field. A field added to the snapshot must be added here too, or its loss would
// go unnoticed.
bool Same(const BonusSnapshot& a, const BonusSnapshot& b) {
    return a.state == b.state && a.bonusValues == b.bonusValues && a.bonusValuesRand == b.bonusValuesRand &&
           a.bonusPrize == b.bonusPrize && a.slotPrize == b.slotPrize &&
           a.bonusMultiplier == b.bonusMultiplier && a.bet == b.bet && a.lines == b.lines &&
           a.creditNoPrize == b.creditNoPrize && a.secondChance == b.secondChance;
}

TEST(StoredBonus, WhatIsWrittenComesBackUnderTheMachinesOwnKeys) {
    MemorySettingsStore store;
    StoredBonus record;
    record.PrepareKeys("G04");
    record.Write(store, SomeBonus());
    for (const auto& [key, value] : store.Values())
        EXPECT_EQ(key.rfind("G04BONUS", 0), 0u) << key;
    EXPECT_EQ(store.Values().size(), 49u);  // 8 fields, two arrays of 20, the check value
    BonusSnapshot read;
    ASSERT_EQ(record.Load(store, read), StoredBonus::Read::OK);
    EXPECT_TRUE(Same(read, SomeBonus()));

    StoredBonus other;
    // Another machine's prefix on the same store finds no record, rather than a damaged one.
    other.PrepareKeys("G02");
    EXPECT_EQ(other.Load(store, read), StoredBonus::Read::NONE);
    // After WriteNone the record must read as absent, not as damaged, although a full one was
    // stored before.
    record.WriteNone(store);
    EXPECT_EQ(record.Load(store, read), StoredBonus::Read::NONE);
}

TEST(StoredBonus, AnyValueChangedOrLostMakesTheRecordDamaged) {
    MemorySettingsStore written;
    StoredBonus record;
    record.PrepareKeys("G03");
    record.Write(written, SomeBonus());
    for (const auto& [key, value] : written.Values()) {
        if (key == "G03BONUSSTATE") continue;  // without a state nothing reads as stored at all
        SCOPED_TRACE(key);
        for (const bool lose : {false, true}) {
            // Every round starts from a new store with all values copied but one, which is either
            // raised by 1 or left out. That way each key, the check value included, is shown to
            // matter by itself.
            MemorySettingsStore store;
            for (const auto& [k, v] : written.Values())
                if (!(lose && k == key)) store.SetInt(k, k == key ? v + 1 : v);
            BonusSnapshot read;
            EXPECT_EQ(record.Load(store, read), StoredBonus::Read::DAMAGED) << (lose ? "lost" : "changed");
        }
    }
}

TEST(StoredBonus, AStateThatIsNoBonusGameOrAnUnknownSecondChanceIsDamagedEvenWithItsCheck) {
    struct Case {
        SlotState state;
        int32_t secondChance;
    };
    // The first case has a wrong state with a known second chance, the second a real bonus with an
    // unknown one. Write stores a check value that matches them, so the refusal must come from the
    // values themselves.
    for (const Case c : {Case{SlotState::DOUBLE, 1}, Case{SlotState::BONUS4, 3}}) {
        SCOPED_TRACE(c.secondChance);
        MemorySettingsStore store;
        StoredBonus record;
        record.PrepareKeys("G02");
        BonusSnapshot bonus = SomeBonus();
        bonus.state = c.state;
        bonus.secondChance = static_cast<SecondChance>(c.secondChance);
        record.Write(store, bonus);
        BonusSnapshot read;
        EXPECT_EQ(record.Load(store, read), StoredBonus::Read::DAMAGED);
        // The snapshot is filled even when the record is damaged, so callers must go by the
        // returned status, not by what the fields hold.
        EXPECT_EQ(read.state, c.state);
    }
}

}  // namespace
