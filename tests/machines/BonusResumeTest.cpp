// A bonus game in progress is kept in the store with every save and picked up again by the next run
// of the game; a damaged or impossible stored game is paid with the default picks instead. A second
// chance offered on a roulette or die result is kept the same way until the player answers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/SlotMachine.h"
#include "engine/StoredBonus.h"
#include "machines/ForcedHand.h"
#include "machines/MachineCatalog.h"
#include "machines/SimulatorPlayer.h"
#include "platform/Log.h"
#include "platform/MemorySettingsStore.h"

namespace {

// One run of the game on `store`: its wallet and one machine, loaded as the game loads them.
struct GameRun {
    // The machine is declared last, so it is destroyed before the wallet and the random source it
    // was created with.
    GameRun(SettingsStore& store, const char* machineName, uint64_t seed = 5) : wallet(store), random(seed) {
        wallet.Init();
        // The name must be one the catalog knows, because the result of Find is used at once.
        machine = MachineCatalog::Find(machineName)->Create(wallet, random);
    }
    SlotData& Data() const { return machine->GetData(); }
    SlotCredit wallet;
    Random random;
    std::unique_ptr<SlotMachine> machine;
};

// What a resumed game must bring back.
struct Seen {
    SlotState state;
    std::array<int32_t, SlotData::BONUS_VALUES> values, rand;
    uint32_t prize, credit, creditNoPrize, multiplier, slotPrize;
    uint16_t bet;
    bool repeting;
    // The default comparison covers every member, so a field added here is compared without
    // further work, provided See fills it.
    bool operator==(const Seen&) const = default;
};
// The values are matched to the members of Seen by position. Several neighbours share a type, so
// two swapped entries would still compile.
Seen See(const SlotMachine& m) {
    const SlotData& d = m.GetData();
    return {d.state,
            d.bonusValues,
            d.bonusValuesRand,
            m.GetResult().bonusPrize,
            m.GetCredit(),
            d.creditNoPrize,
            m.GetResult().bonusMultiplier,
            m.GetResult().slotPrize,
            d.bet,
            d.repetingBonus};
}

// Plays hands at bet `bet` until one enters `bonusId`.
void EnterBonus(SlotMachine& machine, uint32_t bonusId, uint16_t bet) {
    // The bet is set before the hand is prepared and played, so the bonus game is entered at this
    // stake. A failed ASSERT leaves only this helper, not the test that called it.
    machine.GetData().bet = bet;
    ASSERT_TRUE(ForcedHand::PrepareBonus(machine, bonusId));
    ASSERT_EQ(machine.Play(), 0);
    ASSERT_EQ(machine.GetData().state, BonusState(bonusId));
}

struct ResumeCase {
    const char* machine;
    uint32_t bonusId;
    // Default picks made before the process dies (the game must still be running after them).
    int32_t picks;
};

TEST(BonusResume, EveryBonusGameComesBackWhereItStoodAndPaysOnceWhenFinished) {
    // The cases stop games both before the first pick and after one or more picks. Bonus 8 with
    // one pick also covers a game that has already paid part of its prize.
    const ResumeCase cases[] = {
        {"amazon", 1, 0},    {"amazon", 1, 1},    {"amazon", 1, 2}, {"amazon", 2, 0},    {"amazon", 3, 0},
        {"amazon", 4, 0},    {"amazon", 5, 0},    {"amazon", 7, 0}, {"halloween", 1, 3}, {"halloween", 2, 0},
        {"halloween", 4, 0}, {"halloween", 5, 0}, {"turf", 3, 0},   {"turf", 8, 0},      {"turf", 8, 1},
    };
    for (const ResumeCase& c : cases) {
        SCOPED_TRACE(std::string(c.machine) + " bonus " + std::to_string(c.bonusId) + " after " +
                     std::to_string(c.picks) + " picks");
        MemorySettingsStore store;
        // Kept outside the inner block so that it outlives the first run, whose wallet and machine
        // are destroyed there.
        Seen before{};
        {
            GameRun first(store, c.machine);
            // Bonus 3 of the Amazon and Halloween machines comes through the bonus frog of bonus 2.
            const bool viaFrog = c.bonusId == 3 && std::string(c.machine) != "turf";
            EnterBonus(*first.machine, viaFrog ? 2 : c.bonusId, 3);
            if (viaFrog) {
                int32_t frog = 0;
                // A negative dealt value marks the frog. The search relies on bonus 2 having dealt
                // one.
                while (first.Data().bonusValuesRand[static_cast<std::size_t>(frog)] >= 0)
                    ++frog;
                ASSERT_EQ(first.machine->Bonus02Pick(frog), 0);
            }
            int32_t position = 0;
            for (int32_t k = 0; k < c.picks; ++k)
                ASSERT_EQ(SimulatorPlayer::DefaultPick(*first.machine, position), 0);
            // Too many picks would end the game and leave nothing to resume, so such a case is
            // reported as wrong here.
            ASSERT_EQ(first.Data().state, BonusState(c.bonusId)) << "the game ended before the crash";
            before = See(*first.machine);
        }  // the process dies here: nothing more is saved

        // The seed differs from the first run's 5, so dealt values that match must come from the
        // store and not from drawing the same sequence again.
        GameRun second(store, c.machine, 99);
        EXPECT_EQ(second.machine->GetBonusResume(), SlotMachine::BonusResume::RESUMED);
        EXPECT_EQ(See(*second.machine), before);
        SimulatorPlayer::FinishBonus(*second.machine);
        ASSERT_EQ(second.Data().state, SlotState::BET);
        // Races are paid one by one, the other games at their end.
        const uint32_t paidBefore = c.bonusId == 8 ? before.prize : 0;
        // Only what was still unpaid may be added. If a race game had paid 30 before the stop and
        // ends with a prize of 50, the credit grows by 20; for the other games it grows by the
        // full prize.
        EXPECT_EQ(second.machine->GetCredit(),
                  before.credit + second.machine->GetResult().bonusPrize - paidBefore);

        // Another start on the same store shows that the finished game was marked over: nothing is
        // resumed and the credit stays the same.
        GameRun third(store, c.machine);
        EXPECT_EQ(third.machine->GetBonusResume(), SlotMachine::BonusResume::NONE);
        EXPECT_EQ(third.Data().state, SlotState::BET);
        EXPECT_EQ(third.machine->GetCredit(), second.machine->GetCredit());
    }
}

TEST(BonusResume, ASecondChanceTakenIsStoredWithThePrizeGivenBack) {
    MemorySettingsStore store;
    Seen before{};
    {
        GameRun first(store, "amazon");
        EnterBonus(*first.machine, 4, 2);
        // Taken after the hand was paid for but before the spin, so it holds no roulette prize.
        const uint32_t creditBeforeSpin = first.machine->GetCredit();
        ASSERT_EQ(first.machine->Bonus04Pick(), 0);
        ASSERT_EQ(first.machine->RepeatBonus4(), 0);
        // Taking the second chance gives the first prize back, so the credit is again what it was
        // before the spin.
        EXPECT_EQ(first.machine->GetCredit(), creditBeforeSpin);
        before = See(*first.machine);
    }
    GameRun second(store, "amazon");
    EXPECT_EQ(See(*second.machine), before);
    // Without this flag the resumed spin would count as a first one and lose its lower limit of 6.
    EXPECT_TRUE(second.Data().repetingBonus);
    ASSERT_EQ(second.machine->Bonus04Pick(), 0);
    EXPECT_GE(second.Data().bonusValues[0], 6);  // a second spin never shows less than 6
}

TEST(BonusResume, AnOfferedSecondChanceComesBackUntilAnsweredAndItsPrizeIsNeverPaidTwice) {
    struct OfferCase {
        const char* name;
        const char* machine;
        uint32_t bonusId;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*change)(BonusSnapshot&);  // applied to the stored offer, written back with its check
        SlotMachine::BonusResume resume;
    };
    const OfferCase cases[] = {
        {"roulette, as stored", "amazon", 4, [](BonusSnapshot&) {}, SlotMachine::BonusResume::RESUMED},
        {"dice, as stored", "halloween", 5, [](BonusSnapshot&) {}, SlotMachine::BonusResume::RESUMED},
        {"roulette, a prize its field never pays", "amazon", 4, [](BonusSnapshot& b) { b.bonusPrize += 1; },
         SlotMachine::BonusResume::DROPPED},
        {"dice, a face no die has", "halloween", 5, [](BonusSnapshot& b) { b.bonusValues[0] = 7; },
         SlotMachine::BonusResume::DROPPED},
    };
    for (const OfferCase& c : cases) {
        SCOPED_TRACE(c.name);
        MemorySettingsStore store;
        Seen before{};
        {
            GameRun first(store, c.machine);
            EnterBonus(*first.machine, c.bonusId, 2);
            int32_t position = 2;
            ASSERT_EQ(SimulatorPlayer::DefaultPick(*first.machine, position), 0);
            first.machine->OfferSecondChance();
            // The engine state is already BET here, as the game itself is finished and paid.
            // GameInProgress still names the bonus because the offer is open.
            EXPECT_EQ(first.machine->GameInProgress(), BonusState(c.bonusId));
            before = See(*first.machine);
            StoredBonus record;
            // The keys are built from the game id and must be ready before the record is read or
            // written.
            record.PrepareKeys(first.machine->GetConfig().gameID);
            BonusSnapshot stored;
            ASSERT_EQ(record.Load(store, stored), StoredBonus::Read::OK);
            EXPECT_EQ(stored.secondChance, SecondChance::OFFERED);
            c.change(stored);
            // Writing through StoredBonus gives the changed record a matching check value. The
            // impossible prize or die face must therefore be noticed from the contents alone.
            record.Write(store, stored);
        }
        // The capture starts before the second run because the message is written while the
        // machine loads.
        LogCapture log;
        GameRun second(store, c.machine);
        EXPECT_EQ(second.machine->GetBonusResume(), c.resume);
        // The game's prize stays paid, whatever became of the offer.
        EXPECT_EQ(second.machine->GetCredit(), before.credit);
        EXPECT_EQ(second.Data().state, SlotState::BET);
        if (c.resume == SlotMachine::BonusResume::RESUMED) {
            EXPECT_EQ(See(*second.machine), before);
            // The offer is reported by the id of its bonus; 0 means that none is open.
            EXPECT_EQ(second.machine->SecondChanceOffered(), c.bonusId);
            EXPECT_EQ(second.machine->GameInProgress(), BonusState(c.bonusId));
            // Declining must also close the stored offer, or the third run would find it again.
            second.machine->DropSecondChance();  // declined
        } else {
            EXPECT_EQ(second.machine->GameInProgress(), SlotState::BET);
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_NE(log.Lines()[0].find("dropped"), std::string::npos) << log.Lines()[0];
            EXPECT_EQ(second.machine->Play(), 0);  // and the record is marked over
        }
        // Both ways end alike: neither a declined nor a dropped offer may appear at another start.
        GameRun third(store, c.machine);
        EXPECT_EQ(third.machine->GetBonusResume(), SlotMachine::BonusResume::NONE);
        EXPECT_EQ(third.machine->SecondChanceOffered(), 0u);
    }
}

TEST(BonusResume, AGameWaitsWhileTheOtherMachinesSpendTheWallet) {
    MemorySettingsStore store;
    uint32_t creditNoPrize = 0;
    {
        GameRun first(store, "halloween");
        EnterBonus(*first.machine, 1, 2);
        creditNoPrize = first.Data().creditNoPrize;
        // Back at the menu, the player plays another machine on the same wallet.
        auto amazon = MachineCatalog::Find("amazon")->Create(first.wallet, first.random);
        // The highest bet makes the credit fall quickly, so that 40 hands are enough.
        amazon->BetMax();
        for (int hand = 0; hand < 40 && first.wallet.credit >= creditNoPrize; ++hand)
            ASSERT_EQ(amazon->Play(), 0);
        // The last hand may have entered a bonus game. It is played out before the credit is
        // compared, since its prize could lift the credit again.
        SimulatorPlayer::FinishBonus(*amazon);
        // The test means something only if the wallet now holds less than the amount kept with the
        // waiting game.
        ASSERT_LT(first.wallet.credit, creditNoPrize);
    }
    GameRun second(store, "halloween");
    EXPECT_EQ(second.machine->GetBonusResume(), SlotMachine::BonusResume::RESUMED);
    // The stored amount is higher than the wallet by now, so it must follow the wallet down. With
    // 8000 stored and 7500 left, the resumed game has to show 7500.
    EXPECT_EQ(second.Data().creditNoPrize, second.machine->GetCredit());
}

// Writes a record under the machine's keys as the engine would, with `change` applied first.
template <class Change>
void StoreChanged(MemorySettingsStore& store, const char* machineName, uint32_t bonusId, Change change) {
    // Change is a template parameter because one caller passes a lambda with a capture, which does
    // not convert to a function pointer.
    GameRun first(store, machineName);
    EnterBonus(*first.machine, bonusId, 2);
    StoredBonus record;
    record.PrepareKeys(first.machine->GetConfig().gameID);
    BonusSnapshot snapshot;
    // The record must be readable before it is changed; otherwise the test would only show that a
    // broken record stays broken.
    ASSERT_EQ(record.Load(store, snapshot), StoredBonus::Read::OK);
    change(snapshot, store);
    record.Write(store, snapshot);
}

TEST(BonusResume, ADamagedOrImpossibleStoredGameIsPaidWithTheDefaultPicks) {
    using Snap = BonusSnapshot;
    using Store = MemorySettingsStore;
    struct DamageCase {
        const char* name;
        const char* machine;
        uint32_t bonusId;
        void (*change)(Snap&, Store&);
        bool damageAfterWrite;  // the store itself is hit after a consistent record was written
    };
    // The first two cases break the match between record and check value. The others have a
    // correct check value but contents no real game could have, such as a prize before the die was
    // rolled.
    const DamageCase cases[] = {
        {"a box value changed by hand", "amazon", 1,
         [](Snap&, Store& s) { s.SetInt("G02BONUSRAND3", 123456); }, true},
        {"the check value lost", "halloween", 4, [](Snap&, Store& s) { s.SetInt("G03BONUSCHECK", 0); }, true},
        {"boxes that no bonus game deals", "amazon", 1, [](Snap& b, Store&) { b.bonusValuesRand[0] = 7; },
         false},
        {"an opened box showing another value", "halloween", 1,
         [](Snap& b, Store&) { b.bonusValues[0] = b.bonusValuesRand[1] > 0 ? b.bonusValuesRand[1] + 1 : 1; },
         false},
        {"a prize won before the die was rolled", "halloween", 5, [](Snap& b, Store&) { b.bonusPrize = 40; },
         false},
        {"a race prize list of another stake", "turf", 8, [](Snap& b, Store&) { b.bonusValuesRand[0] += 5; },
         false},
        {"a bet above the machine's highest", "turf", 3, [](Snap& b, Store&) { b.bet = 500; }, false},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        MemorySettingsStore store;
        if (c.damageAfterWrite) {
            // An unchanged record is written first, then single keys are altered in the store
            // behind its back, so the check value no longer fits.
            StoreChanged(store, c.machine, c.bonusId, [](Snap&, Store&) {});
            Snap unused;
            c.change(unused, store);
        } else {
            StoreChanged(store, c.machine, c.bonusId, [&c](Snap& b, Store& s) { c.change(b, s); });
        }
        // Read before the second run, so it is the credit without any bonus prize.
        const uint32_t credit = static_cast<uint32_t>(store.GetInt("PCREDIT", 0));
        LogCapture log;
        GameRun second(store, c.machine);
        EXPECT_EQ(second.machine->GetBonusResume(), SlotMachine::BonusResume::DAMAGED);
        // A fresh game of the same bonus, at the stored stake where that is believable.
        EXPECT_EQ(second.Data().state, BonusState(c.bonusId));
        // This matters for the stored bet of 500, which must not be taken over as it stands.
        EXPECT_GE(second.Data().bet, 1);
        EXPECT_LE(second.Data().bet, second.machine->GetConfig().betMax);
        SimulatorPlayer::FinishBonus(*second.machine);
        EXPECT_EQ(second.Data().state, SlotState::BET);
        // The replacement game starts from nothing, so its whole prize is added. This holds for
        // the races too, unlike in a resumed game.
        EXPECT_EQ(second.machine->GetCredit(), credit + second.machine->GetResult().bonusPrize);
        bool logged = false;
        for (const std::string& line : log.Lines())
            logged |= line.find("is damaged: paid with the default picks") != std::string::npos;
        EXPECT_TRUE(logged);
        GameRun third(store, c.machine);
        EXPECT_EQ(third.machine->GetBonusResume(), SlotMachine::BonusResume::NONE);
    }
}

TEST(BonusResume, AStoredGameNoPickCanEndIsDroppedAndLogged) {
    // Only the state key is written, with values that belong to no game that could be played to
    // its end, so there is nothing to pay by default picks.
    for (const int32_t state : {19, 55, -3}) {
        SCOPED_TRACE(state);
        MemorySettingsStore store;
        store.SetInt("G01BONUSSTATE", state);
        LogCapture log;
        GameRun run(store, "classic");
        EXPECT_EQ(run.machine->GetBonusResume(), SlotMachine::BonusResume::DROPPED);
        EXPECT_EQ(run.Data().state, SlotState::BET);
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(run.machine->Play(), 0);  // the machine plays on, and the record is marked over
        // A stored 0 means that no game is waiting. The default of -1 tells it apart from a
        // missing key.
        EXPECT_EQ(store.GetInt("G01BONUSSTATE", -1), 0);
    }
}

TEST(BonusResume, HandsWithoutABonusWriteNoBonusKeys) {
    MemorySettingsStore store;
    GameRun run(store, "classic");
    // This machine has no bonus in its prize table, so none of the 50 hands can start one.
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(run.machine->Play(), 0);
    // All stored keys are searched, so a bonus key would be found whatever its game id or ending.
    for (const auto& [key, value] : store.Values())
        EXPECT_EQ(key.find("BONUS"), std::string::npos) << key;
}

}  // namespace
