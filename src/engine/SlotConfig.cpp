/*
 * Fills the prize table row by row, then checks the whole definition and derives what the draw and
 * the evaluation read. The table has to be created before the Add methods can write to it. A bad
 * row index does not stop the filling; it is remembered in hasError and makes Init refuse the
 * configuration. Init derives the weight sum, the rule switches and the draw lookup after its
 * checks have passed.
 */
#include "engine/SlotConfig.h"

#include <algorithm>

#include "platform/Log.h"

namespace {
// Weighted draws use a direct value-to-icon table up to this many weight units.
constexpr uint32_t kLookupLimit = 1u << 16;
}  // namespace

SlotConfig::SlotConfig()
    : jackpotSpeedUp(JACKPOT_COUNT_MAX, 0.0f),
      jackpotMin(JACKPOT_COUNT_MAX, 0),
      jackpotMax(JACKPOT_COUNT_MAX, 0) {}

void SlotConfig::CreateEmptyPrizeTable(uint32_t iconCount) {
    // A refused count leaves the table as it was; if that is still empty, Init reports it.
    if (iconCount > ICON_MAX) return;
    prizeTable.assign(iconCount, PrizeRow{});
}

int32_t SlotConfig::CheckCPIndex(int32_t pos) {
    if (!prizeTable.empty() && pos >= 0 && static_cast<std::size_t>(pos) < prizeTable.size()) return 0;
    hasError = true;
    Log::Write("Wrong prizeTable index");
    return -1;
}

void SlotConfig::AddCommonPrize(int32_t pos, uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4,
                                uint32_t c5) {
    if (CheckCPIndex(pos) != 0) return;
    PrizeRow& row = prizeTable[static_cast<std::size_t>(pos)];
    row[0] = c1;
    row[1] = c2;
    row[2] = c3;
    row[3] = c4;
    row[4] = c5;
}

void SlotConfig::AddExtraPrize(int32_t pos, uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4,
                               uint32_t center3) {
    if (CheckCPIndex(pos) != 0) return;
    PrizeRow& row = prizeTable[static_cast<std::size_t>(pos)];
    row[PRIZE_TABLE_ANY + 0] = c1;
    row[PRIZE_TABLE_ANY + 1] = c2;
    row[PRIZE_TABLE_ANY + 2] = c3;
    row[PRIZE_TABLE_ANY + 3] = c4;
    row[CENTER_THREE] = center3;
}

void SlotConfig::AddVerticalPrize(int32_t pos, uint32_t c1, uint32_t c2, uint32_t c3) {
    if (CheckCPIndex(pos) != 0) return;
    PrizeRow& row = prizeTable[static_cast<std::size_t>(pos)];
    row[PRIZE_TABLE_VERT + 0] = c1;
    row[PRIZE_TABLE_VERT + 1] = c2;
    row[PRIZE_TABLE_VERT + 2] = c3;
}

int32_t SlotConfig::JackpotSlots() const {
    // Init lets a negative count pass, and here it becomes zero slots.
    return std::clamp(jackpotCount, 0, JACKPOT_COUNT_MAX);
}

int32_t SlotConfig::SlotError(int32_t err, const std::string& msg) {
    Log::Write(msg);
    return err;
}

int32_t SlotConfig::Init() {
    if (hasError) return SlotError(-1, "Config has error");
    if (jackpotCount > JACKPOT_COUNT_MAX) return SlotError(-1, "Jackpot count error");
    if (iconFrequence.empty()) return SlotError(-1, "No icons frequency");
    if (lines.empty()) return SlotError(-1, "No lines definitions");
    if (prizeTable.empty()) return SlotError(-1, "No prizeTable definition");
    // A drawn icon is used directly as a prize table row, so each weight needs its row.
    if (prizeTable.size() != iconFrequence.size()) return SlotError(-1, "Icon count no match");
    // Rows are fixed-size arrays of PRIZE_TABLE_DIM2 columns, so "Icon prize size error" cannot occur.
    if (verticalLinesStart >= 0 && static_cast<std::size_t>(verticalLinesStart) != lines.size())
        return SlotError(-1, "This version accept only vertical lines at the end");

    // Guards against definitions that would make the engine read outside its arrays.
    const auto slots = static_cast<std::size_t>(JackpotSlots());
    if (jackpotSpeedUp.size() < slots || jackpotMin.size() < slots || jackpotMax.size() < slots)
        return SlotError(-1, "Jackpot tables too short");
    // The five vertical lines count too: 20 pay lines with verticals make 25 and pass, 21 make 26
    // and fail.
    if (GetLineMax() > LINE_MAX) return SlotError(-1, "Too many lines");
    // Rows index the three cells of a reel, hence 0 to 2.
    for (const Line& line : lines) {
        if (std::any_of(line.begin(), line.end(), [](uint8_t row) { return row > 2; }))
            return SlotError(-1, "Line row out of range");
    }
    if (!bonus3Prize.empty() && bonus3Prize.size() < 5) return SlotError(-1, "Bonus 3 prize list too short");

    // Restarted from zero so that a second Init does not double the sum.
    iconFrequenceSum = 0;
    for (uint32_t weight : iconFrequence)
        iconFrequenceSum += weight;
    for (const PrizeRow& row : prizeTable) {
        // One nonzero entry in columns 5 to 8 is enough; without any, the rule skips counting
        // icons anywhere on a line.
        for (int32_t c = PRIZE_TABLE_ANY; c < PRIZE_TABLE_ANY + 4 && !hasAny; ++c) {
            if (row[static_cast<std::size_t>(c)] != 0) hasAny = true;
        }
        if (row[CENTER_THREE] != 0) hasCenterThree = true;
    }

    iconLookup.clear();
    // Each icon is repeated by its weight: weights 2, 1, 3 give 0, 0, 1, 2, 2, 2, so a draw from 0
    // to 5 is an index. Above 65536 units the lookup stays empty.
    if (iconFrequenceSum > 0 && iconFrequenceSum <= kLookupLimit) {
        iconLookup.reserve(iconFrequenceSum);
        for (std::size_t icon = 0; icon < iconFrequence.size(); ++icon) {
            iconLookup.insert(iconLookup.end(), iconFrequence[icon], static_cast<uint8_t>(icon));
        }
    }
    return 0;
}
