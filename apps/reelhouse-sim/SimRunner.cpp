#include "SimRunner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/SlotCredit.h"
#include "machines/SimulatorPlayer.h"
#include "platform/MemorySettingsStore.h"

namespace {

constexpr int64_t kReportEvery = 100000;
constexpr int64_t kCheckEvery = 4096;  // hands between two additions to the progress

// Seeds the generator of hand `index` of a paired run.
uint64_t HandSeed(uint64_t seed, int64_t index) {
    return seed + 0x9E3779B97F4A7C15ull * static_cast<uint64_t>(index + 1);
}

// What a thread adds up from its hands: the cells of (interval batch, payout-control table) and the
// win distribution. The hands and the credits they paid are the engine's own counters, read where a
// cell ends; a hand adds only what the engine does not count, and a hand that paid nothing, won on no
// line and started no game adds nothing at all. The line pay and the hands it paid are the whole pay
// but for the rare hands with a bonus game, a jackpot or the lottery, which note the difference.
// Anything else (a new batch, a checkpoint, the loop's next look at the run) waits for the hand count
// nextEvent_, so a hand compares its count once.
class HandTally {
  public:
    // The thread plays from hand `start` of a run of `runHands` hands, on `lines` lines, each hand
    // costing `price` credits.
    HandTally(SimBatch& batch, const SlotData& data, int64_t runHands, int64_t start, std::size_t lines,
              int64_t price)
        : batch_(batch),
          data_(data),
          runHands_(std::max<int64_t>(1, runHands)),
          start_(start),
          slots_(SimDistribution::LineSlots(std::min<std::size_t>(lines, SlotConfig::LINE_MAX))),
          firstHands_(data.hands),
          firstOut_(data.creditOut),
          distribution_(price),
          smallWins_(SmallWinsOf(distribution_)),
          cellHands_(data.hands),
          cellOut_(data.creditOut),
          // A thread with no hands starts at the run's end: its (empty) cell is the last batch's.
          batchIndex_(std::min(
              SimCells::BATCHES - 1,
              static_cast<std::size_t>(start * static_cast<int64_t>(SimCells::BATCHES) / runHands_))) {
        EndOfBatch();
        Plan();
    }
    // Hand() returns true at the engine's hand count `hands`: the loop's next look at the run.
    void Watch(int64_t hands) {
        watch_ = hands;
        Plan();
    }
    // Adds the hand that has just ended, the machine's hand `hands`: it paid `paid` credits in all,
    // its result is `res`, and it was played under payout-control table `table`. Inlined into the
    // loop: a call would cost more than the quiet hand's few compares.
    [[gnu::always_inline]] bool Hand(int64_t hands, int64_t paid, const SlotResult& res, std::size_t table) {
        const bool look = (hands >= nextEvent_ || table != cellTable_) && Event(hands, paid, table);
        if ((paid | res.WinningLineMask() | res.bonusId) != 0) Paying(hands, paid, res);
        return look;
    }
    // After the last hand: the last cell, and the distribution with the engine's hands and credits.
    void Finish() {
        EndCell(data_.hands, data_.creditOut);
        distribution_.Finish(data_.hands - firstHands_, data_.creditOut - firstOut_);
        batch_.distribution = std::move(distribution_);
    }

  private:
    // What a cell adds up hand by hand.
    struct Sums {
        double paidSq = 0;
        int64_t paidHands = 0;
        int64_t featureHands = 0;
        int64_t featurePaid = 0;     // paid by bonus games, jackpots and the lottery
        int64_t featureNoLines = 0;  // feature hands that paid, less those whose lines paid
    };

    [[gnu::always_inline]] void Paying(int64_t hands, int64_t paid, const SlotResult& res) {
        if (paid != 0) {
            sums_.paidSq += static_cast<double>(paid) * static_cast<double>(paid);
            ++sums_.paidHands;
            const auto credits = static_cast<std::size_t>(paid);
            distribution_.AddWin(
                hands - firstHands_, paid,
                credits < smallWins_.size() ? smallWins_[credits] : distribution_.BucketOf(paid));
        }
        if ((res.bonusId | res.jackpotPrize | res.senaPrize) != 0) Feature(paid, res);
        const uint32_t won = SimDistribution::WinningLines(res, slots_);
        if (won != 0) distribution_.AddWinningLines(won);
    }
    // The bucket of every win below ten prices (most wins are; at most 4096 credits), looked up: the
    // search costs more.
    static std::vector<uint8_t> SmallWinsOf(const SimDistribution& distribution) {
        std::vector<uint8_t> buckets(
            static_cast<std::size_t>(std::min<int64_t>(10 * distribution.Price(), 4096)));
        for (std::size_t paid = 1; paid < buckets.size(); ++paid)
            buckets[paid] = static_cast<uint8_t>(distribution.BucketOf(static_cast<int64_t>(paid)));
        return buckets;
    }
    // A hand that started a bonus game or paid a jackpot or the lottery: its lines paid only a part.
    [[gnu::noinline]] void Feature(int64_t paid, const SlotResult& res) {
        const int64_t lines = res.GetSlotPrize();
        ++sums_.featureHands;
        sums_.featurePaid += paid - lines;
        sums_.featureNoLines += (paid != 0 ? 1 : 0) - (lines != 0 ? 1 : 0);
    }

    // A new cell from hand `hands` on (a new batch or table), a checkpoint or the loop's look.
    [[gnu::noinline]] bool Event(int64_t hands, int64_t paid, std::size_t table) {
        if (hands >= nextBatch_ || table != cellTable_) {
            EndCell(hands - 1, data_.creditOut - paid);
            if (hands >= nextBatch_) {
                ++batchIndex_;
                EndOfBatch();
            }
            cellTable_ = table;
        }
        const int64_t played = hands - firstHands_;
        if (played == distribution_.NextCheckpoint())
            distribution_.NoteCheckpoint(played, data_.creditOut - firstOut_);
        Plan();
        return hands >= watch_;
    }
    // Adds the cell to the batch's cells: the hands up to the engine's hand count `hands` and the
    // credits paid up to its paid total `out`.
    void EndCell(int64_t hands, int64_t out) {
        SimCell cell;
        cell.hands = hands - cellHands_;
        cell.paid = out - cellOut_;
        cell.paidSq = sums_.paidSq;
        cell.paidHands = sums_.paidHands;
        cell.linePaid = cell.paid - sums_.featurePaid;
        cell.linePaidHands = sums_.paidHands - sums_.featureNoLines;
        cell.featureHands = sums_.featureHands;
        batch_.cells.cells[batchIndex_][cellTable_].Add(cell);
        sums_ = Sums{};
        cellHands_ = hands;
        cellOut_ = out;
    }
    // The engine's hand count of the first hand after batch batchIndex_. Batch b holds the hands of
    // run index g with g * BATCHES / run's hands = b; the batches move on one hand at a time.
    void EndOfBatch() {
        const auto batches = static_cast<int64_t>(SimCells::BATCHES);
        if (batchIndex_ + 1 >= SimCells::BATCHES) {
            nextBatch_ = std::numeric_limits<int64_t>::max();
            return;
        }
        // The first run index of the next batch: the smallest g with g * BATCHES / hands >= batch + 1.
        const int64_t edge = ((static_cast<int64_t>(batchIndex_) + 1) * runHands_ + batches - 1) / batches;
        nextBatch_ = firstHands_ + edge - start_ + 1;
    }
    void Plan() { nextEvent_ = std::min({nextBatch_, firstHands_ + distribution_.NextCheckpoint(), watch_}); }

    SimBatch& batch_;
    const SlotData& data_;
    const int64_t runHands_;
    const int64_t start_;
    const uint32_t slots_;
    const int64_t firstHands_, firstOut_;  // the engine's counters before the thread's first hand
    int64_t nextEvent_ = 0;
    int64_t watch_ = std::numeric_limits<int64_t>::max();
    SimDistribution distribution_;
    const std::vector<uint8_t> smallWins_;  // by credits paid
    // The cell being added up: its sums, and the engine's counters before its first hand.
    Sums sums_;
    std::size_t cellTable_ = 0;
    int64_t cellHands_, cellOut_;
    std::size_t batchIndex_;
    int64_t nextBatch_ = 0;
};

// One thread's machine on a wallet and generator of its own, at the run's bet.
struct ThreadMachine {
    ThreadMachine(const SimOptions& options, int index)
        : wallet(store), random(options.seed + static_cast<uint64_t>(index)) {
        wallet.Init();
        machine = options.config ? options.machineSpec->CreateWith(wallet, random, *options.config)
                                 : options.machineSpec->Create(wallet, random);
        if (!machine) return;
        player.emplace(*machine, *options.machineSpec);
        player->Prepare();
        SlotData& data = machine->GetData();
        if (options.bet == 0) return;
        data.bet = options.bet;
        if (machine->GetConfig().usePerLineBet) {
            for (std::size_t i = 0; i < 5; ++i)
                data.lineBet[i] = options.bet;
        }
    }
    MemorySettingsStore store;
    SlotCredit wallet;
    Random random;
    std::unique_ptr<SlotMachine> machine;
    std::optional<SimulatorPlayer> player;  // in place: the hot loop reads it without an indirection
};

// What a thread's loop needs besides its machine and tally.
struct ThreadRun {
    const SimOptions& options;
    int64_t start;   // the index in the run of the thread's first hand
    int64_t target;  // the thread's hands
    const std::atomic<bool>& stop;
    std::atomic<int64_t>* progress;
    SimReport& report;
    std::string& failure;
    int64_t published = 0;  // hands added to the progress so far
};

// One hand per round: its first pass plays it, the next ones its bonus game until the machine is
// back at its bet. The last hand ends with the run (its target, a stop or a failure): what it paid
// before then (an unfinished bonus game stays unplayed, as in the tables' simulator). One place calls
// the machine, so that its hand is inlined into the loop. The stop flag is read after every hand (a
// stop never cuts a bonus game in half), the progress added to every kCheckEvery hands; paired play
// and report lines are compiled in only where asked for.
template <bool Paired, bool Reporting>
void PlayHands(ThreadRun& run, ThreadMachine& made, HandTally& tally) {
    SimulatorPlayer& player = *made.player;
    const SlotMachine& machine = *made.machine;
    const SlotData& data = machine.GetData();
    const int64_t target = run.target;
    if (data.hands >= target || run.stop.load(std::memory_order_relaxed)) return;
    tally.Watch(std::min(target, data.hands + kCheckEvery));
    int64_t lastHand = 0;
    for (;;) {
        const int64_t outAtStart = data.creditOut;
        if constexpr (Paired) made.random.Seed(HandSeed(run.options.seed, run.start + data.hands));
        do {
            if (!player.Pass()) [[unlikely]] {
                run.failure = player.Failure();
                // A bonus game that did not end: its hand was played and counts.
                if (data.state != SlotState::BET)
                    tally.Hand(data.hands, data.creditOut - outAtStart, machine.GetResult(),
                               player.LastTable());
                return;
            }
            if constexpr (Reporting) {
                if (data.hands != lastHand) {
                    lastHand = data.hands;
                    if (lastHand % kReportEvery == 0) {
                        run.report.SimPrintLine(SimTotals::From(data));
                        run.options.onReport(run.report);
                    }
                }
            }
        } while (data.state != SlotState::BET && data.hands < target);
        if (tally.Hand(data.hands, data.creditOut - outAtStart, machine.GetResult(), player.LastTable()))
            [[unlikely]] {
            if (run.progress) {
                run.progress->fetch_add(data.hands - run.published, std::memory_order_relaxed);
                run.published = data.hands;
            }
            if (data.hands >= target) return;
            tally.Watch(std::min(target, data.hands + kCheckEvery));
        }
        // Read after every hand: one hand of an allowed machine can take half a million redraws.
        if (run.stop.load(std::memory_order_relaxed)) [[unlikely]]
            return;
    }
}

// The hands of a thread: its machine plays `target` hands; each finished hand's return (everything the
// machine paid from its Play to the next, bonus games included) is added to the batch.
SimBatch RunThread(const SimOptions& options, int index, int64_t target, const std::atomic<bool>& stop,
                   std::atomic<int64_t>* progress, SimOutcome* shape) {
    // `index` counts the threads of the whole run, of which this run may be one shard.
    const int64_t start = SimRunner::StartOf(options.hands, options.threads * options.shards, index);
    ThreadMachine made(options, index);
    if (!made.machine) return SimBatch{};
    const SlotMachine& machine = *made.machine;
    const SlotData& data = machine.GetData();
    if (shape) {
        shape->lines = data.lines;
        shape->bet = data.bet;
        shape->useSena = machine.UseSena();
    }

    SimReport report(options.machineSpec->reportKind, machine.UseSena());
    const bool reporting = static_cast<bool>(options.onReport);
    if (reporting) {
        report.Begin(target, data.bet, data.lines);
        options.onReport(report);
    }

    SimBatch batch;
    batch.price = machine.GetPrice();
    HandTally tally(batch, data, options.hands, start, data.lines, machine.GetPrice());
    ThreadRun run{options, start, target, stop, progress, report, batch.failure};
    if (options.paired) {
        reporting ? PlayHands<true, true>(run, made, tally) : PlayHands<true, false>(run, made, tally);
    } else {
        reporting ? PlayHands<false, true>(run, made, tally) : PlayHands<false, false>(run, made, tally);
    }
    tally.Finish();
    if (progress) progress->fetch_add(data.hands - run.published, std::memory_order_relaxed);
    if (reporting) {
        report.End(stop.load());
        options.onReport(report);
    }
    batch.totals = SimTotals::From(data);
    batch.debugCredit = made.player->DebugCredit();
    return batch;
}

}  // namespace

std::string SimRunner::Unplayable(const SimOptions& options) {
    const ThreadMachine made(options, 0);
    if (!made.machine) return "";
    const uint32_t price = made.machine->GetPrice();
    if (price <= SimulatorPlayer::LOW_CREDIT) return "";
    // Topped up only below the threshold, a credit between the two could never pay for a hand.
    return "a hand costs " + std::to_string(price) + " credits at bet " +
           std::to_string(made.machine->GetData().bet) + ", allowed at most " +
           std::to_string(SimulatorPlayer::LOW_CREDIT) +
           " (the simulator tops the credit up only below that)";
}

int64_t SimRunner::ShareOf(int64_t hands, int threads, int index) {
    return hands / threads + (index < hands % threads ? 1 : 0);
}

int64_t SimRunner::StartOf(int64_t hands, int threads, int index) {
    return hands / threads * index + std::min<int64_t>(index, hands % threads);
}

SimOutcome SimRunner::Run(const SimOptions& options, const std::atomic<bool>& stop,
                          std::atomic<int64_t>* progress) {
    const auto started = std::chrono::steady_clock::now();
    SimOutcome outcome;
    outcome.batches.resize(static_cast<std::size_t>(options.threads));
    for (int t = 0; t < options.threads; ++t)
        outcome.batchThreads.push_back(ThreadOf(options, t));
    // The workers start playing only once all of them exist: a thread the system cannot give (a low
    // process limit) ends the run before any hand, instead of a run on some of its seeds.
    std::promise<bool> allStarted;
    const std::shared_future<bool> go = allStarted.get_future().share();
    std::vector<std::thread> workers;
    try {
        for (int t = 0; t < options.threads; ++t) {
            workers.emplace_back([&, go, t] {
                if (!go.get()) return;
                const int index = ThreadOf(options, t);
                outcome.batches[static_cast<std::size_t>(t)] =
                    RunThread(options, index, ShareOf(options.hands, options.threads * options.shards, index),
                              stop, progress, t == 0 ? &outcome : nullptr);
            });
        }
        allStarted.set_value(true);
    } catch (const std::system_error& error) {
        allStarted.set_value(false);
        outcome.failure = "cannot start thread " + std::to_string(workers.size() + 1) + " of " +
                          std::to_string(options.threads) + " (" + error.what() + "): try fewer --threads";
    }
    for (std::thread& worker : workers)
        worker.join();
    outcome.AddUpBatches();
    outcome.stopped = stop.load();
    outcome.elapsedSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return outcome;
}

void SimOutcome::AddUpBatches() {
    totals = SimTotals{};
    debugCredit = 0;
    cells = SimCells{};
    for (std::size_t t = 0; t < batches.size(); ++t) {
        const SimBatch& batch = batches[t];
        totals.Add(batch.totals);
        debugCredit += batch.debugCredit;
        cells.Add(batch.cells);
        if (failure.empty()) failure = batch.failure;
        if (t == 0) {
            distribution = batch.distribution;
        } else {
            distribution.Merge(batch.distribution);
        }
    }
}

double SimOutcome::Rtp() const {
    return totals.creditIn == 0
               ? 0.0
               : static_cast<double>(totals.creditOut) / static_cast<double>(totals.creditIn);
}

namespace {

double Ratio(double part, double whole) {
    return whole == 0 ? 0.0 : part / whole;
}

// Standard deviation of a hand's return in prices, from a cell's sums.
double SdOf(const SimCell& c, double price) {
    if (c.hands < 2) return 0.0;
    const auto n = static_cast<double>(c.hands);
    const double mean = static_cast<double>(c.paid) / price / n;
    const double variance = (c.paidSq / (price * price) - n * mean * mean) / (n - 1);
    return variance > 0 ? std::sqrt(variance) : 0.0;
}

// One value per interval batch that has hands.
template <class Value>
std::vector<double> PerBatch(const SimCells& cells, Value&& value) {
    std::vector<double> values;
    for (std::size_t b = 0; b < SimCells::BATCHES; ++b) {
        const SimCell c = cells.Batch(b);
        if (c.hands > 0) values.push_back(value(c));
    }
    return values;
}

}  // namespace

double SimOutcome::Price() const {
    return batches.empty() ? 1.0 : batches.front().price;
}

double SimOutcome::Volatility() const {
    return SdOf(cells.All(), Price());
}

double SimOutcome::VolatilityCi95() const {
    return BatchMean::Of(PerBatch(cells, [&](const SimCell& c) { return SdOf(c, Price()); })).halfWidth;
}

double SimOutcome::RtpCi95() const {
    const int64_t n = cells.All().hands;
    return n < 2 ? 0.0 : 1.96 * Volatility() / std::sqrt(static_cast<double>(n));
}

double SimOutcome::RtpCi95BatchMeans() const {
    return BatchMean::Of(BatchRtps()).halfWidth;
}

std::vector<double> SimOutcome::BatchRtps() const {
    return PerBatch(cells, [&](const SimCell& c) {
        return Ratio(static_cast<double>(c.paid), static_cast<double>(c.hands) * Price());
    });
}

std::vector<double> SimOutcome::BatchHitRates() const {
    return PerBatch(cells, [](const SimCell& c) {
        return Ratio(static_cast<double>(c.paidHands), static_cast<double>(c.hands));
    });
}

std::vector<double> SimOutcome::BatchSds() const {
    return PerBatch(cells, [&](const SimCell& c) { return SdOf(c, Price()); });
}

SimOutcome::Part SimOutcome::PartOf(const SimCell& c) const {
    Part part;
    part.hands = c.hands;
    const double staked = static_cast<double>(c.hands) * Price();
    part.rtp = Ratio(static_cast<double>(c.paid), staked);
    part.hitRate = Ratio(static_cast<double>(c.paidHands), static_cast<double>(c.hands));
    part.sd = SdOf(c, Price());
    part.lineRtp = Ratio(static_cast<double>(c.linePaid), staked);
    part.lineHitRate = Ratio(static_cast<double>(c.linePaidHands), static_cast<double>(c.hands));
    part.featureRtp = Ratio(static_cast<double>(c.paid - c.linePaid), staked);
    part.featureRate = Ratio(static_cast<double>(c.featureHands), static_cast<double>(c.hands));
    return part;
}

double SimOutcome::HitRate() const {
    const SimCell all = cells.All();
    return Ratio(static_cast<double>(all.paidHands), static_cast<double>(all.hands));
}

double SimOutcome::HitRateCi95() const {
    const int64_t n = cells.All().hands;
    if (n < 2) return 0.0;
    const double p = HitRate();
    return 1.96 * std::sqrt(p * (1 - p) / static_cast<double>(n));
}

double SimOutcome::BonusRate(std::size_t k) const {
    return totals.hands == 0 || k >= totals.bonusCount.size()
               ? 0.0
               : static_cast<double>(totals.bonusCount[k]) / static_cast<double>(totals.hands);
}

double SimOutcome::BonusRateCi95(std::size_t k) const {
    if (totals.hands < 2) return 0.0;
    const double p = BonusRate(k);
    return 1.96 * std::sqrt(p * (1 - p) / static_cast<double>(totals.hands));
}

void SimCell::Add(const SimCell& o) {
    hands += o.hands;
    paid += o.paid;
    paidSq += o.paidSq;
    paidHands += o.paidHands;
    linePaid += o.linePaid;
    linePaidHands += o.linePaidHands;
    featureHands += o.featureHands;
}

void SimCells::Add(const SimCells& o) {
    for (std::size_t b = 0; b < BATCHES; ++b) {
        for (std::size_t t = 0; t < TABLES; ++t)
            cells[b][t].Add(o.cells[b][t]);
    }
}

SimCell SimCells::Batch(std::size_t b) const {
    SimCell sum;
    for (const SimCell& c : cells[b])
        sum.Add(c);
    return sum;
}

SimCell SimCells::Table(std::size_t t) const {
    SimCell sum;
    for (const auto& batch : cells)
        sum.Add(batch[t]);
    return sum;
}

SimCell SimCells::All() const {
    SimCell sum;
    for (const auto& batch : cells) {
        for (const SimCell& c : batch)
            sum.Add(c);
    }
    return sum;
}

double BatchMean::T975(std::size_t df) {
    static constexpr std::array<double, 31> kTable = {12.706, 4.303, 3.182, 2.776, 2.571, 2.447, 2.365, 2.306,
                                                      2.262,  2.228, 2.201, 2.179, 2.160, 2.145, 2.131, 2.120,
                                                      2.110,  2.101, 2.093, 2.086, 2.080, 2.074, 2.069, 2.064,
                                                      2.060,  2.056, 2.052, 2.048, 2.045, 2.042, 2.040};
    if (df == 0) return 0.0;
    return df <= kTable.size() ? kTable[df - 1] : 1.96 + 2.4 / static_cast<double>(df);
}

BatchMean BatchMean::Of(const std::vector<double>& values) {
    BatchMean result;
    if (values.empty()) return result;
    const auto k = static_cast<double>(values.size());
    double sum = 0;
    for (double v : values)
        sum += v;
    result.mean = sum / k;
    if (values.size() < 2) return result;
    double squares = 0;
    for (double v : values)
        squares += (v - result.mean) * (v - result.mean);
    result.halfWidth = T975(values.size() - 1) * std::sqrt(squares / (k - 1) / k);
    return result;
}
