// Hands per second of each machine as the return simulator plays it (simulator mode, memory store).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "SimRunner.h"
#include "engine/LineOutcomeTable.h"
#include "engine/SlotCredit.h"
#include "machines/MachineCatalog.h"
#include "machines/MachineConfigFile.h"
#include "machines/SimulatorPlayer.h"
#include "platform/MemorySettingsStore.h"

namespace {

// A machine of one kind on its own memory-backed wallet and generator, set up as the simulator plays.
// With fromFile, the machine plays its configuration written to a machine file and read back.
struct BenchMachine {
    explicit BenchMachine(const char* key, bool fromFile = false)
        : machineSpec(*MachineCatalog::Find(key)),
          machine(CreateOn(wallet, fromFile)),
          player(*machine, machineSpec) {
        player.Prepare();
    }
    std::unique_ptr<SlotMachine> CreateOn(SlotCredit& credit, bool fromFile) {
        credit.Init();
        if (!fromFile) return machineSpec.Create(credit, random);
        MachineConfigFile::Loaded loaded =
            MachineConfigFile::Read(MachineConfigFile::Write(machineSpec, machineSpec.Config()));
        return machineSpec.CreateWith(credit, random, std::move(loaded.config));
    }

    const MachineSpec& machineSpec;
    MemorySettingsStore store;
    SlotCredit wallet{store};
    Random random{12345};
    std::unique_ptr<SlotMachine> machine;
    SimulatorPlayer player;
};

void BM_Play(benchmark::State& state, const char* key, bool fromFile) {
    BenchMachine bench(key, fromFile);
    SlotMachine* machine = bench.machine.get();
    SimulatorPlayer& player = bench.player;
    const int64_t start = machine->GetData().hands;
    for (auto _ : state)
        player.Pass();
    const int64_t hands = machine->GetData().hands - start;
    state.counters["hands/s"] = benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kIsRate);
    state.counters["RTP%"] = 100.0 * static_cast<double>(machine->GetData().creditOut) /
                             static_cast<double>(std::max<int64_t>(1, machine->GetData().creditIn));
}

// A simulator run of `hands` hands on one thread, seed 12345 (the seed BenchMachine plays), and the
// line table its machines share, built here once.
struct OneThreadRun {
    OneThreadRun(const char* key, int64_t hands) {
        options.machineSpec = MachineCatalog::Find(key);
        options.hands = hands;
        options.threads = 1;
        options.seed = 12345;
        SlotConfig config = options.machineSpec->Config();
        config.Init();
        sharedTable = LineOutcomeTable::For(config);
    }
    SimOptions options;
    std::shared_ptr<const LineOutcomeTable> sharedTable;
};

// reelhouse-sim's own loop on one thread: the same hands as BM_Play with every statistic the simulator
// keeps per hand (the interval batches, the payout-control tables, the win distribution). The line
// table is built once and shared, as the simulator's threads share it. The hands run on the run's
// worker thread, so this one is timed by the wall clock (compare BM_Play's real time).
void BM_Simulator(benchmark::State& state, const char* key) {
    const OneThreadRun run(key, 1000000);
    const SimOptions& options = run.options;
    const std::atomic<bool> go{false};
    int64_t hands = 0;
    for (auto _ : state) {
        const SimOutcome outcome = SimRunner::Run(options, go, nullptr);
        hands += outcome.totals.hands;
        benchmark::DoNotOptimize(outcome.totals.creditOut);
    }
    state.counters["hands/s"] = benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kIsRate);
}

// The two halves of a hand on their own: the fifteen-cell draw, and the evaluation of a drawn grid.
void BM_Draw(benchmark::State& state, const char* key) {
    BenchMachine bench(key);
    SlotMachine* machine = bench.machine.get();
    for (auto _ : state) {
        machine->ShuffleIcons();
        benchmark::DoNotOptimize(machine->GetData().slot);
    }
}

void BM_Evaluate(benchmark::State& state, const char* key) {
    BenchMachine bench(key);
    SlotMachine* machine = bench.machine.get();
    bench.player.PlayUntil(10000, 1000000);  // past the switch to the precomputed line table
    // A ring of drawn grids, evaluated in turn (the same grid every time would train the branches).
    std::vector<std::array<std::array<uint8_t, 3>, 5>> grids(4096);
    for (auto& grid : grids) {
        machine->ShuffleIcons();
        grid = machine->GetData().slot;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        machine->GetData().slot = grids[i++ % grids.size()];
        benchmark::DoNotOptimize(machine->CheckPrizes().slotPrize);
    }
}

double NsPerHand(std::chrono::steady_clock::duration took, int64_t hands) {
    return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(took).count()) /
           static_cast<double>(hands);
}

// BM_Play's loop for a number of hands: the engine as the simulator plays it, with nothing counted.
void PlayEngine(BenchMachine& bench, int64_t hands) {
    const int64_t target = bench.machine->GetData().hands + hands;
    while (bench.machine->GetData().hands < target)
        bench.player.Pass();
}

// The simulator against the bare engine, interleaved: rounds of the same 250,000 hands (seed 12345, the
// simulator's first thread) played by each in turn (ABBA order) on the calling thread's core, so that
// a busy or slowed machine slows both alike. The engine is BM_Play's loop on a fresh machine, made and
// played on a fresh thread as the simulator's own; the simulator is SimRunner::Run on one thread, as
// BM_Simulator. Both times include making the machine and the thread (about 50 us, under 0.5 % of a
// round). Prints ns per hand of both and the simulator's extra time: the median of the rounds' ratios
// and their mean with a 95 % interval. Two engines against each other read within 1 % here.
void Interleaved(const char* key, int rounds) {
    constexpr int64_t kHands = 250000;
    const OneThreadRun run(key, kHands);
    const SimOptions& options = run.options;
    const std::atomic<bool> go{false};
    const auto engine = [&] {
        const auto t0 = std::chrono::steady_clock::now();
        std::thread([&] {
            BenchMachine bench(key);
            PlayEngine(bench, kHands);
            benchmark::DoNotOptimize(bench.machine->GetData().creditOut);
        }).join();
        return NsPerHand(std::chrono::steady_clock::now() - t0, kHands);
    };
    const auto simulator = [&] {
        const auto t0 = std::chrono::steady_clock::now();
        const SimOutcome outcome = SimRunner::Run(options, go, nullptr);
        benchmark::DoNotOptimize(outcome.totals.creditOut);
        return NsPerHand(std::chrono::steady_clock::now() - t0, outcome.totals.hands);
    };
    engine();  // warm up both
    simulator();
    std::vector<double> engineNs, simNs, ratios;
    for (int r = 0; r < rounds; ++r) {
        double e = 0, s = 0;
        if (r % 2 == 0) {
            e = engine();
            s = simulator();
        } else {
            s = simulator();
            e = engine();
        }
        engineNs.push_back(e);
        simNs.push_back(s);
        ratios.push_back(s / e - 1);
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    };
    double mean = 0, sq = 0;
    for (const double x : ratios)
        mean += x / rounds;
    for (const double x : ratios)
        sq += (x - mean) * (x - mean);
    const double half = 1.96 * std::sqrt(sq / (rounds - 1) / rounds);
    std::printf(
        "%-10s engine %6.1f ns/hand  simulator %6.1f ns/hand  extra: median %+.2f %%, mean %+.2f %% +- "
        "%.2f\n",
        key, median(engineNs), median(simNs), 100 * median(ratios), 100 * mean, 100 * half);
    std::fflush(stdout);
}

}  // namespace

BENCHMARK_CAPTURE(BM_Draw, classic, "classic");
BENCHMARK_CAPTURE(BM_Draw, amazon, "amazon");
BENCHMARK_CAPTURE(BM_Evaluate, classic, "classic");
BENCHMARK_CAPTURE(BM_Evaluate, amazon, "amazon");
BENCHMARK_CAPTURE(BM_Play, classic, "classic", false)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_Play, amazon, "amazon", false)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_Play, halloween, "halloween", false)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_Play, turf, "turf", false)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_Play, classic_file, "classic", true)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_Play, amazon_file, "amazon", true)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_Play, halloween_file, "halloween", true)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_Play, turf_file, "turf", true)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_Simulator, classic, "classic")->MinTime(1.0)->UseRealTime();
BENCHMARK_CAPTURE(BM_Simulator, amazon, "amazon")->MinTime(1.0)->UseRealTime();
BENCHMARK_CAPTURE(BM_Simulator, halloween, "halloween")->MinTime(1.0)->UseRealTime();
BENCHMARK_CAPTURE(BM_Simulator, turf, "turf")->MinTime(1.0)->UseRealTime();

// `reelhouse-bench --interleaved [ROUNDS [MACHINE...]]`: the interleaved comparison (all four machines
// unless named).
// `reelhouse-bench --engine-hands MACHINE HANDS`: BM_Play's loop for HANDS hands (seed 12345, the
// simulator's first thread), for an instruction count beside `reelhouse-sim --threads 1 --seed 12345`.
// Anything else goes to Google Benchmark.
int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--interleaved") == 0) {
        const int rounds = argc >= 3 ? std::max(2, std::atoi(argv[2])) : 40;
        std::vector<const char*> keys(argv + std::min(argc, 3), argv + argc);
        if (keys.empty()) keys = {"classic", "amazon", "halloween", "turf"};
        for (const char* key : keys) {
            if (!MachineCatalog::Find(key)) {
                std::fprintf(stderr, "no machine %s\n", key);
                return 2;
            }
            Interleaved(key, rounds);
        }
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "--engine-hands") == 0) {
        if (!MachineCatalog::Find(argv[2])) {
            std::fprintf(stderr, "no machine %s\n", argv[2]);
            return 2;
        }
        BenchMachine bench(argv[2]);
        PlayEngine(bench, std::atoll(argv[3]));
        std::printf("%lld hands, %lld credits paid\n", static_cast<long long>(bench.machine->GetData().hands),
                    static_cast<long long>(bench.machine->GetData().creditOut));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
