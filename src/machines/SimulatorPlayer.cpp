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
        machine_.Play();
        return;
    }
    const auto bonusId = static_cast<uint32_t>(state - 10);
    if (state < 11 || !machineSpec_.HandlesBonus(bonusId)) return;
    const auto handPick = static_cast<int32_t>(data.hands % 5);
    switch (data.state) {
        case SlotState::BONUS1:
            machine_.Bonus01Pick(position_++ % 12);
            break;
        case SlotState::BONUS2:
            machine_.Bonus02Pick(handPick);
            break;
        case SlotState::BONUS3:
            machine_.Bonus03Pick(handPick);
            break;
        case SlotState::BONUS4:
            machine_.Bonus04Pick();
            break;
        case SlotState::BONUS5:
            machine_.Bonus05Pick();
            break;
        case SlotState::BONUS6:
            machine_.Bonus06Pick();
            break;
        case SlotState::BONUS7:
            machine_.Bonus07Pick();
            break;
        case SlotState::BONUS8:
            machine_.Bonus08Pick();
            break;
        default:
            break;
    }
}

void SimulatorPlayer::PlayUntil(int64_t hands, int64_t maxPasses) {
    for (int64_t pass = 0; machine_.GetData().hands < hands && pass < maxPasses; ++pass)
        Pass();
}
