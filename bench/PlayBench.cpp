// Hands per second of each machine as the return simulator plays it (simulator mode, memory store).
#include <benchmark/benchmark.h>

#include "engine/SlotCredit.h"
#include "machines/MachineCatalog.h"
#include "machines/SimulatorPlayer.h"
#include "platform/MemorySettingsStore.h"

namespace {

void BM_Play(benchmark::State& state, const char* key) {
    const MachineSpec& machineSpec = *MachineCatalog::Find(key);
    MemorySettingsStore store;
    SlotCredit wallet(store);
    wallet.Init();
    Random random(12345);
    auto machine = machineSpec.Create(wallet, random);
    SimulatorPlayer player(*machine, machineSpec);
    player.Prepare();
    const int64_t start = machine->GetData().hands;
    for (auto _ : state)
        player.Pass();
    const int64_t hands = machine->GetData().hands - start;
    state.counters["hands/s"] = benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kIsRate);
    state.counters["RTP%"] = 100.0 * static_cast<double>(machine->GetData().creditOut) /
                             static_cast<double>(std::max<int64_t>(1, machine->GetData().creditIn));
}

}  // namespace

BENCHMARK_CAPTURE(BM_Play, classic, "classic")->MinTime(1.0);
BENCHMARK_CAPTURE(BM_Play, amazon, "amazon")->MinTime(1.0);
BENCHMARK_CAPTURE(BM_Play, halloween, "halloween")->MinTime(1.0);
BENCHMARK_CAPTURE(BM_Play, turf, "turf")->MinTime(1.0);

BENCHMARK_MAIN();
