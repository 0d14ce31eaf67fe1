#pragma once

#include <cstdint>
#include <string>

#include "SimRunner.h"

// The two machine-readable and human-readable forms of a finished run.
class SimOutput {
  public:
    // One JSON object (one line) with the run's counters and statistics.
    static std::string Json(const SimOptions& options, const SimOutcome& outcome);
    // A readable table: return and its interval, hit rate, volatility, return by source, bonus rates.
    static std::string Summary(const SimOptions& options, const SimOutcome& outcome);
};
