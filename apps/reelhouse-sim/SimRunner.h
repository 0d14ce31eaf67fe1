#pragma once

#include <array>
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
    // Paired play (--compare): every hand draws from its own stream, seeded by the seed and the hand's
    // index in the run, so two definitions meet the same grids hand for hand where their re-draws allow.
    bool paired = false;
    // The definition's fingerprint (SimOutput::Definition), shown with the figures.
    std::string definition;
    // Called from the (single) worker thread after each report line, when threads == 1.
    std::function<void(const SimReport&)> onReport;
};

// What a run adds up per hand, in one cell per (interval batch, payout-control table). A hand's
// paid is everything the machine paid from its Play to the next (bonus games included), in credits.
// The hands and what they paid are the change of the engine's own counters over the cell's hands.
struct SimCell {
    int64_t hands = 0;
    int64_t paid = 0;
    double paidSq = 0;          // sum over hands of paid^2
    int64_t paidHands = 0;      // hands that paid anything: the hit rate's count
    int64_t linePaid = 0;       // paid by the hand's lines and columns
    int64_t linePaidHands = 0;  // hands whose lines or columns paid
    int64_t featureHands = 0;   // hands that started a bonus game or paid a jackpot or the lottery

    void Add(const SimCell& o);
    bool operator==(const SimCell&) const = default;
};

// The cells of one thread (or of a whole run), laid out so that adding up threads (or shards, or
// state files) cell by cell gives exactly the cells of the whole run:
//   cells[b][t]: the hands of interval batch b (0..BATCHES-1) played under payout-control table t
//   (0 normal, 1 easy, 2 heavy). Batch b holds the hands whose index in the whole run,
//   g = (hands of the threads before this one) + (the hand's index in its thread), satisfies
//   b = floor(g * BATCHES / run's hands); so the batches, and the interval, do not depend on --threads.
struct SimCells {
    static constexpr std::size_t BATCHES = 32;
    static constexpr std::size_t TABLES = 3;
    std::array<std::array<SimCell, TABLES>, BATCHES> cells{};

    void Add(const SimCells& o);
    bool operator==(const SimCells&) const = default;
    SimCell Batch(std::size_t b) const;
    SimCell Table(std::size_t t) const;
    SimCell All() const;
};

// Per-thread results: the machine's counters, the per-hand cells and the win distribution.
struct SimBatch {
    SimTotals totals;
    uint64_t debugCredit = 0;
    double price = 1;  // credits one hand costs (the same for every hand of a run)
    SimCells cells;
    SimDistribution distribution;
    // Why the thread stopped before its share of hands, empty when it did not.
    std::string failure;

    bool operator==(const SimBatch&) const = default;
};

struct SimOutcome {
    SimTotals totals;
    // One per thread.
    std::vector<SimBatch> batches;
    // The run's index of each batch's thread, which draws from seed + index: a shard's threads, and
    // the shards a partial merge has, do not count from 0.
    std::vector<int> batchThreads;
    // Every thread's cells added up.
    SimCells cells;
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
    // The seed the thread of batch `batch` drew from, in a run of first seed `seed`.
    uint64_t BatchSeed(uint64_t seed, std::size_t batch) const {
        const uint64_t thread =
            batch < batchThreads.size() ? static_cast<uint64_t>(batchThreads[batch]) : uint64_t{batch};
        return seed + thread;
    }

    // A part of the run's hands (one payout-control table, one batch, or all): its figures.
    struct Part {
        int64_t hands = 0;
        double rtp = 0;
        double hitRate = 0;  // hands that paid anything
        double sd = 0;       // prices per hand
        double lineRtp = 0;  // the base game: lines and columns
        double lineHitRate = 0;
        double featureRtp = 0;   // bonus games, jackpots and the lottery
        double featureRate = 0;  // hands that started one of them
    };
    Part PartOf(const SimCell& cell) const;
    // Credits one hand costs.
    double Price() const;
    // Each interval batch's RTP, hit rate and standard deviation (the batches that have hands).
    std::vector<double> BatchRtps() const;
    std::vector<double> BatchHitRates() const;
    std::vector<double> BatchSds() const;

    double Rtp() const;
    // Half-width of the 95% interval of the RTP from the per-hand variance of the return (normal).
    double RtpCi95() const;
    // Half-width of the 95% interval from the spread of the RTPs of the fixed batches (Student t with
    // batches - 1 degrees of freedom); 0 with fewer than 2 batches played.
    double RtpCi95BatchMeans() const;
    // Standard deviation of a hand's return, in units of its price.
    double Volatility() const;
    // Half-width of the 95% interval of the standard deviation (batch means, Student t).
    double VolatilityCi95() const;
    // Share of hands that paid anything: lines, columns, bonus games, jackpots or the lottery.
    double HitRate() const;
    // Half-width of the 95% interval of the hit rate.
    double HitRateCi95() const;
    // Hands per game of bonus k (index bonus id - 1) and the 95% interval of that rate per hand.
    double BonusRate(std::size_t k) const;
    double BonusRateCi95(std::size_t k) const;
};

// The mean of some batch values and the half-width of its 95% interval (Student t with count - 1
// degrees of freedom; 0 with fewer than two values).
struct BatchMean {
    double mean = 0;
    double halfWidth = 0;
    static BatchMean Of(const std::vector<double>& values);
    // The 97.5% quantile of Student's t with `df` degrees of freedom.
    static double T975(std::size_t df);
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
    // Index in the run of thread `index`'s first hand.
    static int64_t StartOf(int64_t hands, int threads, int index);
};
