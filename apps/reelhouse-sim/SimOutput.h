#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "SimRunner.h"

// The machine-readable and human-readable forms of a finished run, and of two runs compared.
class SimOutput {
  public:
    // Seeds (threads) whose own convergence is shown.
    static constexpr std::size_t kConvergenceSeeds = 3;

    // Where the credits paid came from: lines, each bonus game played, each jackpot hit, the lottery.
    struct Source {
        std::string name;
        int64_t paid = 0;
    };
    static std::vector<Source> Sources(const SimOutcome& outcome);
    // The definition's fingerprint: 16 hex digits of a hash of its machine file, so that two runs
    // (or a report and a file) can be told to be of the same numbers.
    static std::string Definition(const MachineSpec& machineSpec, const SlotConfig& config);

    // One JSON object (one line) with the run's counters, statistics and distributions.
    static std::string Json(const SimOptions& options, const SimOutcome& outcome);
    // A readable table: return and its interval, hit rate, volatility, return by source with the bonus
    // rates and average pays, winning lines, the win distribution, largest win, longest losing streak
    // and the convergence of the return.
    static std::string Summary(const SimOptions& options, const SimOutcome& outcome);
    // The table's own report text of a run of several threads: its header, one line of the totals and
    // its end line.
    static std::string TableReport(const SimOptions& options, const SimOutcome& outcome);
    // The differences of `other` against `base` (played paired, on the same seeds): return, hit rate and
    // volatility with their paired 95% intervals, the return of each source, each bonus rate with its
    // (independent) interval.
    static std::string Compare(const SimOptions& base, const SimOutcome& a, const SimOptions& other,
                               const SimOutcome& b);
    // The same as one JSON object: {"base", "other", ..., "comparison": {figure: {...}}}.
    static std::string CompareJson(const SimOptions& base, const SimOutcome& a, const SimOptions& other,
                                   const SimOutcome& b);
};
