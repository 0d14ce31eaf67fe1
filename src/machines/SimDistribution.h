#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/SlotConfig.h"
#include "engine/SlotResult.h"

// What a tuner reads beside the return: how a run's hands paid. Fed one finished hand at a time (its
// whole pay, bonus games included, and its number of winning lines); several runs (threads) merge.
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

    void AddHand(int64_t paid, uint32_t winningLines) {
        ++hands_;
        if (paid == 0) {
            ++bucketHands_[0];
            if (++losingStreak_ > longestLosingStreak_) longestLosingStreak_ = losingStreak_;
        } else {
            losingStreak_ = 0;
            paidTotal_ += paid;
            std::size_t b = 1;
            while (b < BUCKETS - 1 && paid >= edges_[b - 1])
                ++b;
            ++bucketHands_[b];
            bucketPaid_[b] += paid;
            if (paid > largestWin_) largestWin_ = paid;
        }
        ++linesHands_[winningLines < linesHands_.size() ? winningLines : linesHands_.size() - 1];
        if (hands_ == nextCheckpoint_) NoteCheckpoint();
    }
    // Winning lines among the first `lines` line slots of a hand's result.
    static uint32_t WinningLines(const SlotResult& res, std::size_t lines) {
        const uint32_t slots = lines >= 32 ? ~0u : (1u << lines) - 1u;
        // A hand wins on few lines, most on none: one step per winning line beats std::popcount, a
        // library call on baseline x86-64.
        uint32_t count = 0;
        for (uint32_t won = res.WinningLineMask() & slots; won != 0; won &= won - 1)
            ++count;
        return count;
    }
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
        visit(self.losingStreak_);
        visit(self.longestLosingStreak_);
        visit(self.nextCheckpoint_);
        visit(self.checkpoints_);
    }

  private:
    void NoteCheckpoint();

    int64_t price_;
    std::array<int64_t, BUCKETS - 2> edges_{};
    int64_t hands_ = 0;
    int64_t paidTotal_ = 0;
    std::array<int64_t, BUCKETS> bucketHands_{};
    std::array<int64_t, BUCKETS> bucketPaid_{};
    std::array<int64_t, SlotConfig::LINE_MAX + 1> linesHands_{};
    int64_t largestWin_ = 0;
    int64_t losingStreak_ = 0;
    int64_t longestLosingStreak_ = 0;
    int64_t nextCheckpoint_ = 100;
    std::vector<Checkpoint> checkpoints_;
};
