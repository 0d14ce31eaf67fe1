#include "engine/SlotCredit.h"

#include <cstdint>
#include <string>

#include "engine/StoredValue.h"
#include "platform/DeviceClock.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"

void SlotCredit::Load() {
    // The credit is written as a signed number: a negative one was never saved by the game.
    credit = ReadStoredValue(*store_, "PCREDIT", initialCredit, 0, INT32_MAX);
    lastFreeCreditCan = static_cast<uint32_t>(store_->GetInt("PLASTDAILY", 0));
}

void SlotCredit::Save() {
    if (isSimulator) return;
    // The store holds signed numbers: a credit beyond them would come back negative (and be lost).
    if (credit > static_cast<uint32_t>(INT32_MAX)) {
        Log::Write("Credit " + std::to_string(credit) + " is more than the store holds, kept at " +
                   std::to_string(INT32_MAX));
        credit = INT32_MAX;
    }
    SettingsTransaction transaction(*store_);
    store_->SetInt("PCREDIT", static_cast<int32_t>(credit));
    store_->SetInt("PLASTDAILY", static_cast<int32_t>(static_cast<uint32_t>(lastFreeCreditCan)));
}

int64_t SlotCredit::FreeCreditWait() {
    const int64_t now = DeviceClock::NowUnix();
    if (lastFreeCreditCan == 0) lastFreeCreditCan = now;
    const int64_t wait = lastFreeCreditCan - now;
    return wait > 0 ? wait : 0;
}

void SlotCredit::AddFreeCredit() {
    lastFreeCreditCan = DeviceClock::NowUnix() + FREE_CREDIT_PERIOD;
    credit += freeCreditToAdd;
    Save();
}

void SlotCredit::AddRewardCredit() {
    credit += videoRewardCreditToAdd;
    Save();
}

void SlotCredit::AddRewardCredit(uint32_t value) {
    credit += value;
    Save();
}
