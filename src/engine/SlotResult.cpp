/*
 * Collects the line wins of one hand and adds up what they pay. AddPrize unpacks a 32-bit prize
 * word (value in the low 16 bits, multiplier in the next 8, bonus or jackpot code on top), fills
 * the line's slot and sets its bit in written_. ClearWritten follows those bits to reset just the
 * slots in use, while Clear resets the whole array.
 */
#include "engine/SlotResult.h"

#include <bit>

void SlotResult::Clear() {
    ClearTotals();
    lines.fill(SlotResultLine{});
    written_ = 0;
}

void SlotResult::ClearWritten() {
    ClearTotals();
    // `bits & (bits - 1)` drops the lowest set bit: 0b10100 resets slots 2 and 4, then ends.
    for (uint32_t bits = written_; bits != 0; bits &= bits - 1)
        lines[static_cast<std::size_t>(std::countr_zero(bits))] = {};
    written_ = 0;
}

void SlotResult::ClearTotals() {
    betLines = 0;
    bonusMultiplier = 0;
    bet = 0;
    bonusId = 0;
    jackpotPrize = 0;
    senaPrize = 0;
    jackpotPrizeId = 0;
    slotPrize = 0;
    bonusPrize = 0;
    lineBet = nullptr;
    hasError = false;
    senaChanged = -1;
}

void SlotResult::AddPrize(int32_t line, int32_t type, uint8_t icon, uint8_t iconCount, uint32_t prize,
                          int32_t mask) {
    if (line < 0 || line >= SlotConfig::LINE_MAX) {
        hasError = true;
        return;
    }
    SlotResultLine& slot = lines[static_cast<std::size_t>(line)];
    if (slot.hasPrize) {
        if (slot.icon != icon) {
            hasError = true;
            return;
        }
        // An equal count also keeps the earlier win.
        if (slot.iconCount >= iconCount) return;
    }
    const uint32_t b = prize >> 24;
    if (b >= 101) {
        // Codes above 100 are jackpots: 103 gives id 3. Of two jackpots on one icon the lower id
        // stays.
        const uint32_t j = (b - 100) & 0xFFu;
        if (jackpotPrizeId == 0 || jackpotPrizeId == j) {
            jackpotPrizeId = j;
            jackpotIcon = icon;
        } else if (jackpotIcon != icon) {
            hasError = true;
            return;
        } else if (j < jackpotPrizeId) {
            jackpotPrizeId = j;
        }
    } else if (b >= 1) {
        if (bonusId != 0 && bonusId != b) {
            hasError = true;
            return;
        }
        bonusId = b;
        slot.bonusMultiplier = static_cast<uint8_t>((prize >> 16) & 0xFFu);
    }
    // Marked only after the checks above, so a refused win leaves its slot as it was.
    written_ |= 1u << line;
    slot.icon = icon;
    slot.iconCount = iconCount;
    slot.mask = mask;
    slot.value = static_cast<int32_t>(prize & 0xFFFFu);
    slot.hasPrize = true;
    slot.type = static_cast<uint8_t>(type);
}

uint32_t SlotResult::GetSlotPrize() const {
    if (lineBet == nullptr) return static_cast<uint32_t>(bet) * basePrice * slotPrize;
    if (slotPrize == 0) return 0;  // every winning line's value is in slotPrize: nothing to add up
    uint32_t total = 0;
    const std::size_t count = std::min<std::size_t>(betLines, lines.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (lines[i].hasPrize) total += static_cast<uint32_t>(lines[i].value) * (*lineBet)[i] * basePrice;
    }
    return total;
}
