#pragma once

#include <cstdint>
#include <functional>

class SlotMachine;

// A look-behind-the-curtain helper for reviewing bonus screens (the game's hidden --force-bonus
// option): finds a generator seed from which the machine's next hand enters a given bonus game, and
// leaves the generator on it, so the following Play() plays that hand exactly as the engine always
// plays. The search plays trial hands in simulator mode and puts machine and wallet back after each.
class ForcedHand {
  public:
    // Seeds the machine's generator so that its next hand enters bonus `bonusId` (1..9). False, with
    // machine and wallet unchanged (the generator reseeded), when no such hand turned up in `tries` trials (a
    // bonus the machine never enters directly, a bet that cannot be paid).
    static bool PrepareBonus(SlotMachine& machine, uint32_t bonusId, int32_t tries = 400000);
    // The same for any outcome: `wanted` judges the machine right after a trial hand was played.
    static bool Prepare(SlotMachine& machine, const std::function<bool(const SlotMachine&)>& wanted,
                        int32_t tries = 400000);
};
