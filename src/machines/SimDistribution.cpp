/*
 * Turns what a run counted into final figures. The run notes checkpoints as it goes and calls
 * Finish once at its end, which derives the losing hands; Merge then folds finished runs together.
 */
#include "machines/SimDistribution.h"

#include <algorithm>
#include <numeric>

SimDistribution::SimDistribution(int64_t price) : price_(std::max<int64_t>(1, price)) {
    for (std::size_t i = 0; i < edges_.size(); ++i)
        edges_[i] = EDGES[i] * price_;
}

void SimDistribution::NoteCheckpoint(int64_t hands, int64_t paid) {
    checkpoints_.push_back({hands, paid});
    // 100, 200, 500, 1000, 2000, 5000, ...
    int64_t decade = 1;
    while (decade * 10 <= hands)
        decade *= 10;
    // At 200 hands the decade is 100 and the lead 2, so 500 comes next; at 500 the lead is 5,
    // giving 1000.
    const int64_t lead = hands / decade;
    nextCheckpoint_ = lead == 1 ? 2 * decade : lead == 2 ? 5 * decade : 10 * decade;
}

void SimDistribution::Finish(int64_t hands, int64_t paid) {
    hands_ = hands;
    paidTotal_ = paid;
    // Slot 0 is left out of the sum, so it becomes the hands no AddWin reported.
    bucketHands_[0] = hands - std::accumulate(bucketHands_.begin() + 1, bucketHands_.end(), int64_t{0});
    linesHands_[0] = hands - std::accumulate(linesHands_.begin() + 1, linesHands_.end(), int64_t{0});
    // Counts the losing hands after the last win, which no later AddWin closes.
    longestLosingStreak_ = std::max(longestLosingStreak_, hands - lastWin_);
}

void SimDistribution::Merge(const SimDistribution& other) {
    hands_ += other.hands_;
    paidTotal_ += other.paidTotal_;
    for (std::size_t b = 0; b < BUCKETS; ++b) {
        bucketHands_[b] += other.bucketHands_[b];
        bucketPaid_[b] += other.bucketPaid_[b];
    }
    for (std::size_t l = 0; l < linesHands_.size(); ++l)
        linesHands_[l] += other.linesHands_[l];
    largestWin_ = std::max(largestWin_, other.largestWin_);
    longestLosingStreak_ = std::max(longestLosingStreak_, other.longestLosingStreak_);
    // Runs share one checkpoint schedule, so equal indexes mean equal hand counts; the longer
    // list's tail is dropped.
    const std::size_t common = std::min(checkpoints_.size(), other.checkpoints_.size());
    checkpoints_.resize(common);
    for (std::size_t i = 0; i < common; ++i) {
        checkpoints_[i].hands += other.checkpoints_[i].hands;
        checkpoints_[i].paid += other.checkpoints_[i].paid;
    }
}

const char* SimDistribution::BucketName(std::size_t b) {
    static constexpr std::array<const char*, BUCKETS> kNames = {
        "0",        "(0, 1)",   "[1, 2)",    "[2, 5)",     "[5, 10)",
        "[10, 20)", "[20, 50)", "[50, 100)", "[100, 500)", ">= 500"};
    return b < BUCKETS ? kNames[b] : "";
}
