/*
 * Builds the simulator's text from run totals and keeps it in one output string. Begin starts that
 * string afresh, SimPrintLine adds a report in the layout of the machine kind, and End closes it.
 * Three kinds append to the output, while Turf keeps its short lines in a second string and
 * rebuilds the output from it at each report. Ratios go through whole hundredths, so signs and
 * digits are taken from the rounded value.
 */
#include "machines/SimReport.h"

#include <cmath>
#include <cstdlib>

#include "engine/SlotState.h"

namespace {

// The value in hundredths, rounded half away from zero.
int64_t Cents(double value) {
    return std::llround(value * 100.0);
}

std::string Plain(int64_t n) {
    return std::to_string(n);
}

}  // namespace

std::string SimReport::FormatHash(double value) {
    const int64_t cents = Cents(value);
    // Tested after rounding, so a tiny value such as -0.001 gives no text, not a lone minus sign.
    if (cents == 0) return "";
    const int64_t magnitude = std::llabs(cents);
    std::string text = cents < 0 ? "-" : "";
    if (magnitude >= 100) text += std::to_string(magnitude / 100);
    const int64_t fraction = magnitude % 100;
    // 12.5 is 1250 hundredths and gives "12.5"; 0.05 gives ".05", where the zero tenth must stay
    // to hold the place.
    if (fraction != 0) {
        text += '.';
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
    }
    return text;
}

std::string SimReport::FormatZero(double value) {
    const int64_t cents = Cents(value);
    const int64_t magnitude = std::llabs(cents);
    // The sign comes from the rounded hundredths, so -0.001 prints as "0.00"; -1.25 becomes -125
    // and prints as "-1.25".
    std::string text = cents < 0 ? "-" : "";
    text += std::to_string(magnitude / 100);
    text += '.';
    text += static_cast<char>('0' + (magnitude % 100) / 10);
    text += static_cast<char>('0' + magnitude % 10);
    return text;
}

double SimReport::GetPer(int64_t reference, int64_t world) {
    return world == 0 ? 0.0 : static_cast<double>(reference) / static_cast<double>(world) * 100.0;
}

double SimReport::GetDiv(int64_t reference, int64_t world) {
    return world == 0 ? 0.0 : static_cast<double>(reference) / static_cast<double>(world);
}

void SimReport::Begin(int64_t target, int32_t bet, int32_t lines) {
    output_ = "SIMULATOR. Wait " + Plain(target) + " hands on bet " + Plain(bet);
    if (kind_ == Kind::AMAZON) output_ += " lines " + Plain(lines);
    // Turf reports are rebuilt from this list, so lines left from an earlier run would show up
    // again in the new one.
    if (kind_ == Kind::TURF) simList_.clear();
}

void SimReport::End(bool stopped) {
    output_ += stopped ? "\nEND for STOP." : "\nEND.";
}

std::string SimReport::HoldPart(const SimTotals& t) const {
    // The hold is negative when the machine paid more than it took. With 1000 in and 900 out it is
    // 100, or 10 percent.
    const int64_t hold = t.creditIn - t.creditOut;
    return Plain(t.hands) + " " + Plain(t.creditIn) + " " + Plain(t.creditOut) + " (" + Plain(hold) + ") " +
           GetPerStr(hold, t.creditIn);
}

// The two-piece report of the bonus machines: frequencies of each bonus, then their share of the
// return with the jackpots (and the lottery).
std::string SimReport::BonusReport(const SimTotals& t, const char* label,
                                   std::initializer_list<std::size_t> bonuses, bool sena) const {
    std::string text = "\n" + HoldPart(t) + " wPrz " + GetPerStr(t.handsWithPrize, t.hands) + label;
    int64_t started = 0;
    for (std::size_t k : bonuses) {
        // Hands per bonus, so a smaller number means a more frequent one: 4 bonuses in 1000 hands
        // give 250.
        text += GetDivStr(t.hands, t.bonusCount[k]) + " ";
        started += t.bonusCount[k];
    }
    // Worked out from the summed counts, as frequencies do not add up: 4 and 6 bonuses in 1000
    // hands give 250 and 166.67, but 100 together.
    text += "(" + GetDivStr(t.hands, started) + ")";

    text += "\n              bnPaid ";
    double share = 0.0;
    for (std::size_t k : bonuses) {
        text += GetPerStr(t.creditOutBonus[k], t.creditOut) + " ";
        // Adds the unrounded shares, so the total can differ in the last digit from the sum of the
        // printed ones.
        share += GetPer(t.creditOutBonus[k], t.creditOut);
    }
    text += "(" + FormatHash(share) + ")";
    for (std::size_t j = 0; j < 3; ++j) {
        text += " J" + Plain(static_cast<int64_t>(j + 1)) + " " + Plain(t.jackpotCount[j]) + " " +
                GetPerStr(t.creditOutJackpot[j], t.creditOut);
    }
    if (sena) text += " SENA " + Plain(t.senaCount) + " " + GetPerStr(t.creditOutSena, t.creditOut);
    return text;
}

void SimReport::TurfReport(const SimTotals& t) {
    if (!simList_.empty()) simList_ += "\n";
    simList_ += HoldPart(t) + " J1 " + Plain(t.jackpotCount[0]);
    // The Turf machine's two bonus games: the horse boxes and the race.
    constexpr std::size_t boxes = BonusIndex(3);
    constexpr std::size_t race = BonusIndex(8);
    const std::string detail =
        "\n WithPrirze " + GetPerStr(t.handsWithPrize, t.hands) + " bnGone (" +
        GetDivStr(t.hands, t.bonusCount[boxes] + t.bonusCount[race]) + ")  " +
        GetDivStr(t.hands, t.bonusCount[boxes]) + "  " + GetDivStr(t.hands, t.bonusCount[race]) + " [" +
        GetPerStr(t.creditOutBonus[boxes], t.creditOut) + " " +
        GetPerStr(t.creditOutBonus[race], t.creditOut) + "] " + Plain(t.bonusCount[boxes]) + "\n J1 " +
        Plain(t.jackpotCount[0]) + " " + GetPerStr(t.creditOutJackpot[0], t.creditOut);
    // Replaces the whole output, so only the newest detail block is shown below the list, and the
    // header from Begin goes with the first report.
    output_ = simList_ + detail;
}

void SimReport::SimPrintLine(const SimTotals& t) {
    switch (kind_) {
        case Kind::CLASSIC:
            output_ += "\n" + HoldPart(t) + " wPrz " + GetPerStr(t.handsWithPrize, t.hands) + " JpQd " +
                       Plain(t.jackpotCount[0]) + " " + GetPerStr(t.creditOutJackpot[0], t.creditOut);
            break;
        case Kind::AMAZON:
            // The list holds indexes into the bonus arrays and sets the column order; a bonus left
            // out is also missing from the totals in brackets.
            output_ += BonusReport(t, " bnFreq ", {0, 1, 2, 3, 4, 6}, useSena_);
            break;
        case Kind::HALLOWEEN:
            output_ += BonusReport(t, " bnGone ", {0, 1, 2, 3, 4}, false);
            break;
        case Kind::TURF:
            TurfReport(t);
            break;
    }
}
