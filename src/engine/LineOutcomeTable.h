#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/LineRule.h"
#include "engine/SlotConfig.h"

// The wins of a pay line precomputed for every possible content of its five cells, so that a draw
// looks a line up instead of walking its runs. Built from LineRule, so it says exactly what the rule
// says; the few contents on which the rule contradicts itself are marked and left to the rule.
class LineOutcomeTable {
  public:
    // One win handed to SlotResult::AddPrize; `reels` has bit r for each reel of the win's cells.
    struct Call {
        uint32_t prize;
        uint8_t type;
        uint8_t icon;
        uint8_t count;
        uint8_t reels;
    };
    // Four bytes, so the table of a ten-icon machine stays in the cache: bits 0..3 the number of calls,
    // bit 4 set when the line contradicts itself (evaluate with the rule instead), bits 5..31 the index
    // of the first call.
    struct Entry {
        uint32_t bits;
        uint32_t Count() const { return bits & 0xFu; }
        bool Error() const { return (bits & 0x10u) != 0; }
        uint32_t First() const { return bits >> 5; }
    };
    // Largest table built: icon count to the fifth power.
    static constexpr uint32_t MAX_CODES = 200000;

    // Builds the table for `config` (validated); false, leaving it empty, when there are too many icons.
    bool Build(const SlotConfig& config);
    bool Ready() const { return !entries_.empty(); }
    uint32_t IconCount() const { return icons_; }
    // code = c0 + N c1 + N^2 c2 + N^3 c3 + N^4 c4 for the icons c0..c4 on reels 0..4.
    const Entry& At(uint32_t code) const { return entries_[code]; }
    std::span<const Call> Calls(const Entry& entry) const {
        return {calls_.data() + entry.First(), entry.Count()};
    }

  private:
    uint32_t icons_ = 0;
    std::vector<Entry> entries_;
    std::vector<Call> calls_;
};
