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
    std::cout.flush();
    if (!std::cout.fail() && std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    std::fprintf(stderr, "reelhouse-sim: cannot write to standard output\n");
    return 1;
}

}  // namespace

SimCommands::SimCommands(CLI::App& app) {
    merge_ = app.add_subcommand("merge", "merge the state files of a run's shards into the run's report");
    merge_->add_option("files", merge_args_.files, "state files written by --shard K/N --state FILE")
        ->required()
        ->check(CLI::ExistingFile);
    merge_->add_flag("--json", merge_args_.json, "print the run's JSON object");
    merge_->add_flag("--report", merge_args_.report, "print the table's own report text");
    merge_->add_option("--plot", merge_args_.plot,
                       "draw the run's one-page report into this .png or .svg file");
    merge_->add_flag("--allow-missing", merge_args_.allowMissing,
                     "report the shards there are when some are missing (the report says how many hands)");

    sweep_command_ = app.add_subcommand(
        "sweep",
        "play every definition file of a folder as SHARDS shards, one array task each (--task), and "
        "merge them into a report per definition and one table (--summary). A task takes the run's "
        "--hands, --seed, --threads and --bet.");
    sweep_command_->fallthrough();
    sweep_command_
        ->add_option("definitions", sweep_.definitions, "folder of machine definition files (*.json)")
        ->required();
    sweep_command_->add_option("out", sweep_.out, "folder of the state files and reports")->required();
    sweep_command_->add_option("--shards", sweep_.shards, "shards per definition")
        ->required()
        ->check(CLI::Range(1, 100000));
    auto* task = sweep_command_->add_option("--task", sweep_.task,
                                            "play array task I: definition I / SHARDS, shard I % SHARDS");
    auto* count = sweep_command_->add_flag("--count", sweep_.count, "print the number of array tasks");
    auto* summary = sweep_command_->add_flag("--summary", sweep_.summary,
                                             "merge every definition's shards and print the table");
    task->excludes(count)->excludes(summary);
    count->excludes(summary);
    sweep_command_->add_flag("--allow-missing", sweep_.allowMissing,
                             "with --summary: merge partial definitions");
}

bool SimCommands::IsSweepTask() const {
    return sweep_command_->parsed() && !sweep_.count && !sweep_.summary;
}

std::optional<int> SimCommands::Run() const {
    if (merge_->parsed()) return Merge();
    if (!sweep_command_->parsed()) return std::nullopt;
    if (sweep_.count) return SweepCount();
    if (sweep_.summary) return SweepSummary();
    if (sweep_.task < 0) return Refused("sweep: give --task I, --count or --summary");
    return std::nullopt;
}

std::optional<SimSweep::Task> SimCommands::SweepTask(std::string& error) const {
    const auto definitions = SimSweep::Definitions(sweep_.definitions, error);
    if (!error.empty()) return std::nullopt;
    return SimSweep::TaskOf(definitions, sweep_.out, sweep_.shards, sweep_.task, error);
}

int SimCommands::Merge() const {
    if (!merge_args_.plot.empty() && !SimPlot::Supported(merge_args_.plot))
        return Refused("--plot '" + merge_args_.plot + "': allowed a file name ending in .png or .svg");
    const SimMerged merged = SimMerge::MergeFiles(merge_args_.files, merge_args_.allowMissing);
    if (!merged.Ok()) return Refused(merged.error);
    if (merge_args_.report) std::cout << SimMerge::TableReport(merged) << "\n";
    if (merge_args_.json) std::cout << SimMerge::Json(merged) << "\n";
    if (!merge_args_.report && !merge_args_.json) std::cout << SimMerge::Summary(merged);
    if (Flushed() != 0) return 1;
    if (!merge_args_.plot.empty()) {
        const std::string error = SimPlot::Draw(merged.options, merged.outcome, merge_args_.plot);
        if (!error.empty()) {
            std::fprintf(stderr, "reelhouse-sim: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}

int SimCommands::SweepCount() const {
    std::string error;
    const auto definitions = SimSweep::Definitions(sweep_.definitions, error);
    if (!error.empty()) return Refused(error);
    std::cout << definitions.size() * static_cast<std::size_t>(sweep_.shards) << "\n";
    return Flushed();
}

int SimCommands::SweepSummary() const {
    std::string error;
    const auto definitions = SimSweep::Definitions(sweep_.definitions, error);
    if (!error.empty()) return Refused(error);
    std::vector<std::string> problems;
    std::cout << SimSweep::Summarise(definitions, sweep_.out, sweep_.allowMissing, problems);
    for (const std::string& problem : problems)
        std::fprintf(stderr, "reelhouse-sim: %s\n", problem.c_str());
    if (Flushed() != 0) return 1;
    return problems.empty() ? 0 : 1;
}
