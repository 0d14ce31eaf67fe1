#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/SlotConfig.h"
#include "engine/SlotResult.h"

// What a tuner reads beside the return: how a run's hands paid. The run hands it only the hands that
// paid something (AddWin) or won on lines (AddWinningLines), as they end, and notes its return at the
// checkpoints; at its end it gives the hands played and what they paid, as the engine counted them
// (Finish). The hands that paid nothing or won on no line are the rest: a losing hand costs nothing here.
// Several runs (threads) merge.
class SimDistribution {
  public:
    // Win buckets in multiples of the hand's price: 0, (0, 1), [1, 2), [2, 5), [5, 10), [10, 20),
    // [20, 50), [50, 100), [100, 500), >= 500.
    static constexpr std::size_t BUCKETS = 10;
    static constexpr std::array<int64_t, BUCKETS - 2> EDGES = {1, 2, 5, 10, 20, 50, 100, 500};
    // The return so far is noted at these hand counts (1, 2, 5 times each power of ten from 100).
    struct Checkpoint {
        int64_t hands = 0;
        int64_t paid = 0;  // credits paid by those hands
        bool operator==(const Checkpoint&) const = default;
    };

    SimDistribution() : SimDistribution(1) {}
    explicit SimDistribution(int64_t price);

    // The bucket of a win of `paid` credits, more than none (1..BUCKETS - 1).
    std::size_t BucketOf(int64_t paid) const { return 1 + EdgesReached(paid); }
    // Hand number `hand` of the run (counted from 1, in order) paid `paid` credits, more than none:
    // a win of bucket `bucket` (BucketOf(paid), which the run may have looked up). Inlined into the
    // run's loop: a call would cost a third of it.
    [[gnu::always_inline]] void AddWin(int64_t hand, int64_t paid, std::size_t bucket) {
        const int64_t losing = hand - 1 - lastWin_;
        if (losing > longestLosingStreak_) longestLosingStreak_ = losing;
        lastWin_ = hand;
        ++bucketHands_[bucket];
        bucketPaid_[bucket] += paid;
        if (paid > largestWin_) largestWin_ = paid;
    }
    // A hand won on `lines` lines, one or more.
    void AddWinningLines(uint32_t lines) {
        ++linesHands_[lines < linesHands_.size() ? lines : linesHands_.size() - 1];
    }
    // Winning lines among the line slots `slots` (bit l: slot l) of a hand's result.
    static uint32_t WinningLines(const SlotResult& res, uint32_t slots) {
        // A hand wins on few lines: one step per winning line beats std::popcount, a library call on
        // baseline x86-64.
        uint32_t count = 0;
        for (uint32_t won = res.WinningLineMask() & slots; won != 0; won &= won - 1)
            ++count;
        return count;
    }
    // The slots of the first `lines` lines.
    static uint32_t LineSlots(std::size_t lines) { return lines >= 32 ? ~0u : (1u << lines) - 1u; }
    // The run notes its return when it has played NextCheckpoint() hands: NoteCheckpoint(those
    // hands, what they paid).
    int64_t NextCheckpoint() const { return nextCheckpoint_; }
    void NoteCheckpoint(int64_t hands, int64_t paid);
    // The run's end: the hands it played and the credits they paid (bonus games included).
    void Finish(int64_t hands, int64_t paid);
    // Adds another run's hands (the same price); checkpoints are added where both runs have them.
    void Merge(const SimDistribution& other);

    int64_t Price() const { return price_; }
    int64_t Hands() const { return hands_; }
    int64_t Paid() const { return paidTotal_; }
    const std::array<int64_t, BUCKETS>& BucketHands() const { return bucketHands_; }
    const std::array<int64_t, BUCKETS>& BucketPaid() const { return bucketPaid_; }
    // Hands by number of winning lines (0..LINE_MAX).
    const std::array<int64_t, SlotConfig::LINE_MAX + 1>& LinesHands() const { return linesHands_; }
    int64_t LargestWin() const { return largestWin_; }
    int64_t LongestLosingStreak() const { return longestLosingStreak_; }
    const std::vector<Checkpoint>& Checkpoints() const { return checkpoints_; }
    // Name of bucket b: "0", "(0, 1)", "[1, 2)", ..., ">= 500".
    static const char* BucketName(std::size_t b);

    bool operator==(const SimDistribution&) const = default;
    // Calls visit(field) on every field of `self`, in order: what a saved run must keep of it.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit(self.price_);
        visit(self.edges_);
        visit(self.hands_);
        visit(self.paidTotal_);
        visit(self.bucketHands_);
        visit(self.bucketPaid_);
        visit(self.linesHands_);
        visit(self.largestWin_);
        visit(self.lastWin_);
        visit(self.longestLosingStreak_);
        visit(self.nextCheckpoint_);
        visit(self.checkpoints_);
    }

  private:
    // The bucket edges `paid` reaches (0..8), found without a branch: wins fall into the buckets at
    // random, and a chain of compares would be mispredicted on most of them. The first seven edges by
    // halves (4, 2, 1), then the last.
    std::size_t EdgesReached(int64_t paid) const {
        static_assert(EDGES.size() == 8);
        std::size_t reached = paid >= edges_[3] ? 4u : 0u;
        reached += paid >= edges_[reached + 1] ? 2u : 0u;
        reached += paid >= edges_[reached] ? 1u : 0u;
        return reached + (paid >= edges_[7] ? 1u : 0u);
    }

    int64_t price_;
    std::array<int64_t, BUCKETS - 2> edges_{};
    int64_t hands_ = 0;
    int64_t paidTotal_ = 0;
    std::array<int64_t, BUCKETS> bucketHands_{};
    std::array<int64_t, BUCKETS> bucketPaid_{};
    std::array<int64_t, SlotConfig::LINE_MAX + 1> linesHands_{};
    int64_t largestWin_ = 0;
    int64_t lastWin_ = 0;  // the number of the last hand that paid, 0: none yet
    int64_t longestLosingStreak_ = 0;
    int64_t nextCheckpoint_ = 100;
    std::vector<Checkpoint> checkpoints_;
};
