#pragma once

#include <string>

#include "SimRunner.h"

// The one-page picture of a run: the return converging with its 95% band over the hands played, the
// win distribution as a log-scale histogram and the return by source as bars; machine, seed and
// hands in the title. PNG or SVG by the file's extension.
class SimPlot {
  public:
    // The machine a run was compared with (--compare), drawn on the same page.
    struct Other {
        const SimOptions* options;
        const SimOutcome* outcome;
    };
    static bool Supported(const std::string& path);
    // Draws the page into `path` (with `other`'s return beside the run's); an empty string, or what
    // went wrong. The footer names the version and the definitions.
    static std::string Draw(const SimOptions& options, const SimOutcome& outcome, const std::string& path,
                            const Other* other = nullptr);

  private:
    // Draws the page into the file `path` as it is named; an empty string, or cairo's reason.
    static std::string DrawTo(const SimOptions& options, const SimOutcome& outcome, const std::string& path,
                              bool svg, const Other* other);
};
