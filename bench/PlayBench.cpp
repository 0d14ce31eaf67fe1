// Hands per second of each machine as the return simulator plays it (simulator mode, memory store).
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/SlotCredit.h"
#include "machines/MachineCatalog.h"
#include "machines/MachineConfigFile.h"
#include "machines/SimDistribution.h"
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

// As reelhouse-sim plays: each finished hand's pay goes into the variance sums and, with
// `distribution`, into the win distribution (buckets, winning lines, streaks, convergence).
void BM_PlayWithStatistics(benchmark::State& state, const char* key, bool withDistribution) {
    BenchMachine bench(key);
    SlotMachine* machine = bench.machine.get();
    SimulatorPlayer& player = bench.player;
    SlotData& data = machine->GetData();
    SimDistribution distribution(machine->GetPrice());
    const std::size_t lines = data.lines;
    int64_t sumPaid = 0;
    double sumPaidSq = 0;
    int64_t outAtStart = data.creditOut;
    const int64_t start = data.hands;
    for (auto _ : state) {
        if (data.state == SlotState::BET) {
            const int64_t paid = data.creditOut - outAtStart;
            sumPaid += paid;
            sumPaidSq += static_cast<double>(paid * paid);
            if (withDistribution)
                distribution.AddHand(paid, SimDistribution::WinningLines(machine->GetResult(), lines));
            outAtStart = data.creditOut;
        }
        player.Pass();
    }
    benchmark::DoNotOptimize(sumPaid);
    benchmark::DoNotOptimize(sumPaidSq);
    benchmark::DoNotOptimize(distribution.BucketHands());
    state.counters["hands/s"] =
        benchmark::Counter(static_cast<double>(data.hands - start), benchmark::Counter::kIsRate);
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
BENCHMARK_CAPTURE(BM_PlayWithStatistics, classic_sums, "classic", false)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_PlayWithStatistics, amazon_sums, "amazon", false)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_PlayWithStatistics, halloween_sums, "halloween", false)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_PlayWithStatistics, turf_sums, "turf", false)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_PlayWithStatistics, classic, "classic", true)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_PlayWithStatistics, amazon, "amazon", true)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_PlayWithStatistics, halloween, "halloween", true)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_PlayWithStatistics, turf, "turf", true)->MinTime(1.0);

BENCHMARK_MAIN();
