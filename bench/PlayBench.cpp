// Hands per second of each machine as the return simulator plays it (simulator mode, memory store).
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <memory>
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

// reelhouse-sim's own loop on one thread: the same hands as BM_Play with every statistic the simulator
// keeps per hand (the interval batches, the payout-control tables, the win distribution). The line
// table is built once and shared, as the simulator's threads share it. The hands run on the run's
// worker thread, so this one is timed by the wall clock (compare BM_Play's real time).
void BM_Simulator(benchmark::State& state, const char* key) {
    SimOptions options;
    options.machineSpec = MachineCatalog::Find(key);
    options.hands = 1000000;
    options.threads = 1;
    options.seed = 12345;
    SlotConfig config = options.machineSpec->Config();
    config.Init();
    const auto sharedTable = LineOutcomeTable::For(config);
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

BENCHMARK_MAIN();
