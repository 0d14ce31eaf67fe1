/*
 * Drives a machine without a user, one pass at a time. Prepare must come first, as it sets
 * simulator mode and the bet; PlayUntil then repeats Pass, which reads the machine's state and
 * either plays a hand or makes a bonus pick. A pass that cannot go on leaves its reason in the
 * failure text and returns false, which ends the loop.
 */
#include "machines/SimulatorPlayer.h"

#include <algorithm>
#include <string>

#include "engine/SlotState.h"

void SimulatorPlayer::Prepare() {
    machine_.SetSimulator(true);
    SlotData& data = machine_.GetData();
    // A machine file may lower the highest bet below the table's simulator bet.
    const auto bet =
        static_cast<uint16_t>(std::min<uint32_t>(machineSpec_.simBet, machine_.GetConfig().betMax));
    data.bet = bet;
    if (machine_.GetConfig().usePerLineBet) {
        for (std::size_t i = 0; i < 5; ++i)
            data.lineBet[i] = bet;
    }
}

bool SimulatorPlayer::Pass() {
    SlotData& data = machine_.GetData();
    // Back at the bet state the last bonus is over, so the box position and the pick count start
    // again from zero.
    if (data.state == SlotState::BET) {
        position_ = 0;
        bonusPasses_ = 0;
        // Topped up before the hand is played: a credit of 1500 becomes 11500, and the added
        // amount is kept apart from real winnings.
        if (machine_.GetCredit() < LOW_CREDIT) {
            machine_.AddDebugCredit(DEBUG_CREDIT);
            debugCredit_ += DEBUG_CREDIT;
        }
        // Read before Play, so it names the table for this hand and not for the next.
        lastTable_ = machine_.RemoveTableIndex();
        return machine_.Play() == 0 || HandFailed();
    }
    const uint32_t bonusId = BonusIdOf(data.state);
    if (!IsBonus(data.state) || !machineSpec_.HandlesBonus(bonusId)) return true;
    // Counts before testing: 10000 picks are made and the next pass fails.
    if (++bonusPasses_ > BONUS_PASSES_MAX) return BonusFailed(bonusId);
    DefaultPick(machine_, position_);
    return true;
}

bool SimulatorPlayer::HandFailed() {
    const std::string hand =
        "hand " + std::to_string(machine_.GetData().hands + 1) + " could not be played: ";
    // A credit below the price is the only cause tested here; every other refusal is reported as
    // the draw limit.
    failure_ = machine_.GetCredit() < machine_.GetPrice()
                   ? hand + "it costs " + std::to_string(machine_.GetPrice()) + " credits, the credit is " +
                         std::to_string(machine_.GetCredit())
                   : hand + "payout control turned down " + std::to_string(SlotMachine::DRAW_LIMIT) +
                         " grids in a row (it rejects nearly every hand)";
    return false;
}

bool SimulatorPlayer::BonusFailed(uint32_t bonusId) {
    failure_ = "bonus game " + std::to_string(bonusId) + " of hand " +
               std::to_string(machine_.GetData().hands) + " did not end after " +
               std::to_string(BONUS_PASSES_MAX) + " picks";
    return false;
}

int32_t SimulatorPlayer::DefaultPick(SlotMachine& machine, int32_t& position) {
    const SlotData& data = machine.GetData();
    // Gives 0 to 4 from the hand count, so runs repeat exactly: at 7 hands the pick is 2.
    const auto handPick = static_cast<int32_t>(data.hands % 5);
    switch (data.state) {
        case SlotState::BONUS1:
            // Tries boxes 0 to 11 and then starts over; the position moves on even when a pick is
            // refused.
            return machine.Bonus01Pick(position++ % 12);
        case SlotState::BONUS2:
            return machine.Bonus02Pick(handPick);
        case SlotState::BONUS3:
            return machine.Bonus03Pick(handPick);
        case SlotState::BONUS4:
            return machine.Bonus04Pick();
        case SlotState::BONUS5:
            return machine.Bonus05Pick();
        case SlotState::BONUS6:
            return machine.Bonus06Pick();
        case SlotState::BONUS7:
            return machine.Bonus07Pick();
        case SlotState::BONUS8:
            return machine.Bonus08Pick();
        default:
            return -1;
    }
}

void SimulatorPlayer::FinishBonus(SlotMachine& machine) {
    int32_t position = 0;
    // No bonus game takes more than twelve picks (a race at most six). A refused pick is a box opened
    // before (a resumed game) and the next one is tried; the bound ends a state no pick can leave.
    for (int32_t pass = 0; pass < 64 && machine.GetData().state != SlotState::BET; ++pass)
        DefaultPick(machine, position);
}

void SimulatorPlayer::PlayUntil(int64_t hands, int64_t maxPasses) {
    // The target is the machine's total, not a number to add: at 300 hands, a target of 500 plays
    // 200 more. The loop does not wait for the bet state, so a bonus may still be open on return.
    for (int64_t pass = 0; machine_.GetData().hands < hands && pass < maxPasses; ++pass)
        if (!Pass()) return;
}
