#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/SlotConfig.h"

// The base game of a machine worked out by enumeration instead of play: every content of every pay
// line (from the engine's line outcome table) and of every reel column, weighted by the chance of
// its cells. What it gives is exact for the grid as drawn, with every line played at an equal bet.
// What it does not cover, and the simulation measures: payout control's re-draws, the grids the
// engine re-draws because their lines contradict each other (their rate is given), a machine class's
// own extra rules (the Amazon machine's bonus 5 chance), jackpot sizes, the lottery and the bonus
// games' pay. Figures are in prices (one hand's cost) or bet units (one line's bet).
class ParSheet {
  public:
    // One paying combination: `count` of `icon` on a line in the way `type` says (a SlotResultLine
    // type), or a full reel column.
    struct Combination {
        bool column = false;
        uint8_t icon = 0;
        uint8_t type = 0;
        uint8_t count = 0;
        uint32_t pays = 0;  // bet units on its line
        uint32_t bonusId = 0;
        uint32_t jackpotId = 0;
        // Expected number of lines (columns) showing it in one hand; its chance on one line is this
        // over the number of lines (columns).
        double perHand = 0;
    };
    // A feature a grid starts: bonus game `id` or jackpot `id`.
    struct Trigger {
        bool jackpot = false;
        uint32_t id = 0;
        // Chance that a hand's grid starts it (NaN when the enumeration of whole grids was too large).
        double perHand = 0;
        // Expected number of lines and columns showing it in one hand (an upper bound of perHand).
        double linesPerHand = 0;
    };
    struct Figures {
        std::string error;  // not empty: nothing was worked out (why)
        uint16_t payLines = 0;
        uint16_t columns = 0;
        // Return per hand in prices of the pay lines and of the reel columns.
        double lineReturn = 0;
        double columnReturn = 0;
        // Standard deviation of a hand's line and column pay, in prices.
        double sd = 0;
        // Chance that the lines or columns pay credits (NaN when not worked out).
        double hitRate = 0;
        // Chance that one grid starts two different bonus games (the engine draws it again).
        double twoBonusRate = 0;
        // Expected lines per hand whose content contradicts itself (the engine draws the grid again).
        double contradictoryLines = 0;
        // The most a grid of one icon pays (prices) and that icon; the sum of every line's and column's
        // best (prices), which no grid exceeds.
        double largestOneIconWin = 0;
        int32_t largestOneIcon = -1;
        double largestWinBound = 0;
        std::vector<Combination> combinations;  // lines first, then columns; by icon, type, count
        std::vector<Trigger> triggers;          // bonus games, then jackpots

        double Return() const { return lineReturn + columnReturn; }
    };

    // Works the figures out for `config` (the numbers as a machine is given them: validated here).
    static Figures Compute(SlotConfig config);
};
