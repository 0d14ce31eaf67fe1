#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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
        bool operator==(const Call&) const = default;
    };
    // What a line content gives: its calls, or a contradiction (evaluate with the rule instead).
    // Contents that give the same are one outcome, so a line content costs one byte in the table
    // (the ten-icon machines' table is 100 KB, the classic's 8 KB: random reads stay in the caches).
    struct Outcome {
        uint32_t first = 0;
        uint8_t count = 0;
        bool error = false;
    };
    // The outcome id of every content that wins nothing.
    static constexpr uint8_t NOTHING = 0;
    // Most different outcomes a table holds (the machines have 31 to 75).
    static constexpr std::size_t MAX_OUTCOMES = 256;
    // Largest table built: icon count to the fifth power.
    static constexpr uint32_t MAX_CODES = 200000;

    // Builds the table for `config` (validated); false, leaving it empty, when there are too many icons
    // or too many different outcomes (the rule then evaluates every line).
    bool Build(const SlotConfig& config);
    // The table of `config` (validated), built once per process for each prize table and shared
    // read-only by every machine that plays it (the simulator's threads); null when it cannot be built.
    // Thread-safe.
    static std::shared_ptr<const LineOutcomeTable> For(const SlotConfig& config);
    // The shared table of `config` when one is built already, else null (nothing is built).
    static std::shared_ptr<const LineOutcomeTable> Built(const SlotConfig& config);
    bool Ready() const { return !ids_.empty(); }
    uint32_t IconCount() const { return icons_; }
    // code = c0 + N c1 + N^2 c2 + N^3 c3 + N^4 c4 for the icons c0..c4 on reels 0..4.
    uint8_t At(uint32_t code) const { return ids_[code]; }
    const Outcome& OutcomeOf(uint8_t id) const { return outcomes_[id]; }
    std::span<const Call> Calls(const Outcome& outcome) const {
        return {calls_.data() + outcome.first, outcome.count};
    }

  private:
    static std::shared_ptr<const LineOutcomeTable> Shared(const SlotConfig& config, bool build);
    void Clear();
    // The id of the outcome made of `calls` (and `error`), stored on first sight; NOTHING when the
    // table holds no more outcomes.
    uint8_t IdOf(const std::vector<Call>& calls, bool error);

    uint32_t icons_ = 0;
    std::vector<uint8_t> ids_;
    std::vector<Outcome> outcomes_;
    std::vector<Call> calls_;
};
