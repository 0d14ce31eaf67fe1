#pragma once

#include <array>
#include <cstdint>

#include "engine/SlotConfig.h"
#include "engine/SlotResultLine.h"

// The outcome of one hand: line wins, bonus, jackpot and lottery. Filled by the evaluation for every
// drawn grid; the machine keeps the accepted one and the tables read it until the next hand.
struct SlotResult {
    using LineBets = std::array<uint16_t, 40>;

    // Empties every field the evaluation writes (basePrice and jackpotIcon are left as they are).
    void Clear();
    // Clear() for a result whose lines were written only through AddPrize since it was last cleared:
    // resets just those lines. The machine's draw buffers use it on every draw.
    void ClearWritten();
    // Records a win on line slot `line`; keeps one win per line (the larger count of the same icon) and
    // flags hasError on contradictions (another icon on the line, two bonus ids, two jackpots on two icons).
    void AddPrize(int32_t line, int32_t type, uint8_t icon, uint8_t iconCount, uint32_t prize, int32_t mask);
    // Credits won by the lines (wrapping at 32 bits).
    uint32_t GetSlotPrize() const;
    // The line slots that hold a win: bit l for slot l (the lines AddPrize wrote since the last clear).
    uint32_t WinningLineMask() const { return written_; }
    // Line credits plus the bonus prize.
    uint32_t GetPrize() const { return GetSlotPrize() + bonusPrize; }

    uint32_t slotPrize = 0;
    uint32_t bonusPrize = 0;
    uint32_t bonusId = 0;
    uint32_t jackpotPrize = 0;
    uint32_t senaPrize = 0;
    uint32_t jackpotPrizeId = 0;
    uint16_t jackpotIcon = 0;
    uint16_t bet = 0;
    // Per-line mode only: the machine's own line bets (not a copy); null otherwise.
    const LineBets* lineBet = nullptr;
    uint16_t basePrice = 0;
    uint16_t betLines = 0;
    uint16_t bonusMultiplier = 0;
    bool hasError = false;
    int32_t senaChanged = -1;
    std::array<SlotResultLine, SlotConfig::LINE_MAX> lines{};

  private:
    void ClearTotals();
    uint32_t written_ = 0;  // bit l: AddPrize wrote line l since the last clear
};
