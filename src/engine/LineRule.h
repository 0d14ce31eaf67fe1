#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "engine/SlotConfig.h"
#include "engine/SlotResultLine.h"

// How one pay line wins, given the five icons it crosses (reel 0..4): the run from the left, the run
// from the right, the center three and the anywhere counts, in that order. Each win found is handed to
// the sink as sink.Add(type, icon, count, prize item, reels), where bit r of `reels` is reel r; the
// sink answers HasPrize() for the line so far. Both the live evaluation and the precomputed line table
// use this one rule.
class LineRule {
  public:
    using Cells = std::array<uint8_t, 5>;

    template <class Sink>
    static void Evaluate(const std::vector<SlotConfig::PrizeRow>& table, bool hasCenter, bool hasAny,
                         const Cells& cell, Sink& sink) {
        const uint8_t a = cell[0];
        uint8_t k = 1;
        while (k < 5 && cell[k] == a)
            ++k;
        if (const uint32_t entry = table[a][k - 1u]; entry != 0) {
            sink.Add(SlotResultLine::TYPE_LEFT, a, k, entry, static_cast<uint8_t>((1u << k) - 1u));
        }
        if (k <= 4) {
            const uint8_t b = cell[4];
            k = 1;
            while (k < 5 && cell[4u - k] == b)
                ++k;
            if (const uint32_t entry = table[b][k - 1u]; entry != 0) {
                sink.Add(SlotResultLine::TYPE_RIGHT, b, k, entry,
                         static_cast<uint8_t>(0x1Fu & ~((1u << (5u - k)) - 1u)));
            }
        }
        if (hasCenter && !sink.HasPrize() && cell[1] == cell[2] && cell[2] == cell[3]) {
            const uint8_t c = cell[2];
            if (const uint32_t entry = table[c][SlotConfig::CENTER_THREE]; entry != 0) {
                sink.Add(SlotResultLine::TYPE_CENTER, c, 3, entry, 0x0Eu);
            }
        }
        if (k != 5 && hasAny) EvaluateAnywhere(table, cell, sink);
    }

  private:
    // Every icon of the line counted, in icon order, so that a later win on another icon is caught.
    template <class Sink>
    static void EvaluateAnywhere(const std::vector<SlotConfig::PrizeRow>& table, const Cells& cell,
                                 Sink& sink) {
        std::array<uint8_t, 5> icons{};
        std::array<uint8_t, 5> reels{};
        std::size_t distinct = 0;
        for (uint8_t r = 0; r < 5; ++r) {
            const uint8_t icon = cell[r];
            std::size_t i = 0;
            while (i < distinct && icons[i] != icon)
                ++i;
            if (i == distinct) {
                std::size_t at = distinct++;
                while (at > 0 && icons[at - 1] > icon) {
                    icons[at] = icons[at - 1];
                    reels[at] = reels[at - 1];
                    --at;
                }
                icons[at] = icon;
                reels[at] = 0;
                i = at;
            }
            reels[i] = static_cast<uint8_t>(reels[i] | (1u << r));
        }
        for (std::size_t i = 0; i < distinct; ++i) {
            const auto count = static_cast<uint8_t>(std::popcount(reels[i]));
            const uint32_t entry =
                table[icons[i]][static_cast<std::size_t>(SlotConfig::PRIZE_TABLE_ANY + count - 1)];
            if (entry != 0) sink.Add(SlotResultLine::TYPE_ANY, icons[i], count, entry, reels[i]);
        }
    }
};
