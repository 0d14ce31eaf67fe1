#pragma once

#include <string>

#include "SimRunner.h"

// The one-page picture of a run: the return converging with its 95% band over the hands played, the
// win distribution as a log-scale histogram and the return by source as bars; machine, seed and
// hands in the title. PNG or SVG by the file's extension.
class SimPlot {
  public:
    static bool Supported(const std::string& path);
    // Draws the page into `path`; an empty string, or what went wrong.
    static std::string Draw(const SimOptions& options, const SimOutcome& outcome, const std::string& path);

  private:
    // Draws the page into the file `path` as it is named; an empty string, or cairo's reason.
    static std::string DrawTo(const SimOptions& options, const SimOutcome& outcome, const std::string& path,
                              bool svg);
};
