#include "SimRunner.h"

#include <chrono>
#include <cmath>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "engine/SlotCredit.h"
#include "machines/SimulatorPlayer.h"
#include "platform/MemorySettingsStore.h"

namespace {

constexpr int64_t kReportEvery = 100000;
constexpr int64_t kCheckEvery = 4096;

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

// The hand of a thread: its machine plays `target` hands; each finished hand's return (everything the
// machine paid from its Play to the next, bonus games included) is added to the batch.
SimBatch RunThread(const SimOptions& options, int index, int64_t target, const std::atomic<bool>& stop,
                   std::atomic<int64_t>* progress, SimOutcome* shape) {
    ThreadMachine made(options, index);
    if (!made.machine) return SimBatch{};
    SlotMachine* machine = made.machine.get();
    SimulatorPlayer& player = *made.player;
    SlotData& data = machine->GetData();
    if (shape) {
        shape->lines = data.lines;
        shape->bet = data.bet;
        shape->useSena = machine->UseSena();
    }

    SimReport report(options.machineSpec->reportKind, machine->UseSena());
    const bool reporting = static_cast<bool>(options.onReport);
    if (reporting) {
        report.Begin(target, data.bet, data.lines);
        options.onReport(report);
    }

    SimBatch batch;
    batch.price = machine->GetPrice();
    batch.distribution = SimDistribution(machine->GetPrice());
    const std::size_t lines = std::min<std::size_t>(data.lines, SlotConfig::LINE_MAX);
    bool open = false;
    int64_t outAtStart = 0;
    int64_t lastHand = 0;
    int64_t published = 0;
    for (int64_t pass = 1; data.hands < target; ++pass) {
        if (data.state == SlotState::BET) {
            if (open) {
                batch.AddHand(data.creditOut - outAtStart,
                              SimDistribution::WinningLines(machine->GetResult(), lines));
            }
            outAtStart = data.creditOut;
            open = true;
        }
        if (!player.Pass()) {
            batch.failure = player.Failure();
            break;
        }
        if (reporting && data.hands != lastHand) {
            lastHand = data.hands;
            if (lastHand % kReportEvery == 0) {
                report.SimPrintLine(SimTotals::From(data));
                options.onReport(report);
            }
        }
        // Read on every pass: one pass can take many redraws, and the read costs next to nothing.
        if (stop.load(std::memory_order_relaxed)) break;
        if (pass % kCheckEvery == 0) {
            if (progress) progress->fetch_add(data.hands - published, std::memory_order_relaxed);
            published = data.hands;
        }
    }
    if (open) {
        // The last hand: what it paid before the run ended (an unfinished bonus game stays unplayed,
        // as in the tables' simulator).
        batch.AddHand(data.creditOut - outAtStart,
                      SimDistribution::WinningLines(machine->GetResult(), lines));
    }
    if (progress) progress->fetch_add(data.hands - published, std::memory_order_relaxed);
    if (reporting) {
        report.End(stop.load());
        options.onReport(report);
    }
    batch.totals = SimTotals::From(data);
    batch.debugCredit = player.DebugCredit();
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

SimOutcome SimRunner::Run(const SimOptions& options, const std::atomic<bool>& stop,
                          std::atomic<int64_t>* progress) {
    const auto started = std::chrono::steady_clock::now();
    SimOutcome outcome;
    outcome.batches.resize(static_cast<std::size_t>(options.threads));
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
    for (std::size_t t = 0; t < batches.size(); ++t) {
        const SimBatch& batch = batches[t];
        totals.Add(batch.totals);
        debugCredit += batch.debugCredit;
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

double SimOutcome::Volatility() const {
    double sum = 0, sumSq = 0;
    int64_t n = 0;
    for (const SimBatch& b : batches) {
        sum += b.SumReturn();
        sumSq += b.SumReturnSq();
        n += b.returnHands;
    }
    if (n < 2) return 0.0;
    const double mean = sum / static_cast<double>(n);
    const double variance = (sumSq - static_cast<double>(n) * mean * mean) / static_cast<double>(n - 1);
    return variance > 0 ? std::sqrt(variance) : 0.0;
}

double SimOutcome::RtpCi95() const {
    int64_t n = 0;
    for (const SimBatch& b : batches)
        n += b.returnHands;
    return n < 2 ? 0.0 : 1.96 * Volatility() / std::sqrt(static_cast<double>(n));
}

double SimOutcome::RtpCi95BatchMeans() const {
    if (batches.size() < 2) return 0.0;
    double sum = 0, sumSq = 0;
    for (const SimBatch& b : batches) {
        const double rtp = b.totals.creditIn == 0 ? 0.0
                                                  : static_cast<double>(b.totals.creditOut) /
                                                        static_cast<double>(b.totals.creditIn);
        sum += rtp;
        sumSq += rtp * rtp;
    }
    const auto k = static_cast<double>(batches.size());
    const double mean = sum / k;
    const double variance = (sumSq - k * mean * mean) / (k - 1);
    return variance > 0 ? 1.96 * std::sqrt(variance / k) : 0.0;
}

double SimOutcome::HitRate() const {
    return totals.hands == 0 ? 0.0
                             : static_cast<double>(totals.handsWithPrize) / static_cast<double>(totals.hands);
}

double SimOutcome::HitRateCi95() const {
    if (totals.hands < 2) return 0.0;
    const double p = HitRate();
    return 1.96 * std::sqrt(p * (1 - p) / static_cast<double>(totals.hands));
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
