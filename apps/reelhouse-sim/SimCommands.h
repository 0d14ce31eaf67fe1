#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

#include "SimSweep.h"

// The simulator's commands beside a plain run: `merge` (state files into one report) and `sweep`
// (a folder of definitions x shards as one job array). A sweep task takes the run options (--hands,
// --seed, --threads, --bet) of the plain run, whose code then plays it.
class SimCommands {
  public:
    // Adds the commands to `app`, before it parses.
    explicit SimCommands(CLI::App& app);

    // After parsing: the exit status of a merge or of a sweep's --count / --summary; nullopt when
    // the command line is a run (a plain one, or a sweep task: see SweepTask).
    std::optional<int> Run() const;
    bool IsSweepTask() const;
    // The sweep task's definition, shard and state file; nullopt and `error` when it has none.
    std::optional<SimSweep::Task> SweepTask(std::string& error) const;
    int SweepShards() const { return sweepArgs_.shards; }

  private:
    struct MergeArgs {
        std::vector<std::string> files;
        std::string plot;
        bool json = false;
        bool report = false;
        bool allowMissing = false;
    };
    struct SweepArgs {
        std::string definitions, out;
        int shards = 1;
        long long task = -1;
        bool count = false;
        bool summary = false;
        bool allowMissing = false;
    };
    int Merge() const;
    int SweepCount() const;
    int SweepSummary() const;

    CLI::App* merge_ = nullptr;
    CLI::App* sweep_ = nullptr;
    MergeArgs mergeArgs_;
    SweepArgs sweepArgs_;
};
