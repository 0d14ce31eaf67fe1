/*
 * Searches seed after seed for a hand with the wanted outcome, restoring the machine's data and
 * the wallet after each trial.
 */
#include "machines/ForcedHand.h"

#include "engine/SlotMachine.h"
#include "platform/Log.h"

bool ForcedHand::PrepareBonus(SlotMachine& machine, uint32_t bonusId, int32_t tries) {
    if (bonusId < 1 || bonusId > 9) return false;
    const SlotState state = BonusState(bonusId);
    return Prepare(
        machine, [state](const SlotMachine& m) { return m.GetData().state == state; }, tries);
}

bool ForcedHand::Prepare(SlotMachine& machine, const std::function<bool(const SlotMachine&)>& wanted,
                         int32_t tries) {
    SlotCredit* wallet = machine.GetSlotCredit();
    if (!wallet) return false;
    const SlotData dataBefore = machine.GetData();
    const SlotCredit walletBefore = *wallet;
    const bool simulatorBefore = machine.IsSimulator();
    Random& random = machine.GetRandom();
    // The candidates follow from the seed in use, so the same starting seed searches the same row
    // of seeds.
    const uint64_t base = random.SeedUsed() * 6364136223846793005ull + 1442695040888963407ull;
    machine.SetSimulator(true);
    const LogSilence quiet;
    bool found = false;
    uint64_t seed = 0;
    for (int32_t k = 0; k < tries && !found; ++k) {
        seed = base + static_cast<uint64_t>(k);
        random.Seed(seed);
        // The verdict must come before the restore below, which wipes the outcome.
        found = machine.Play() == 0 && wanted(machine);
        machine.GetData() = dataBefore;
        *wallet = walletBefore;
    }
    machine.SetSimulator(simulatorBefore);
    // The trial used up the generator's numbers; seeding again lets the next hand repeat it.
    if (found) random.Seed(seed);
    return found;
}
