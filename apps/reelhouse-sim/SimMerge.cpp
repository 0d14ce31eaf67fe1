/*
 * Rebuilds one run from its shards' state files and prints it with the output code of a plain run.
 * MergeFiles reads the files and hands them to Merge, which checks that they belong together,
 * orders them by shard, lists the gaps, fills in the options and joins the per-thread batches
 * before adding them up. Errors travel in SimMerged::error, and the options and outcome are meant
 * to be read after Ok() says true. The printing methods add a notice of what is covered when
 * shards are missing.
 */
#include "SimMerge.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "SimOutput.h"

namespace {

std::string ShardName(const SimState& state) {
    return "shard " + std::to_string(state.shard) + "/" + std::to_string(state.shards);
}

// What makes `b` a shard of another run than `a`; empty when both belong to one run.
std::string Difference(const SimState& a, const SimState& b) {
    // The tests run in order and the first mismatch is the one reported; a new setting that shapes
    // the run needs its own test here.
    if (a.version != b.version) return "version " + b.version + ", not " + a.version;
    if (a.machineKey != b.machineKey || a.definitionHash != b.definitionHash)
        return "another machine definition (" + b.machineKey + " " + b.definitionHash + ", not " +
               a.machineKey + " " + a.definitionHash + ")";
    if (a.seed != b.seed) return "seed " + std::to_string(b.seed) + ", not " + std::to_string(a.seed);
    if (a.hands != b.hands) return std::to_string(b.hands) + " hands, not " + std::to_string(a.hands);
    if (a.betOption != b.betOption || a.bet != b.bet)
        return "bet " + std::to_string(b.bet) + ", not " + std::to_string(a.bet);
    if (a.threads != b.threads)
        return std::to_string(b.threads) + " threads per shard, not " + std::to_string(a.threads);
    if (a.shards != b.shards)
        return "one of " + std::to_string(b.shards) + " shards, not " + std::to_string(a.shards);
    return "";
}

// "partial: shards 1, 3 of 4 missing, 500000 of 1000000 hands" with a newline; empty when whole.
std::string Coverage(const SimMerged& merged) {
    if (merged.missing.empty()) return "";
    return "partial: shards " + SimMerge::List(merged.missing) + " of " + std::to_string(merged.shards) +
           " missing, " + std::to_string(merged.outcome.totals.hands) + " of " +
           std::to_string(merged.plannedHands) + " hands\n";
}

}  // namespace

std::string SimMerge::Json(const SimMerged& merged) {
    const std::string json = SimOutput::Json(merged.options, merged.outcome);
    if (merged.missing.empty()) return json;
    // The finished text is parsed and extended, so a whole run's JSON passes through untouched;
    // ordered_json keeps the keys in place and "partial" comes last.
    auto document = nlohmann::ordered_json::parse(json);
    document["partial"] = {{"shards", merged.shards},
                           {"shardsMissing", merged.missing},
                           {"handsCovered", merged.outcome.totals.hands},
                           {"handsPlanned", merged.plannedHands}};
    return document.dump();
}

std::string SimMerge::Summary(const SimMerged& merged) {
    return Coverage(merged) + SimOutput::Summary(merged.options, merged.outcome);
}

std::string SimMerge::TableReport(const SimMerged& merged) {
    return Coverage(merged) + SimOutput::TableReport(merged.options, merged.outcome);
}

std::string SimMerge::List(const std::vector<int>& shards) {
    std::string text;
    for (int shard : shards) {
        if (!text.empty()) text += ", ";
        text += std::to_string(shard);
    }
    return text;
}

SimMerged SimMerge::Merge(std::vector<File> files, bool allowMissing) {
    SimMerged merged;
    if (files.empty()) {
        merged.error = "no state files to merge";
        return merged;
    }
    // Refers to the first slot of the vector, which may hold another file after the sort; base is
    // therefore taken anew below.
    const SimState& first = files.front().state;
    for (const File& file : files) {
        if (std::string difference = Difference(first, file.state); !difference.empty()) {
            merged.error =
                file.path + ": not a shard of the run of " + files.front().path + ": " + difference;
            return merged;
        }
    }
    // Sorting brings duplicates side by side for the next loop, and stability keeps the order
    // given, so the file named as "again" is the later one.
    std::stable_sort(files.begin(), files.end(),
                     [](const File& a, const File& b) { return a.state.shard < b.state.shard; });
    for (std::size_t i = 1; i < files.size(); ++i) {
        if (files[i].state.shard == files[i - 1].state.shard) {
            merged.error =
                files[i].path + ": " + ShardName(files[i].state) + " again (also " + files[i - 1].path + ")";
            return merged;
        }
    }
    const SimState& base = files.front().state;
    merged.shards = base.shards;
    merged.plannedHands = base.hands;
    // next advances only on a match: files for shards 0 and 2 of 4 leave 1 and 3 in missing.
    std::size_t next = 0;
    for (int shard = 0; shard < base.shards; ++shard) {
        if (next < files.size() && files[next].state.shard == shard) {
            ++next;
        } else {
            merged.missing.push_back(shard);
        }
    }
    if (!merged.missing.empty() && !allowMissing) {
        merged.error = "shards " + List(merged.missing) + " of " + std::to_string(base.shards) +
                       " missing (their tasks left no state file); --allow-missing reports the others";
        return merged;
    }

    SimOptions& options = merged.options;
    // The specification is looked up by key in this program's catalog, and the printing code
    // dereferences it, so null ends the merge here.
    options.machineSpec = MachineCatalog::Find(base.machineKey);
    if (!options.machineSpec) {
        merged.error = files.front().path + ": unknown machine '" + base.machineKey + "'";
        return merged;
    }
    options.name = base.machine;
    options.hands = base.hands;
    options.bet = base.betOption;
    options.seed = base.seed;
    options.definition = base.definitionHash;
    // Counts the threads of the shards present: 3 files of 8 threads give 24, even if the run had
    // 4 shards.
    options.threads = base.threads * static_cast<int>(files.size());

    SimOutcome& outcome = merged.outcome;
    outcome.bet = base.bet;
    outcome.lines = base.lines;
    outcome.useSena = base.useSena;
    for (File& file : files) {
        outcome.stopped = outcome.stopped || file.state.stopped;
        // The shards ran side by side: the run took as long as its slowest shard.
        outcome.elapsedSeconds = std::max(outcome.elapsedSeconds, file.state.elapsedSeconds);
        for (std::size_t t = 0; t < file.state.batches.size(); ++t) {
            // The thread's number in the whole run: with 8 threads per shard, thread 3 of shard 2
            // is 2 * 8 + 3 = 19. A missing shard leaves a gap in the numbers instead of shifting
            // them.
            outcome.batchThreads.push_back(file.state.shard * base.threads + static_cast<int>(t));
            outcome.batches.push_back(std::move(file.state.batches[t]));
        }
    }
    // Must follow the loop: the totals come from the joined batches, and Coverage reads
    // outcome.totals.hands.
    outcome.AddUpBatches();
    return merged;
}

SimMerged SimMerge::MergeFiles(const std::vector<std::string>& paths, bool allowMissing) {
    std::vector<File> files;
    files.reserve(paths.size());
    for (const std::string& path : paths) {
        std::string error;
        auto state = SimState::Read(path, error);
        // The first unreadable file ends the whole merge, even with allowMissing, which covers
        // absent shards and not broken files.
        if (!state) {
            SimMerged merged;
            merged.error = error;
            return merged;
        }
        files.push_back({path, std::move(*state)});
    }
    return Merge(std::move(files), allowMissing);
}
