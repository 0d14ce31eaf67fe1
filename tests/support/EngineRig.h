#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "engine/SlotCredit.h"
#include "engine/SlotMachine.h"
#include "platform/MemorySettingsStore.h"
#include "platform/Random.h"
#include "platform/ScriptedRandom.h"

// A machine that evaluates with the standard rules only, for configurations built by a test.
class TestMachine : public SlotMachine {
  public:
    using SlotMachine::SlotMachine;
    SlotResult& CheckPrizes() override { return CheckPrizesDefault(); }
};

// Rows top to bottom, each listing reels 0..4.
using Rows = std::array<std::array<uint8_t, 5>, 3>;

inline void SetGrid(SlotMachine& machine, const Rows& rows) {
    for (std::size_t reel = 0; reel < 5; ++reel) {
        for (std::size_t row = 0; row < 3; ++row)
            machine.GetData().slot[reel][row] = rows[row][reel];
    }
}

// Every cell of the grid shows `icon`, except the cells of `line` which show `onLine` reel by reel.
inline Rows LineGrid(const SlotConfig& config, std::size_t line, const std::array<uint8_t, 5>& onLine,
                     uint8_t filler) {
    Rows rows;
    for (auto& row : rows)
        row.fill(filler);
    for (std::size_t reel = 0; reel < 5; ++reel)
        rows[config.lines[line][reel]][reel] = onLine[reel];
    return rows;
}

// The weighted-draw value that yields `icon`.
inline int32_t DrawFor(const SlotConfig& config, uint8_t icon) {
    int32_t before = 0;
    for (std::size_t i = 0; i < icon; ++i)
        before += static_cast<int32_t>(config.iconFrequence[i]);
    return before;
}

// Scripts the next ShuffleIcons of a COMMON machine to produce `rows`.
inline void ScriptGrid(ScriptedRandom& script, const SlotConfig& config, const Rows& rows) {
    for (std::size_t reel = 0; reel < 5; ++reel) {
        for (std::size_t row = 0; row < 3; ++row)
            script.Push(DrawFor(config, rows[row][reel]));
    }
}

// A store, a wallet on it and a seeded generator: what every machine test needs.
struct Rig {
    explicit Rig(uint64_t seed = 1) : random(seed) {}
    MemorySettingsStore store;
    SlotCredit wallet{store};
    Random random;
};
