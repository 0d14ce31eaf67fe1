#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "SimRunner.h"
#include "SimState.h"

// Shards' state files put back together: the threads of every shard side by side, in shard order,
// give the outcome of the one run of shards x threads threads, reported by the same code.
struct SimMerged {
    std::string error;  // one line naming the file; empty when merged
    SimOptions options;
    SimOutcome outcome;
    int shards = 0;            // of the whole run
    std::vector<int> missing;  // shards with no state file (merged only with allowMissing)
    int64_t plannedHands = 0;  // of the whole run
    bool Ok() const { return error.empty(); }
};

class SimMerge {
  public:
    struct File {
        std::string path;
        SimState state;
    };
    // Refuses shards of different definitions, seeds, hand counts, bets, thread counts, shard counts
    // or versions, and a shard given twice; names the missing shards and refuses them too unless
    // `allowMissing`.
    static SimMerged Merge(std::vector<File> files, bool allowMissing);
    // Reads the files and merges them; a file that cannot be read is the error.
    static SimMerged MergeFiles(const std::vector<std::string>& paths, bool allowMissing);
    // The merged run's JSON line, Summary and table report: those of the one run it rebuilds. A partial
    // merge (allowMissing) says which shards are missing and how many of the hands it covers.
    static std::string Json(const SimMerged& merged);
    static std::string Summary(const SimMerged& merged);
    static std::string TableReport(const SimMerged& merged);
    // "1, 3, 7"
    static std::string List(const std::vector<int>& shards);
};
