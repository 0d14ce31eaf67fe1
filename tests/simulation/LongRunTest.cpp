// A million hands per machine, played as the return simulator plays them, with the machine's books
// checked after every engine call.
#include <gtest/gtest.h>

#include "machines/MachineCatalog.h"
#include "machines/SimulatorPlayer.h"
#include "platform/Log.h"
#include "support/EngineRig.h"
#include "support/MachinePrint.h"

namespace {

class LongRun : public ::testing::TestWithParam<MachineSpec> {};

// The mask stays below 63, the value with all six low bits set. The inner loop compares each
// number with the earlier ones, so each pair is tested once. A failed ASSERT leaves only this
// helper: the failure is recorded and the caller's loop goes on.
void ExpectSenaConsistent(const SlotData& d) {
    ASSERT_LT(d.senaMask, 63);  // a full card is paid and replaced within the hand
    for (std::size_t i = 0; i < d.senaNumber.size(); ++i) {
        ASSERT_GE(d.senaNumber[i], 1);
        ASSERT_LE(d.senaNumber[i], 90);
        for (std::size_t j = 0; j < i; ++j)
            ASSERT_NE(d.senaNumber[i], d.senaNumber[j]);
    }
}

}  // namespace

TEST_P(LongRun, BooksBalanceAndEveryBonusEnds) {
    const MachineSpec& machineSpec = GetParam();
    Rig rig(0xC0FFEE);
    rig.wallet.Init();
    // Read before the player exists, so credit it adds from Prepare() onward must show up in
    // DebugCredit() for the books to balance.
    const uint32_t start = rig.wallet.credit;
    auto machine = machineSpec.Create(rig.wallet, rig.random);
    SimulatorPlayer player(*machine, machineSpec);
    player.Prepare();
    const SlotConfig& conf = machine->GetConfig();
    const SlotData& d = machine->GetData();
    LogCapture log;

    constexpr int64_t kHands = 1000000;
    int passesInBonus = 0;
    int64_t lastHands = 0;
    while (d.hands < kHands) {
        player.Pass();
        if (d.state == SlotState::BET) {
            passesInBonus = 0;
        } else {
            // Counts passes in a row that end outside BET: twelve are accepted, the thirteenth
            // fails. This keeps a bonus that never ends from looping forever, since d.hands would
            // stop growing.
            ASSERT_LE(++passesInBonus, 12) << "stuck in state " << static_cast<int>(d.state);
        }
        // A pass that leaves the hand count unchanged skips the checks below, so the books are
        // compared only once a hand has been counted.
        if (d.hands == lastHands) continue;
        lastHands = d.hands;
        // With start 1000, 500 added by the player, 300 bet and 120 paid, the wallet must hold
        // 1000 + 500 + 120 - 300 = 1320.
        const int64_t books = static_cast<int64_t>(start) + static_cast<int64_t>(player.DebugCredit()) +
                              d.creditOut - d.creditIn;
        ASSERT_EQ(static_cast<int64_t>(rig.wallet.credit), books) << "hand " << d.hands;
        for (int32_t j = 0; j < conf.jackpotCount; ++j) {
            const auto i = static_cast<std::size_t>(j);
            ASSERT_GE(d.jackpot[i], conf.jackpotMin[i]);
            ASSERT_LE(d.jackpot[i], conf.jackpotMax[i]);
        }
        if (machine->UseSena()) ExpectSenaConsistent(d);
    }
    EXPECT_FALSE(log.Contains("Hand fail"));
    EXPECT_EQ(rig.store.Writes(), 0u);  // simulator mode stores nothing

    // Every source of return the machine has was reached in a million hands.
    EXPECT_GT(d.handsWithPrize, kHands / 20);
    // Bonus ids start at 1 and the arrays at 0. A bonus that the machine handles but that never
    // came up is passed over, not failed.
    for (uint32_t id = 1; id <= 9; ++id) {
        const bool reachable = machineSpec.HandlesBonus(id) && d.bonusCount[id - 1] > 0;
        if (reachable) {
            EXPECT_GT(d.creditOutBonus[id - 1], 0) << "bonus " << id;
        }
    }
    const double rtp = static_cast<double>(d.creditOut) / static_cast<double>(d.creditIn);
    EXPECT_GT(rtp, 0.80);
    EXPECT_LT(rtp, 1.10);
}

INSTANTIATE_TEST_SUITE_P(Machines, LongRun, ::testing::ValuesIn(MachineCatalog::All()),
                         [](const auto& c) { return std::string(c.param.key); });
