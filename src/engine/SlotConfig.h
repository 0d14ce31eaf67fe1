#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/SlotShuffle.h"

// POSIX <limits.h> defines LINE_MAX as a macro; the engine's constant of that name wins. The header is
// included above first, so its guard keeps the macro from coming back.
#ifdef LINE_MAX
#undef LINE_MAX
#endif

// The complete static description of one machine: bets, pay lines, icon weights, prize table,
// jackpots, payout-control tables, bonus parameters and lottery settings. A machine fills one in its
// Init and hands it to SlotMachine::Load, which validates it with Init(); afterwards it is only read.
// Absent arrays are empty.
class SlotConfig {
  public:
    static constexpr int32_t JACKPOT_COUNT_MAX = 5;
    static constexpr int32_t LINE_MAX = 25;
    static constexpr int32_t CENTER_THREE = 9;
    static constexpr int32_t PRIZE_TABLE_DIM2 = 13;
    static constexpr int32_t PRIZE_TABLE_ANY = 5;
    static constexpr int32_t PRIZE_TABLE_VERT = 10;
    static constexpr uint8_t PRIZE_ANY_VERT = 111;
    // Most icons a prize table may have (CreateEmptyPrizeTable refuses more).
    static constexpr uint32_t ICON_MAX = 20;

    using PrizeRow = std::array<uint32_t, PRIZE_TABLE_DIM2>;
    using Line = std::array<uint8_t, 5>;
    // A payout-control row: (pattern as a prize item, percent of matching hands rejected).
    using RemoveRow = std::array<uint32_t, 2>;
    // Builds the prizes of bonus game 8's five places from (bet, bonusMultiply, pass). A fixed array: it
    // is called at every bonus-8 start and race, and the hand's path allocates nothing.
    using Bonus8Prizes = std::array<int32_t, 5>;
    using bonusTableCallback = std::function<Bonus8Prizes(int32_t bet, int32_t bonusMultiply, int32_t pass)>;

    SlotConfig();

    // Packs a prize item: value in bits 0..15, multiplier in bits 16..23, bonus id in bits 24..31.
    static constexpr uint32_t PrizeItem(uint32_t value, uint8_t bonusID, uint8_t multiply) {
        return value | (static_cast<uint32_t>(bonusID) << 24) | (static_cast<uint32_t>(multiply) << 16);
    }

    // Replaces the prize table with an all-zero one of iconCount rows; does nothing above ICON_MAX.
    void CreateEmptyPrizeTable(uint32_t iconCount);
    // 0 when pos is a row of the prize table; else remembers the error, logs it and returns -1.
    int32_t CheckCPIndex(int32_t pos);
    // Runs of 1..5 from either end (columns 0..4).
    void AddCommonPrize(int32_t pos, uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4, uint32_t c5);
    // 1..4 anywhere on the line (columns 5..8) and the center three (column 9).
    void AddExtraPrize(int32_t pos, uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4, uint32_t center3);
    // Vertical prizes (columns 10..12; only 12, the full column, is evaluated).
    void AddVerticalPrize(int32_t pos, uint32_t c1, uint32_t c2, uint32_t c3);

    // Pay lines, plus the five vertical lines when the machine has them.
    uint16_t GetLineMax() const {
        const auto payLines = static_cast<uint16_t>(lines.size());
        return verticalLinesStart >= 0 ? static_cast<uint16_t>(payLines + 5) : payLines;
    }
    // Validates the configuration and derives the private fields: 0 when valid, else -1 (logged).
    int32_t Init();
    // Logs msg and returns err.
    static int32_t SlotError(int32_t err, const std::string& msg);

    uint32_t GetIconFrequenceSum() const { return iconFrequenceSum; }
    bool GetHasAny() const { return hasAny; }
    bool GetCenterThree() const { return hasCenterThree; }
    const std::vector<PrizeRow>& GetPrizeTable() const { return prizeTable; }
    // Jackpot slots in use: jackpotCount clamped to 0..JACKPOT_COUNT_MAX.
    int32_t JackpotSlots() const;
    // Icon for each value of a weighted draw in [0, iconFrequenceSum); empty when the sum is too large
    // for a table (the draw then walks the weights). Built by Init.
    const std::vector<uint8_t>& IconLookup() const { return iconLookup; }

    std::string gameID;
    int32_t jackpotCount = 0;
    uint32_t basePrice = 0;
    SlotShuffle shuffleMode = SlotShuffle::COMMON;
    uint8_t betMax = 0;
    uint8_t jackpotBet = 0;
    uint8_t jackpotLines = 0;
    std::vector<Line> lines;
    int32_t verticalLinesStart = -1;
    std::vector<uint32_t> iconFrequence;
    std::vector<float> jackpotSpeedUp;
    std::vector<uint32_t> jackpotMin;
    std::vector<uint32_t> jackpotMax;
    std::vector<RemoveRow> prizeRemove;
    std::vector<RemoveRow> prizeRemoveEasy;
    std::vector<RemoveRow> prizeRemoveHeavy;
    std::vector<uint16_t> bonusDificulty;
    uint32_t bonus5Prize = 0;
    std::vector<uint32_t> bonus3Prize;
    bonusTableCallback bonus8CreateTable;
    uint32_t creditForHeavy = 9999900;
    uint32_t creditForEasy = 0;
    bool usePerLineBet = false;
    uint16_t senaBet = 0;
    uint32_t senaMin = 0;
    uint32_t senaMax = 0;
    int32_t senaDifficult = 0;
    int32_t senaDifficultBet = 0;

  private:
    std::vector<PrizeRow> prizeTable;
    bool hasAny = false;
    bool hasError = false;
    bool hasCenterThree = false;
    uint32_t iconFrequenceSum = 0;
    std::vector<uint8_t> iconLookup;
};
