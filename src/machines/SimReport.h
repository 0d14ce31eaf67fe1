#pragma once

#include <cstdint>
#include <string>

#include "machines/SimTotals.h"

// The text report of the return simulator, as each machine's table prints it: a header, one report
// every 100,000 hands, and an end line. Shared by the tables' simulator mode and reelhouse-sim.
class SimReport {
  public:
    // Which table's format: the classic, Amazon, Halloween or Turf report.
    enum class Kind { CLASSIC, AMAZON, HALLOWEEN, TURF };

    // Number pattern "#.##": at most two decimals, no trailing zeros, no leading zero, nothing for 0.
    static std::string FormatHash(double value);
    // Number pattern "0.00": always two decimals and at least one digit before the point.
    static std::string FormatZero(double value);
    // reference / world x 100 (0 when world is 0).
    static double GetPer(int64_t reference, int64_t world);
    // reference / world (0 when world is 0).
    static double GetDiv(int64_t reference, int64_t world);

    SimReport(Kind kind, bool useSena) : kind_(kind), useSena_(useSena) {}

    std::string GetPerStr(int64_t reference, int64_t world) const { return Format(GetPer(reference, world)); }
    std::string GetDivStr(int64_t reference, int64_t world) const { return Format(GetDiv(reference, world)); }

    // Starts a run: the header line (the Turf list starts empty).
    void Begin(int64_t target, int32_t bet, int32_t lines);
    // Adds one report of `t` to the output.
    void SimPrintLine(const SimTotals& t);
    // Ends the run: "\nEND." or, when stopped, "\nEND for STOP.".
    void End(bool stopped);
    void Append(const std::string& text) { output_ += text; }
    void Clear() { output_.clear(); }

    // The whole output text, as the table shows it.
    const std::string& Output() const { return output_; }
    // Turf format only: the short lines so far (the output is this list followed by a detail block).
    const std::string& SimList() const { return simList_; }
    Kind GetKind() const { return kind_; }

  private:
    std::string Format(double value) const {
        return kind_ == Kind::AMAZON ? FormatZero(value) : FormatHash(value);
    }
    std::string HoldPart(const SimTotals& t) const;
    std::string BonusReport(const SimTotals& t, const char* label, std::initializer_list<std::size_t> bonuses,
                            bool sena) const;
    void TurfReport(const SimTotals& t);

    Kind kind_;
    bool useSena_;
    std::string output_;
    std::string simList_;
};
