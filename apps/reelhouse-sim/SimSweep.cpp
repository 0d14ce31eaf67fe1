/*
 * Maps the flat task numbers of a job array to a definition and a shard, and later gathers what
 * the tasks wrote. The sorted list from Definitions fixes the numbering, so the tasks of one sweep
 * agree on who plays what only while the folder's contents stay the same. TaskOf creates a folder
 * per definition and names the state file in it; Summarise finds those files by the same naming
 * rule, merges them through SimMerge, writes the reports and builds the table.
 */
#include "SimSweep.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "SimMerge.h"

namespace fs = std::filesystem;

namespace {

// Drops only the last extension: "a.v2.json" gives "a.v2". The .json files of one folder have
// different stems, so their output folders differ as well.
std::string NameOf(const std::string& definition) {
    return fs::path(definition).stem().string();
}

// The shard state files of one definition's folder (never a writer's temporary file).
std::vector<std::string> StateFiles(const fs::path& folder) {
    std::vector<std::string> files;
    std::error_code code;
    // With an error code the iterator does not throw on a folder that is missing; the list stays
    // empty and Summarise reports the shards as missing.
    for (const auto& entry : fs::directory_iterator(folder, code)) {
        const std::string name = entry.path().filename().string();
        // A temporary file such as "shard-0.json.tmp.host.12.0" has the extension ".0" and is
        // passed over.
        if (entry.is_regular_file() && name.rfind("shard-", 0) == 0 && entry.path().extension() == ".json")
            files.push_back(entry.path().string());
    }
    // Folder order is unspecified. The sort is by text, so shard-10 comes before shard-2: a fixed
    // order, but not a numeric one.
    std::sort(files.begin(), files.end());
    return files;
}

bool WriteText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Text may still sit in the buffer, so a full disk can show only at the flush; its result
    // decides.
    return static_cast<bool>(out.flush());
}

struct Row {
    std::string name;
    int64_t hands = 0;
    double rtp = 0, rtpCi = 0, hitRate = 0, hitRateCi = 0, volatility = 0, volatilityCi = 0;
    bool partial = false;
};

Row RowOf(const std::string& name, const SimMerged& merged) {
    const SimOutcome& o = merged.outcome;
    // Filled by position: the values must stay in the order of Row's members.
    return {name,           o.totals.hands,     o.Rtp(),
            o.RtpCi95(),    o.HitRate(),        o.HitRateCi95(),
            o.Volatility(), o.VolatilityCi95(), !merged.missing.empty()};
}

std::string Table(std::vector<Row> rows) {
    // A stable sort, so definitions with equal returns keep the order they came in.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.rtp > b.rtp; });
    std::string text =
        "definition                       hands    return %    +/- (95%)  hit rate %     +/-  volatility     "
        "+/-\n";
    for (const Row& row : rows) {
        char line[256];
        // Returns and hit rates are fractions and are printed as percent, 0.95 as 95.0000;
        // volatility is printed as it is, in prices per hand.
        std::snprintf(line, sizeof line, "%-24s %13lld  %10.4f  %10.4f  %10.4f  %6.4f  %10.4f  %6.4f%s\n",
                      row.name.c_str(), static_cast<long long>(row.hands), 100 * row.rtp, 100 * row.rtpCi,
                      100 * row.hitRate, 100 * row.hitRateCi, row.volatility, row.volatilityCi,
                      row.partial ? "  (partial)" : "");
        text += line;
    }
    return text;
}

}  // namespace

std::vector<std::string> SimSweep::Definitions(const std::string& folder, std::string& error) {
    std::vector<std::string> files;
    std::error_code code;
    for (const auto& entry : fs::directory_iterator(folder, code)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path().string());
    }
    // Tested before the empty list, since a folder that cannot be read also yields no files.
    if (code) {
        error = folder + ": cannot be read: " + code.message();
    } else if (files.empty()) {
        error = folder + ": holds no definition files (*.json)";
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::optional<SimSweep::Task> SimSweep::TaskOf(const std::vector<std::string>& definitions,
                                               const std::string& out, int shards, long long index,
                                               std::string& error) {
    // Multiplied as long long, so many definitions times many shards do not overflow an int.
    const auto tasks = static_cast<long long>(definitions.size()) * shards;
    if (index < 0 || index >= tasks) {
        error = "--task " + std::to_string(index) + ": allowed 0.." + std::to_string(tasks - 1) + " (" +
                std::to_string(definitions.size()) + " definitions x " + std::to_string(shards) + " shards)";
        return std::nullopt;
    }
    Task task;
    // One definition's shards are neighbours: with 3 definitions of 4 shards, indices run 0..11
    // and index 6 is definition 6 / 4 = 1, shard 6 % 4 = 2.
    task.config = definitions[static_cast<std::size_t>(index / shards)];
    task.shard = static_cast<int>(index % shards);
    const fs::path folder = fs::path(out) / NameOf(task.config);
    std::error_code code;
    // A folder that already exists is no error, so the shards of one definition can all make this
    // call.
    fs::create_directories(folder, code);
    if (code) {
        error = folder.string() + ": cannot be made: " + code.message();
        return std::nullopt;
    }
    task.state = (folder / ("shard-" + std::to_string(task.shard) + ".json")).string();
    return task;
}

std::string SimSweep::Summarise(const std::vector<std::string>& definitions, const std::string& out,
                                bool allowMissing, std::vector<std::string>& problems) {
    std::vector<Row> rows;
    // A definition with a problem is skipped and noted, and the others are still merged.
    for (const std::string& definition : definitions) {
        const std::string name = NameOf(definition);
        const fs::path folder = fs::path(out) / name;
        const std::vector<std::string> files = StateFiles(folder);
        if (files.empty()) {
            problems.push_back(folder.string() + ": no state files: every shard of " + definition +
                               " is missing");
            continue;
        }
        const SimMerged merged = SimMerge::MergeFiles(files, allowMissing);
        if (!merged.Ok()) {
            problems.push_back(name + ": " + merged.error);
            continue;
        }
        if (!WriteText(folder / "report.json", SimMerge::Json(merged) + "\n") ||
            !WriteText(folder / "report.txt", SimMerge::Summary(merged))) {
            problems.push_back((folder / "report.json").string() + ": cannot be written");
            continue;
        }
        rows.push_back(RowOf(name, merged));
    }
    const std::string table = Table(std::move(rows));
    // A failed write is only noted; the caller still gets the table.
    if (!WriteText(fs::path(out) / "summary.txt", table))
        problems.push_back((fs::path(out) / "summary.txt").string() + ": cannot be written");
    return table;
}
