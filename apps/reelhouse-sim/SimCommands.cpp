/*
 * Declares two subcommands on the CLI parser and carries them out once parsing has filled their
 * argument structs. Run picks the action: a merge, the sweep's task count and the sweep's summary
 * return an exit status, while a plain run and a sweep task return nullopt so that the caller
 * plays the hands. For a task the caller then asks SweepTask which definition and shard to play.
 * Status 0 means done, 1 means that output or a part of the work failed, and 2 means that the
 * request was refused.
 */
#include "SimCommands.h"

#include <cstdio>
#include <iostream>

#include "SimMerge.h"
#include "SimPlot.h"

namespace {

int Refused(const std::string& message) {
    std::fprintf(stderr, "reelhouse-sim: %s\n", message.c_str());
    return 2;
}

// Standard output failed (a full disk, a closed pipe): status 1.
int Flushed() {
    // Reports go through both std::cout and stdio, so both are flushed and checked; a full disk
    // often shows up only at the flush.
    std::cout.flush();
    if (!std::cout.fail() && std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    std::fprintf(stderr, "reelhouse-sim: cannot write to standard output\n");
    return 1;
}

}  // namespace

SimCommands::SimCommands(CLI::App& app) {
    merge_ = app.add_subcommand("merge", "merge the state files of a run's shards into the run's report");
    merge_->add_option("files", mergeArgs_.files, "state files written by --shard K/N --state FILE")
        ->required()
        ->check(CLI::ExistingFile);
    merge_->add_flag("--json", mergeArgs_.json, "print the run's JSON object");
    merge_->add_flag("--report", mergeArgs_.report, "print the table's own report text");
    merge_->add_option("--plot", mergeArgs_.plot,
                       "draw the run's one-page report into this .png or .svg file");
    merge_->add_flag("--allow-missing", mergeArgs_.allowMissing,
                     "report the shards there are when some are missing (the report says how many hands)");

    sweep_ = app.add_subcommand(
        "sweep",
        "play every definition file of a folder as SHARDS shards, one array task each (--task), and "
        "merge them into a report per definition and one table (--summary). A task takes the run's "
        "--hands, --seed, --threads and --bet.");
    // Lets options that the subcommand does not know reach the parent app, so --hands or --seed
    // may follow the word sweep.
    sweep_->fallthrough();
    sweep_->add_option("definitions", sweepArgs_.definitions, "folder of machine definition files (*.json)")
        ->required();
    sweep_->add_option("out", sweepArgs_.out, "folder of the state files and reports")->required();
    sweep_->add_option("--shards", sweepArgs_.shards, "shards per definition")
        ->required()
        ->check(CLI::Range(1, 100000));
    auto* task = sweep_->add_option("--task", sweepArgs_.task,
                                    "play array task I: definition I / SHARDS, shard I % SHARDS");
    auto* count = sweep_->add_flag("--count", sweepArgs_.count, "print the number of array tasks");
    auto* summary = sweep_->add_flag("--summary", sweepArgs_.summary,
                                     "merge every definition's shards and print the table");
    // The three modes exclude one another pairwise; having none of them is caught in Run.
    task->excludes(count)->excludes(summary);
    count->excludes(summary);
    sweep_->add_flag("--allow-missing", sweepArgs_.allowMissing, "with --summary: merge partial definitions");
}

bool SimCommands::IsSweepTask() const {
    // Also true when --task is absent, so call Run first: it refuses the negative default.
    return sweep_->parsed() && !sweepArgs_.count && !sweepArgs_.summary;
}

std::optional<int> SimCommands::Run() const {
    if (merge_->parsed()) return Merge();
    if (!sweep_->parsed()) return std::nullopt;
    if (sweepArgs_.count) return SweepCount();
    if (sweepArgs_.summary) return SweepSummary();
    // The default of -1 marks a missing --task, and a negative index typed by the user ends here
    // too.
    if (sweepArgs_.task < 0) return Refused("sweep: give --task I, --count or --summary");
    return std::nullopt;
}

std::optional<SimSweep::Task> SimCommands::SweepTask(std::string& error) const {
    const auto definitions = SimSweep::Definitions(sweepArgs_.definitions, error);
    if (!error.empty()) return std::nullopt;
    // By the option's rule, with --shards 4 task 6 is definition 6 / 4 = 1, shard 6 % 4 = 2.
    return SimSweep::TaskOf(definitions, sweepArgs_.out, sweepArgs_.shards, sweepArgs_.task, error);
}

int SimCommands::Merge() const {
    // Checked before the files are read, so a wrong plot name is refused before the merge has cost
    // any time.
    if (!mergeArgs_.plot.empty() && !SimPlot::Supported(mergeArgs_.plot))
        return Refused("--plot '" + mergeArgs_.plot + "': allowed a file name ending in .png or .svg");
    const SimMerged merged = SimMerge::MergeFiles(mergeArgs_.files, mergeArgs_.allowMissing);
    if (!merged.Ok()) return Refused(merged.error);
    // Beside --json the table's text goes to standard error, as in a run, so standard output stays JSON.
    if (mergeArgs_.report)
        std::fprintf(mergeArgs_.json ? stderr : stdout, "%s\n", SimMerge::TableReport(merged).c_str());
    if (mergeArgs_.json) std::cout << SimMerge::Json(merged) << "\n";
    if (!mergeArgs_.report && !mergeArgs_.json) std::cout << SimMerge::Summary(merged);
    if (Flushed() != 0) return 1;
    if (!mergeArgs_.plot.empty()) {
        const std::string error = SimPlot::Draw(merged.options, merged.outcome, mergeArgs_.plot);
        if (!error.empty()) {
            std::fprintf(stderr, "reelhouse-sim: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}

int SimCommands::SweepCount() const {
    std::string error;
    const auto definitions = SimSweep::Definitions(sweepArgs_.definitions, error);
    if (!error.empty()) return Refused(error);
    // The product is formed in size_t, so many definitions times 100000 shards do not overflow
    // int. 3 definitions with 4 shards print 12.
    std::cout << definitions.size() * static_cast<std::size_t>(sweepArgs_.shards) << "\n";
    return Flushed();
}

int SimCommands::SweepSummary() const {
    std::string error;
    const auto definitions = SimSweep::Definitions(sweepArgs_.definitions, error);
    if (!error.empty()) return Refused(error);
    std::vector<std::string> problems;
    // Problems do not stop the table: it is printed first, then they go to standard error and turn
    // the status into 1.
    std::cout << SimSweep::Summarise(definitions, sweepArgs_.out, sweepArgs_.allowMissing, problems);
    for (const std::string& problem : problems)
        std::fprintf(stderr, "reelhouse-sim: %s\n", problem.c_str());
    if (Flushed() != 0) return 1;
    return problems.empty() ? 0 : 1;
}
