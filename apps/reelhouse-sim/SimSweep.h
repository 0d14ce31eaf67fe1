#pragma once

#include <optional>
#include <string>
#include <vector>

// A sweep: every definition file of a folder played as N shards, all of them one job array
// (task i: definition i / N, shard i % N), then one merged report per definition and one table.
// A definition's shards land in OUT/<file name without .json>/shard-<k>.json.
class SimSweep {
  public:
    // The .json files of `folder`, sorted by name; `error` set when there are none or it cannot be read.
    static std::vector<std::string> Definitions(const std::string& folder, std::string& error);

    struct Task {
        std::string config;  // the definition file
        int shard = 0;
        std::string state;  // the state file to write
    };
    // Array task `index` of `definitions` x `shards`; creates the definition's output folder.
    static std::optional<Task> TaskOf(const std::vector<std::string>& definitions, const std::string& out,
                                      int shards, long long index, std::string& error);

    // Merges each definition's shards into OUT/<name>/report.json and report.txt and returns the table
    // of all of them, highest return first (also written to OUT/summary.txt). A definition whose shards
    // do not merge is left out of the table and its error line added to `problems`.
    static std::string Summarise(const std::vector<std::string>& definitions, const std::string& out,
                                 bool allowMissing, std::vector<std::string>& problems);
};
