#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "SimCli.h"
#include "SimRunner.h"
#include "machines/MachineConfigFile.h"
#include "support/TempDir.h"

namespace {

using Json = nlohmann::ordered_json;

const std::atomic<bool> kGo{false};

SimOptions Options(const MachineSpec& catalogEntry, std::shared_ptr<const SlotConfig> config) {
    SimOptions options;
    options.machineSpec = &catalogEntry;
    options.config = std::move(config);
    options.hands = 40000;
    options.threads = 2;
    options.seed = 77;
    return options;
}

std::string Dump(const char* key) {
    const MachineSpec& catalogEntry = *MachineCatalog::Find(key);
    return MachineConfigFile::Write(catalogEntry, catalogEntry.Config());
}

}  // namespace

// A dumped machine loaded back plays exactly like the built-in one: every counter, the per-hand
// statistics and the distributions, for the four machines; writing it again gives the same text.
TEST(MachineFile, DumpedMachinesPlayBitForBitLikeTheBuiltInOnes) {
    for (const MachineSpec& catalogEntry : MachineCatalog::All()) {
        SCOPED_TRACE(std::string(catalogEntry.key));
        const std::string text = MachineConfigFile::Write(catalogEntry, catalogEntry.Config());
        ASSERT_FALSE(text.empty());
        MachineConfigFile::Loaded loaded = MachineConfigFile::Read(text);
        ASSERT_TRUE(loaded.Ok()) << loaded.error;
        EXPECT_EQ(loaded.machineSpec, &catalogEntry);
        EXPECT_EQ(MachineConfigFile::Write(catalogEntry, loaded.config), text);

        const SimOutcome builtIn = SimRunner::Run(Options(catalogEntry, nullptr), kGo, nullptr);
        const SimOutcome fromFile = SimRunner::Run(
            Options(catalogEntry, std::make_shared<const SlotConfig>(std::move(loaded.config))), kGo,
            nullptr);
        ASSERT_EQ(fromFile.totals.hands, 40000);
        EXPECT_EQ(fromFile.totals.creditIn, builtIn.totals.creditIn);
        EXPECT_EQ(fromFile.totals.creditOut, builtIn.totals.creditOut);
        EXPECT_EQ(fromFile.totals.handsWithPrize, builtIn.totals.handsWithPrize);
        EXPECT_EQ(fromFile.totals.bonusCount, builtIn.totals.bonusCount);
        EXPECT_EQ(fromFile.totals.creditOutBonus, builtIn.totals.creditOutBonus);
        EXPECT_EQ(fromFile.totals.jackpotCount, builtIn.totals.jackpotCount);
        EXPECT_EQ(fromFile.totals.creditOutJackpot, builtIn.totals.creditOutJackpot);
        EXPECT_EQ(fromFile.totals.senaCount, builtIn.totals.senaCount);
        EXPECT_EQ(fromFile.totals.creditOutSena, builtIn.totals.creditOutSena);
        EXPECT_EQ(fromFile.debugCredit, builtIn.debugCredit);
        EXPECT_EQ(fromFile.Volatility(), builtIn.Volatility());
        EXPECT_EQ(fromFile.distribution.BucketHands(), builtIn.distribution.BucketHands());
        EXPECT_EQ(fromFile.distribution.LinesHands(), builtIn.distribution.LinesHands());
    }
}

// The file is for people: comments are read, and a changed weight plays differently.
TEST(MachineFile, CommentsAreReadAndAChangedWeightMovesTheRun) {
    std::string text = Dump("classic");
    text.insert(text.find("\"highestBet\""), "// the table's BET MAX\n  /* several\n lines */ ");
    const std::string weight = "\"weight\": 7,";
    ASSERT_NE(text.find(weight), std::string::npos);
    MachineConfigFile::Loaded same = MachineConfigFile::Read(text);
    ASSERT_TRUE(same.Ok()) << same.error;
    text.replace(text.find(weight), weight.size(), "\"weight\": 9,");
    MachineConfigFile::Loaded changed = MachineConfigFile::Read(text);
    ASSERT_TRUE(changed.Ok()) << changed.error;
    EXPECT_EQ(changed.config.iconFrequence[0], 9u);
    const MachineSpec& catalogEntry = *MachineCatalog::Find("classic");
    const SimOutcome a =
        SimRunner::Run(Options(catalogEntry, std::make_shared<const SlotConfig>(same.config)), kGo, nullptr);
    const SimOutcome b = SimRunner::Run(
        Options(catalogEntry, std::make_shared<const SlotConfig>(changed.config)), kGo, nullptr);
    EXPECT_NE(a.totals.creditOut, b.totals.creditOut);
}

// A file that lowers the highest bet below the table's simulator bet plays at its highest bet.
TEST(MachineFile, LowerHighestBetCapsTheSimulatorBet) {
    std::string text = Dump("amazon");
    const std::string key = "\"highestBet\": 10";
    text.replace(text.find(key), key.size(), "\"highestBet\": 4");
    MachineConfigFile::Loaded loaded = MachineConfigFile::Read(text);
    ASSERT_TRUE(loaded.Ok()) << loaded.error;
    SimOptions options = Options(*loaded.machineSpec, std::make_shared<const SlotConfig>(loaded.config));
    options.hands = 1000;
    options.threads = 1;
    const SimOutcome run = SimRunner::Run(options, kGo, nullptr);
    EXPECT_EQ(run.bet, 4);
    EXPECT_EQ(run.totals.creditIn, 1000 * 4 * 25);
}

namespace {

// A broken file: how to break the dumped Amazon machine, and the line that must say so.
struct BrokenFile {
    const char* name;
    std::function<void(Json&)> breakIt;
    const char* line;
};

std::string Broken(const BrokenFile& c) {
    if (std::string(c.name) == "not JSON") return "{\"machineClass\": \"SlotAmaz\",\n \"gameID\": G02}";
    Json file = Json::parse(Dump("amazon"));
    c.breakIt(file);
    return file.dump(2);
}

}  // namespace

TEST(MachineFile, EveryBrokenFileGivesOneLineWithPathValueAndRangeAndExitTwo) {
    const std::vector<BrokenFile> cases = {
        {"missing field", [](Json& f) { f.erase("highestBet"); },
         "highestBet: missing, allowed a whole number 1..255"},
        {"wrong type", [](Json& f) { f["icons"][2]["weight"] = "57"; },
         "icons[2].weight: found \"57\", allowed a whole number 0..4294967295"},
        {"negative weight", [](Json& f) { f["icons"][0]["weight"] = -3; },
         "icons[0].weight: found -3, allowed a whole number 0..4294967295"},
        {"icon out of order", [](Json& f) { f["icons"][3]["icon"] = 12; },
         "icons[3].icon: found 12, allowed 3 (icons are listed in order from 0)"},
        {"too many icons",
         [](Json& f) {
             for (int i = 0; i < 11; ++i)
                 f["icons"].push_back(f["icons"][9]);
         },
         "icons: found 21 entries, allowed an array of 1..20 icons"},
        {"prize row too short", [](Json& f) { f["icons"][1]["runPrizes"].erase(4); },
         "icons[1].runPrizes: found 4 entries, allowed an array of 5 prizes for runs of 1..5 icons"},
        {"impossible payout percent", [](Json& f) { f["payoutControl"]["heavy"][1]["rejectPercent"] = 150; },
         "payoutControl.heavy[1].rejectPercent: found 150, allowed a whole number 0..100"},
        {"payout row of two kinds", [](Json& f) { f["payoutControl"]["normal"][0]["jackpot"] = 1; },
         "payoutControl.normal[0]: found"},
        {"unknown machine class", [](Json& f) { f["machineClass"] = "SlotMoon"; },
         "machineClass: found \"SlotMoon\", allowed one of SlotGame01, SlotAmaz, SlotHalloEX2, SlotTurfe"},
        {"misspelt field", [](Json& f) { f["icons"][0]["wieght"] = 3; }, "icons[0].wieght: unknown field"},
        {"bonus the table never plays",
         [](Json& f) {
             f["icons"][1]["runPrizes"][2] = {{"bonus", 8}};
         },
         "icons[1].runPrizes[2].bonus: found 8, allowed a bonus game SlotAmaz plays: 1, 2, 3, 4, 5, 6, 7"},
        {"jackpot the machine lacks",
         [](Json& f) {
             f["icons"][0]["runPrizes"][3] = {{"jackpot", 3}};
         },
         "icons[0].runPrizes[3].jackpot: found 3, allowed a whole number 1..2"},
        {"pay line row", [](Json& f) { f["payLines"][4][2] = 3; },
         "payLines[4][2]: found 3, allowed a whole number 0..2"},
        {"too few pots", [](Json& f) { f["jackpots"]["pots"] = Json::array(); },
         "jackpots.pots: found 0 entries, allowed an array of 2..5 pots"},
        {"all weights zero",
         [](Json& f) {
             for (auto& icon : f["icons"])
                 icon["weight"] = 0;
         },
         "icons: weights add up to 0, allowed 1..4294967295"},
        {"not JSON", [](Json&) {}, "not JSON: line 2, column"},
    };
    TempDir dir;
    for (const BrokenFile& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = dir.Path() / "broken.json";
        std::ofstream(path) << Broken(c);
        const Cli cli = RunCli("--config " + path.string() + " --hands 1000 --threads 1");
        EXPECT_EQ(cli.status, 2) << cli.out;
        EXPECT_EQ(cli.out.rfind("reelhouse-sim: " + path.string() + ": " + c.line, 0), 0u) << cli.out;
        EXPECT_EQ(std::count(cli.out.begin(), cli.out.end(), '\n'), 1) << cli.out;  // nothing played
    }
}

// From the command line: dump, play the file, compare it with the built-in machine.
TEST(MachineFile, DumpConfigAndCompareFromTheCommandLine) {
    TempDir dir;
    const std::string file = (dir.Path() / "turf.json").string();
    ASSERT_EQ(RunCli("--machine turf --dump-config " + file).status, 0);
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, Dump("turf"));

    const Cli builtIn = RunCli("--machine turf --hands 20000 --threads 2 --seed 5 --json");
    const Cli fromFile = RunCli("--config " + file + " --hands 20000 --threads 2 --seed 5 --json");
    auto counters = [](const std::string& out) {
        Json j = Json::parse(out);
        for (const char* key : {"machine", "elapsedSeconds", "handsPerSecond"})
            j.erase(key);
        return j;
    };
    EXPECT_EQ(counters(builtIn.out), counters(fromFile.out));

    const Cli compare = RunCli("--machine turf --compare " + file + " --hands 20000 --threads 2 --seed 5");
    EXPECT_EQ(compare.status, 0) << compare.out;
    // The same machine on the same seeds: every difference is exactly zero.
    EXPECT_NE(compare.out.find("RTP %"), std::string::npos) << compare.out;
    EXPECT_NE(compare.out.find("bonus 8 per 1000"), std::string::npos) << compare.out;
    const std::string block = compare.out.substr(compare.out.find("comparison:"));
    EXPECT_EQ(block.find(" *\n"), std::string::npos) << block;  // nothing beyond noise
    std::size_t zeros = 0;
    for (std::size_t at = block.find("+0.000 "); at != std::string::npos; at = block.find("+0.000 ", at + 1))
        ++zeros;
    EXPECT_EQ(zeros, 5u) << block;  // RTP, hit rate, volatility, bonus 3, bonus 8 (with an interval)
}
