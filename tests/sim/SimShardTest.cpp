#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "SimCli.h"
#include "SimMerge.h"
#include "SimState.h"

namespace fs = std::filesystem;

namespace {

const std::atomic<bool> kGo{false};

// A fresh folder of this test's own, removed at the end.
struct TempFolder {
    fs::path path;
    explicit TempFolder(const std::string& name)
        : path(fs::temp_directory_path() / ("reelhouse-" + name + "-" + std::to_string(::getpid()))) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempFolder() { fs::remove_all(path); }
    std::string operator/(const std::string& file) const { return (path / file).string(); }
};

// A run's --json line without its timings, which are the only numbers two runs may differ in.
std::string WithoutTimings(const std::string& json) {
    auto document = nlohmann::ordered_json::parse(json);
    document.erase("elapsedSeconds");
    document.erase("handsPerSecond");
    return document.dump();
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

SimState StateOf(const char* machine, int64_t hands, int threads, int shard, int shards, uint64_t seed) {
    SimOptions options;
    options.machineSpec = MachineCatalog::Find(machine);
    options.hands = hands;
    options.threads = threads;
    options.shard = shard;
    options.shards = shards;
    options.seed = seed;
    return SimState::Of(options, SimRunner::Run(options, kGo, nullptr));
}

std::vector<SimMerge::File> Shards(const char* machine, int shards) {
    std::vector<SimMerge::File> files;
    for (int k = 0; k < shards; ++k)
        files.push_back({"s" + std::to_string(k) + ".json", StateOf(machine, 4001, 1, k, shards, 77)});
    return files;
}

}  // namespace

// N shards of T threads are the run of N x T threads: the merged --json equals the single run's, bit
// for bit but for the timings, on every machine, with a hand count the threads do not divide.
TEST(SimShard, ShardsMergedGiveTheSingleRunsJsonOnEveryMachine) {
    TempFolder dir("shards");
    for (const char* machine : {"classic", "amazon", "halloween", "turf"}) {
        for (const auto& [shards, threads] : {std::pair{4, 1}, std::pair{2, 2}}) {
            SCOPED_TRACE(std::string(machine) + " " + std::to_string(shards) + " x " +
                         std::to_string(threads));
            const std::string common = std::string("--machine ") + machine +
                                       " --hands 20011 --seed 4242 --threads " + std::to_string(threads);
            std::string files;
            for (int k = 0; k < shards; ++k) {
                const std::string state = dir / (std::string(machine) + "-" + std::to_string(k) + ".json");
                const Cli shard = RunCli(common + " --shard " + std::to_string(k) + "/" +
                                         std::to_string(shards) + " --state " + state);
                ASSERT_EQ(shard.status, 0) << shard.out;
                EXPECT_EQ(shard.out, "");     // a shard's result is its state file
                files = state + " " + files;  // any order
            }
            const Cli single =
                RunCli(std::string("--machine ") + machine + " --hands 20011 --seed 4242 --threads " +
                       std::to_string(shards * threads) + " --json");
            const Cli merged = RunCli("merge " + files + "--json");
            ASSERT_EQ(single.status, 0) << single.out;
            ASSERT_EQ(merged.status, 0) << merged.out;
            EXPECT_EQ(WithoutTimings(merged.out), WithoutTimings(single.out));
        }
    }
}

// The state keeps every field of every thread's batch: read back, the batches compare equal field by
// field (the comparison is the structs' own, so a field added later is compared too).
TEST(SimShard, StateFileKeepsEveryFieldOfEveryThread) {
    const SimState state = StateOf("amazon", 30000, 3, 1, 2, 5);
    std::string error;
    const auto read = SimState::FromText(state.ToText(), error);
    ASSERT_TRUE(read) << error;
    ASSERT_EQ(read->batches.size(), 3u);
    EXPECT_TRUE(read->batches == state.batches);
    EXPECT_GT(read->batches[2].distribution.Checkpoints().size(), 3u);
    EXPECT_EQ(read->ToText(), state.ToText());
    EXPECT_EQ(read->seed, 5u);
    EXPECT_EQ(read->shard, 1);
    EXPECT_EQ(read->shards, 2);
    EXPECT_EQ(read->hands, 30000);
    EXPECT_EQ(read->machineKey, "amazon");
    EXPECT_EQ(read->definitionHash.size(), 16u);
}

// A cut or edited file is refused by its checksum; a file of another kind by its format, one of
// another version or counter layout by those, even with a right checksum.
TEST(SimShard, CutEditedAndForeignFilesAreRefused) {
    const SimState state = StateOf("classic", 2000, 1, 0, 1, 5);
    const std::string text = state.ToText();
    SimState otherVersion = state;
    otherVersion.version = "9.9.9";
    // A batch with one field fewer, as a program with other counters would write it.
    auto document = nlohmann::ordered_json::parse(text);
    document["batches"][0].erase(document["batches"][0].size() - 1);
    document.erase("checksum");
    document["checksum"] = SimHash(document.dump());
    const std::string otherLayout = document.dump();
    // A file of the format before this one (its distributions kept the losing streak then).
    auto older = nlohmann::ordered_json::parse(text);
    older["formatVersion"] = 1;
    older.erase("checksum");
    older["checksum"] = SimHash(older.dump());
    const std::string olderFormat = older.dump();
    std::string edited = text;
    const std::size_t at = edited.find("\"batches\":[[[") + 13;
    edited[at] = edited[at] == '9' ? '8' : '9';
    struct Case {
        std::string text, error;
    };
    for (const Case& c : {Case{text.substr(0, text.size() / 2), "not a state file (cut short, or not JSON)"},
                          Case{edited, "checksum does not match: the file was cut short or edited"},
                          Case{"{\"machine\":\"classic\"}", "not a reelhouse-sim state file"},
                          Case{"", "not a state file (cut short, or not JSON)"},
                          Case{otherVersion.ToText(), "written by version 9.9.9, this is "},
                          Case{otherLayout, "its thread counters do not have this program's layout"},
                          Case{olderFormat,
                               "state format 1, this program reads format 2 only: play the "
                               "shard again with this program"}}) {
        std::string error;
        EXPECT_FALSE(SimState::FromText(c.text, error));
        EXPECT_EQ(error.substr(0, c.error.size()), c.error);
    }
}

// Shards of another run are refused with one line naming the file; so is a shard given twice.
TEST(SimShard, MergeRefusesShardsOfAnotherRunNamingTheFile) {
    struct Case {
        const char* what;
        void (*change)(SimState&);
        std::string error;
    };
    const std::vector<Case> cases = {
        {"seed", [](SimState& s) { s.seed = 78; },
         "s2.json: not a shard of the run of s0.json: seed 78, not 77"},
        {"definition", [](SimState& s) { s.definitionHash = "0123456789abcdef"; },
         "s2.json: not a shard of the run of s0.json: another machine definition"},
        {"version", [](SimState& s) { s.version = "9.9.9"; },
         "s2.json: not a shard of the run of s0.json: version 9.9.9"},
        {"hands", [](SimState& s) { s.hands = 4000; },
         "s2.json: not a shard of the run of s0.json: 4000 hands, not 4001"},
        {"threads", [](SimState& s) { s.threads = 2; },
         "s2.json: not a shard of the run of s0.json: 2 threads per shard"},
        {"shards", [](SimState& s) { s.shards = 4; },
         "s2.json: not a shard of the run of s0.json: one of 4 shards, not 3"},
        {"overlap", [](SimState& s) { s.shard = 0; }, "s2.json: shard 0/3 again (also s0.json)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto files = Shards("halloween", 3);
        c.change(files[2].state);
        const SimMerged merged = SimMerge::Merge(files, true);
        EXPECT_EQ(merged.error.substr(0, c.error.size()), c.error) << merged.error;
    }
}

// A shard whose task died is named; --allow-missing reports the rest and says what it covers.
TEST(SimShard, MissingShardsAreNamedAndOnlyReportedWhenAllowed) {
    auto files = Shards("turf", 4);
    files.erase(files.begin() + 3);
    files.erase(files.begin() + 1);
    const SimMerged refused = SimMerge::Merge(files, false);
    EXPECT_EQ(
        refused.error,
        "shards 1, 3 of 4 missing (their tasks left no state file); --allow-missing reports the others");

    const SimMerged partial = SimMerge::Merge(files, true);
    ASSERT_TRUE(partial.Ok()) << partial.error;
    EXPECT_EQ(partial.outcome.totals.hands, 2001);  // shards 0 and 2 of 4001 hands: 1001 + 1000
    const auto json = nlohmann::json::parse(SimMerge::Json(partial));
    EXPECT_EQ(json["partial"]["shardsMissing"], nlohmann::json::array({1, 3}));
    EXPECT_EQ(json["partial"]["handsCovered"], 2001);
    EXPECT_EQ(json["partial"]["handsPlanned"], 4001);
    // Each convergence row is named after the seed its thread drew from: shard 2's thread is seed 79.
    const auto& seeds = json["convergence"]["seeds"];
    ASSERT_EQ(seeds.size(), 2u);
    EXPECT_EQ(seeds[0]["seed"], 77);
    EXPECT_EQ(seeds[1]["seed"], 79);
    EXPECT_EQ(SimMerge::Summary(partial).rfind("partial: shards 1, 3 of 4 missing, 2001 of 4001 hands\n", 0),
              0u);
}

// Writers of one state file never leave a mixture: each writes a name of its own and renames it.
TEST(SimShard, ConcurrentWritersLeaveOneWholeFile) {
    TempFolder dir("writers");
    const std::string path = dir / "state.json";
    const SimState a = StateOf("classic", 3000, 2, 0, 1, 1);
    const SimState b = StateOf("amazon", 3000, 2, 0, 1, 2);
    auto writeMany = [&](const SimState& state) {
        for (int i = 0; i < 30; ++i)
            EXPECT_EQ(state.Write(path), "");
    };
    std::thread first(writeMany, std::cref(a));
    std::thread second(writeMany, std::cref(b));
    first.join();
    second.join();
    const std::string text = ReadAll(path);
    EXPECT_TRUE(text == a.ToText() || text == b.ToText());
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}

TEST(SimShard, CommandLineRefusals) {
    TempFolder dir("refusals");
    const std::string state = dir / "s.json";
    struct Case {
        std::string args, error;
    };
    for (const Case& c : {
             Case{"--machine classic --seed 1 --threads 1 --shard 4/4 --state " + state,
                  "--shard '4/4': allowed K/N"},
             Case{"--machine classic --seed 1 --threads 1 --shard 1 --state " + state,
                  "--shard '1': allowed K/N"},
             Case{"--machine classic --seed 1 --threads 1 --shard 0/2", "--shard needs --state FILE"},
             Case{"--machine classic --threads 1 --shard 0/2 --state " + state,
                  "--shard needs --seed and --threads"},
             Case{"--machine classic --seed 1 --threads 2 --shard 0/2 --state " + state + " --json",
                  "--shard writes only its --state file"},
             Case{"--machine classic --seed 1 --threads 4 --hands 7 --shard 0/2 --state " + state,
                  "--shard 0/2: 7 hands are fewer than the run's 2 x 4 threads"},
             Case{"--seed 1 --threads 1 --state " + state, "--state holds one machine"},
         }) {
        const Cli cli = RunCli(c.args);
        EXPECT_EQ(cli.status, 2) << c.args;
        EXPECT_NE(cli.out.find(c.error), std::string::npos) << c.args << "\n" << cli.out;
    }
    EXPECT_FALSE(fs::exists(state));
}

// A state file that cannot be written fails before the run; a merge of a missing shard exits 2.
TEST(SimShard, UnwritableStateFailsFirstAndMergeNamesTheMissingShard) {
    const Cli unwritable = RunCli(
        "--machine classic --hands 1e12 --seed 1 --threads 1 --shard 0/2 --state /nonexistent-folder/s.json");
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_EQ(unwritable.out,
              "reelhouse-sim: /nonexistent-folder/s.json: cannot be written: No such file or directory\n");

    TempFolder dir("missing");
    ASSERT_EQ(
        RunCli("--machine amazon --hands 3000 --seed 1 --threads 1 --shard 2/3 --state " + dir / "2.json")
            .status,
        0);
    const Cli merged = RunCli("merge " + dir / "2.json");
    EXPECT_EQ(merged.status, 2);
    EXPECT_EQ(
        merged.out,
        "reelhouse-sim: shards 0, 1 of 3 missing (their tasks left no state file); --allow-missing reports "
        "the others\n");
    const Cli partial = RunCli("merge --allow-missing " + dir / "2.json");
    EXPECT_EQ(partial.status, 0) << partial.out;
    EXPECT_EQ(partial.out.rfind("partial: shards 0, 1 of 3 missing, 1000 of 3000 hands\n", 0), 0u)
        << partial.out;
}

// A sweep: two definitions x two shards as four array tasks, then one report per definition (equal
// to that definition's single run) and a table sorted by return.
TEST(SimShard, SweepPlaysDefinitionsTimesShardsAndSummarises) {
    TempFolder dir("sweep");
    fs::create_directories(dir.path / "defs");
    ASSERT_EQ(RunCli("--machine classic --dump-config " + dir / "defs/classic.json").status, 0);
    ASSERT_EQ(RunCli("--machine turf --dump-config " + dir / "defs/turf.json").status, 0);
    const std::string sweep = "sweep " + dir / "defs" + " " + dir / "out" + " --shards 2";
    const Cli count = RunCli(sweep + " --count");
    EXPECT_EQ(count.out, "4\n");
    for (int task = 0; task < 4; ++task) {
        const Cli cli =
            RunCli(sweep + " --task " + std::to_string(task) + " --hands 3001 --seed 9 --threads 1");
        ASSERT_EQ(cli.status, 0) << cli.out;
    }
    EXPECT_EQ(RunCli(sweep + " --task 4 --hands 3001 --seed 9 --threads 1").status, 2);
    const Cli summary = RunCli(sweep + " --summary");
    ASSERT_EQ(summary.status, 0) << summary.out;
    EXPECT_EQ(summary.out, ReadAll(dir / "out/summary.txt"));
    // Rows sorted by return, highest first.
    const nlohmann::json classic = nlohmann::json::parse(ReadAll(dir / "out/classic/report.json"));
    const nlohmann::json turf = nlohmann::json::parse(ReadAll(dir / "out/turf/report.json"));
    const bool classicFirst = classic["rtp"].get<double>() >= turf["rtp"].get<double>();
    EXPECT_LT(summary.out.find(classicFirst ? "\nclassic " : "\nturf "),
              summary.out.find(classicFirst ? "\nturf " : "\nclassic "))
        << summary.out;
    // Every figure has its interval: the row reads name, hands, then three pairs of figure and +/-.
    std::istringstream row(summary.out.substr(summary.out.find("\nturf ") + 1));
    std::string name;
    int64_t hands = 0;
    std::array<double, 6> figures{};
    row >> name >> hands >> figures[0] >> figures[1] >> figures[2] >> figures[3] >> figures[4] >> figures[5];
    EXPECT_EQ(hands, 3001);
    for (double figure : figures)
        EXPECT_GT(figure, 0.0) << summary.out;
    const Cli single =
        RunCli("--config " + dir / "defs/turf.json" + " --hands 3001 --seed 9 --threads 2 --json");
    EXPECT_EQ(WithoutTimings(ReadAll(dir / "out/turf/report.json")), WithoutTimings(single.out));

    fs::remove(dir / "out/turf/shard-1.json");
    const Cli missing = RunCli(sweep + " --summary");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.out.find("turf: shards 1 of 2 missing"), std::string::npos) << missing.out;
    EXPECT_EQ(missing.out.find("\nturf "), std::string::npos) << missing.out;
}

// A shard stopped by the scheduler (SIGTERM at its time limit) keeps what it played, marked stopped,
// and tells the scheduler it did not finish (128 + SIGTERM).
TEST(SimShard, StoppedShardWritesItsStateAndExitsAsTerminated) {
    TempFolder dir("stopped");
    const std::string state = dir / "0.json";
    const Cli cli = RunCommand(std::string(REELHOUSE_SIM_BINARY) +
                               " --machine turf --hands 1e12 --threads 2 --seed 1 --shard 0/1 --state " +
                               state + " 2>&1 & pid=$!; sleep 1; kill -TERM $pid; wait $pid");
    EXPECT_EQ(cli.status, 143) << cli.out;
    const Cli merged = RunCli("merge --json " + state);
    ASSERT_EQ(merged.status, 0) << merged.out;
    EXPECT_NE(merged.out.find("\"stopped\":true"), std::string::npos) << merged.out;
}
