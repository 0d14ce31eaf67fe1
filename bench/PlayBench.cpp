// Hands per second of each machine as the return simulator plays it (simulator mode, memory store).
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/SlotCredit.h"
#include "machines/MachineCatalog.h"
#include "machines/SimulatorPlayer.h"
#include "platform/MemorySettingsStore.h"

namespace {

// A machine of one kind on its own memory-backed wallet and generator, set up as the simulator plays.
struct BenchMachine {
    explicit BenchMachine(const char* key)
        : machineSpec(*MachineCatalog::Find(key)), machine(CreateOn(wallet)), player(*machine, machineSpec) {
        player.Prepare();
    }
    std::unique_ptr<SlotMachine> CreateOn(SlotCredit& credit) {
        credit.Init();
        return machineSpec.Create(credit, random);
    }

    const MachineSpec& machineSpec;
    MemorySettingsStore store;
    SlotCredit wallet{store};
    Random random{12345};
    std::unique_ptr<SlotMachine> machine;
    SimulatorPlayer player;
};

void BM_Play(benchmark::State& state, const char* key) {
    BenchMachine bench(key);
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
BENCHMARK_CAPTURE(BM_Play, classic, "classic")->MinTime(1.0);
BENCHMARK_CAPTURE(BM_Play, amazon, "amazon")->MinTime(1.0);
BENCHMARK_CAPTURE(BM_Play, halloween, "halloween")->MinTime(1.0);
BENCHMARK_CAPTURE(BM_Play, turf, "turf")->MinTime(1.0);

BENCHMARK_MAIN();
