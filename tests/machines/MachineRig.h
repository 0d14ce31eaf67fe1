#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>

#include "engine/SlotMachine.h"
#include "support/EngineRig.h"

// A wallet, its store and one machine of type M set up as the game does: wallet loaded, then Init.
template <class M>
struct MachineRig : Rig {
    // `stored` is put into the store before the machine loads.
    explicit MachineRig(const std::string& gameID, uint32_t credit = 8000,
                        std::initializer_list<std::pair<const char*, int32_t>> stored = {}) {
        for (const auto& [key, value] : stored)
            store.SetInt(key, value);
        wallet.Init();
        wallet.credit = credit;
        machine.Init(wallet, gameID);
    }
    SlotData& Data() { return machine.GetData(); }
    const SlotConfig& Config() const { return machine.GetConfig(); }
    // Shows `rows` and evaluates them with the machine's own rules.
    SlotResult& Evaluate(const Rows& rows) {
        SetGrid(machine, rows);
        return machine.CheckPrizes();
    }
    M machine{random};
};

// `base` with the cells of pay line `line` replaced by `icons` reel by reel (-1 keeps the cell).
inline Rows OnLine(Rows base, const SlotConfig& config, std::size_t line, const std::array<int, 5>& icons) {
    for (std::size_t reel = 0; reel < 5; ++reel) {
        if (icons[reel] >= 0) base[config.lines[line][reel]][reel] = static_cast<uint8_t>(icons[reel]);
    }
    return base;
}

// `base` with every row of `reel` showing `icon`.
inline Rows OnColumn(Rows base, std::size_t reel, uint8_t icon) {
    for (auto& row : base)
        row[reel] = icon;
    return base;
}

// Line slots that won something.
inline std::set<int> WinningLines(const SlotResult& res) {
    std::set<int> won;
    for (std::size_t i = 0; i < res.lines.size(); ++i) {
        if (res.lines[i].hasPrize) won.insert(static_cast<int>(i));
    }
    return won;
}

// Cell mask of pay line `line` on the given reels.
inline int32_t LineMask(const SlotConfig& config, std::size_t line, std::initializer_list<int> reels) {
    int32_t mask = 0;
    for (int reel : reels) {
        mask |= 1 << (config.lines[line][static_cast<std::size_t>(reel)] * 5 + reel);
    }
    return mask;
}

// A lottery ball that misses all six numbers, as the draw value that makes it.
inline int32_t MissingBall(const SlotData& data) {
    for (int32_t ball = 1; ball <= 90; ++ball) {
        bool taken = false;
        for (uint8_t number : data.senaNumber)
            taken |= number == ball;
        if (!taken) return ball - 1;
    }
    return 0;
}
