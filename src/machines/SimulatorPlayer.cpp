#include "machines/SimulatorPlayer.h"

#include <algorithm>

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

void SimulatorPlayer::Pass() {
    SlotData& data = machine_.GetData();
    const auto state = static_cast<int32_t>(data.state);
    if (data.state == SlotState::BET) {
        position_ = 0;
        if (machine_.GetCredit() < LOW_CREDIT) {
            machine_.AddDebugCredit(DEBUG_CREDIT);
            debugCredit_ += DEBUG_CREDIT;
        }
        lastTable_ = machine_.RemoveTableIndex();
        machine_.Play();
        return;
    }
    const auto bonusId = static_cast<uint32_t>(state - 10);
    if (state < 11 || !machineSpec_.HandlesBonus(bonusId)) return;
    DefaultPick(machine_, position_);
}

int32_t SimulatorPlayer::DefaultPick(SlotMachine& machine, int32_t& position) {
    const SlotData& data = machine.GetData();
    const auto handPick = static_cast<int32_t>(data.hands % 5);
    switch (data.state) {
        case SlotState::BONUS1:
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
    for (int64_t pass = 0; machine_.GetData().hands < hands && pass < maxPasses; ++pass)
        Pass();
}
