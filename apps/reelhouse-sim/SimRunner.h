#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/SlotConfig.h"
#include "machines/MachineCatalog.h"
#include "machines/SimDistribution.h"
#include "machines/SimTotals.h"

// One simulator run of one machine, split over threads. Each thread owns its wallet, machine and
// generator; thread t draws from seed + t. Counters are added up at the end, so the same seed and
// thread count always give the same numbers.
struct SimOptions {
    const MachineSpec* machineSpec = nullptr;
    // Numbers read from a machine file, played on machineSpec's class; null: the built-in machine.
    std::shared_ptr<const SlotConfig> config;
    // The machine as the output names it: its key, or the file it came from.
    std::string name;
    int64_t hands = 0;  // in all threads together
    uint16_t bet = 0;
    uint64_t seed = 0;
    int threads = 1;
    // This run is shard `shard` of `shards` equal parts of one run of shards x threads threads: its
    // thread t is thread shard * threads + t of that run (its seed and its share of the hands).
    int shard = 0;
    int shards = 1;
    // Called from the (single) worker thread after each report line, when threads == 1.
    std::function<void(const SimReport&)> onReport;
};

// Per-thread results, kept for the batch-means statistics.
struct SimBatch {
    SimTotals totals;
    uint64_t debugCredit = 0;
    // Each hand's return: the credits paid from its Play to the next. Summed in credits (no division
    // per hand); in units of the hand's price (the same for every hand of a run) by SumReturn().
    int64_t sumPaid = 0;
    double sumPaidSq = 0;
    int64_t returnHands = 0;
    double price = 1;
    SimDistribution distribution;
    // Why the thread stopped before its share of hands, empty when it did not.
    std::string failure;

    double SumReturn() const { return static_cast<double>(sumPaid) / price; }
    double SumReturnSq() const { return sumPaidSq / (price * price); }
    bool operator==(const SimBatch&) const = default;
    void AddHand(int64_t paid, uint32_t winningLines) {
        sumPaid += paid;
        sumPaidSq += static_cast<double>(paid * paid);
        ++returnHands;
        distribution.AddHand(paid, winningLines);
    }
};

struct SimOutcome {
    SimTotals totals;
    std::vector<SimBatch> batches;
    // The hands of every thread together.
    SimDistribution distribution;
    uint64_t debugCredit = 0;
    uint16_t bet = 0;
    uint16_t lines = 0;
    bool useSena = false;
    double elapsedSeconds = 0;
    bool stopped = false;
    // A machine that could not go on (a hand the engine would not play): the first thread's reason.
    std::string failure;

    // Adds the batches up into totals, distribution and debugCredit, in thread order (a merge of
    // shards does the same with their batches put side by side).
    void AddUpBatches();

    double Rtp() const;
    // Half-width of the 95% interval of the RTP, from the per-hand variance of the return.
    double RtpCi95() const;
    // Half-width from the spread of the threads' own RTPs (batch means); 0 with fewer than 2 threads.
    double RtpCi95BatchMeans() const;
    // Standard deviation of a hand's return, in units of its price.
    double Volatility() const;
    double HitRate() const;
    // Half-width of the 95% interval of the hit rate.
    double HitRateCi95() const;
    // Hands per game of bonus k (index bonus id - 1) and the 95% interval of that rate per hand.
    double BonusRate(std::size_t k) const;
    double BonusRateCi95(std::size_t k) const;
};

class SimRunner {
  public:
    // Plays the run; stops early (outcome.stopped) when `stop` becomes true. `progress` receives the
    // hands played so far (approximately, updated every few thousand hands).
    // A machine that cannot be made (a file's numbers its class refuses) gives an empty outcome.
    static SimOutcome Run(const SimOptions& options, const std::atomic<bool>& stop,
                          std::atomic<int64_t>* progress);

    // Why the simulator could not play `options` at all (a hand dearer than its top-up threshold);
    // empty when it can.
    static std::string Unplayable(const SimOptions& options);

    // The run's own thread index of a shard's thread t.
    static int ThreadOf(const SimOptions& options, int t) { return options.shard * options.threads + t; }
    // Hands thread `index` plays out of `hands` over `threads` threads.
    static int64_t ShareOf(int64_t hands, int threads, int index);
};
