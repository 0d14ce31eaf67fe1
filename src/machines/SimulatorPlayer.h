#pragma once

#include <cstdint>
#include <string>

#include "engine/SlotMachine.h"
#include "machines/MachineCatalog.h"

// Plays a machine the way the return simulator does: at its simulator bet, topping the credit up
// with debug credit below 2000, and answering every bonus state the machine's table handles with
// fixed picks. One Pass() is one engine call (a hand or a pick).
class SimulatorPlayer {
  public:
    static constexpr uint32_t LOW_CREDIT = 2000;
    static constexpr uint32_t DEBUG_CREDIT = 10000;
    // Picks one bonus game may take before the run gives up on it (every game ends in a dozen).
    static constexpr int64_t BONUS_PASSES_MAX = 10000;

    SimulatorPlayer(SlotMachine& machine, const MachineSpec& machineSpec)
        : machine_(machine), machineSpec_(machineSpec) {}

    // Puts the machine in simulator mode (nothing stored) and sets the simulator's bet.
    void Prepare();
    // One engine call chosen by the machine's state; false when the machine cannot go on (Failure()
    // says why): a hand the engine would not play, or a bonus game that never ends.
    bool Pass();
    const std::string& Failure() const { return failure_; }
    // Passes until the machine has played `hands` hands in all (or `maxPasses` passes were made).
    void PlayUntil(int64_t hands, int64_t maxPasses = INT64_MAX);
    // The simulator's pick for the bonus state the machine is in (box `position`, then position + 1;
    // the hand count mod 5 for the figure games); -1 when the machine is not in a bonus state.
    static int32_t DefaultPick(SlotMachine& machine, int32_t& position);
    // Plays the bonus game the machine is in to its end with the default picks (the engine pays and
    // stores it as ever); a machine in no bonus state is left alone.
    static void FinishBonus(SlotMachine& machine);
    // Debug credit added so far.
    uint64_t DebugCredit() const { return debugCredit_; }
    // The payout-control table (SlotMachine::RemoveTableIndex) the last hand was played under.
    std::size_t LastTable() const { return lastTable_; }

  private:
    // The reasons, set out of the hot path; both return false.
    [[gnu::cold, gnu::noinline]] bool HandFailed();
    [[gnu::cold, gnu::noinline]] bool BonusFailed(uint32_t bonusId);

    SlotMachine& machine_;
    const MachineSpec& machineSpec_;
    int32_t position_ = 0;
    uint64_t debugCredit_ = 0;
    std::size_t lastTable_ = 0;
    int64_t bonusPasses_ = 0;
    std::string failure_;
};
