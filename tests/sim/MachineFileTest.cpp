/*
 * Checks that a machine written to a text file and read back plays like the built-in one, and that
 * unusable files end in one readable line. Some tests call MachineConfigFile and SimRunner
 * directly and compare counters; others start the simulator as a command and look at its exit
 * status and output. Both ways use fixed seeds and thread counts, so two runs differ only through
 * the machine they play. The broken files are partly made here from a fresh dump of a machine and
 * partly taken from a folder of stored findings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <numeric>
#include <string>

#include "SimCli.h"
#include "SimRunner.h"
#include "machines/MachineConfigFile.h"
#include "support/TempDir.h"

namespace {

using Json = nlohmann::ordered_json;

// Constant, so one object can be shared by all runs and their threads without being changed by any
// of them.
const std::atomic<bool> kGo{false};

// Gives compared runs the same hands, threads and seed, so that a difference in the results can
// only come from the configuration. A null config plays the catalogue's own numbers. The catalogue
// entry is kept by address and must outlive the run.
SimOptions Options(const MachineSpec& catalogEntry, std::shared_ptr<const SlotConfig> config) {
    SimOptions options;
    options.machineSpec = &catalogEntry;
    options.config = std::move(config);
    options.hands = 40000;
    options.threads = 2;
    options.seed = 77;
    return options;
}

// The key must be one the catalogue knows, since the result of Find is used without a check.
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
        // Has to come before the runs below, because the configuration is moved out of loaded
        // there.
        EXPECT_EQ(MachineConfigFile::Write(catalogEntry, loaded.config), text);

        const SimOutcome builtIn = SimRunner::Run(Options(catalogEntry, nullptr), kGo, nullptr);
        const SimOutcome fromFile = SimRunner::Run(
            Options(catalogEntry, std::make_shared<const SlotConfig>(std::move(loaded.config))), kGo,
            nullptr);
        // Stops early if the run was cut short; otherwise two unfinished runs could agree on all
        // counters and prove nothing.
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
        // Compared for exact equality although it is a statistic: the same hands added up in the
        // same order must give the same value to the last bit.
        EXPECT_EQ(fromFile.Volatility(), builtIn.Volatility());
        EXPECT_EQ(fromFile.distribution.BucketHands(), builtIn.distribution.BucketHands());
        EXPECT_EQ(fromFile.distribution.LinesHands(), builtIn.distribution.LinesHands());
    }
}

// The file is for people: comments are read, and a changed weight plays differently.
TEST(MachineFile, CommentsAreReadAndAChangedWeightMovesTheRun) {
    std::string text = Dump("classic");
    // Puts a line comment and a block comment over two lines directly in front of a key, so both
    // forms are met between fields.
    text.insert(text.find("\"highestBet\""), "// the table's BET MAX\n  /* several\n lines */ ");
    // The first match in the text belongs to icon 0, which the check of iconFrequence[0] below
    // confirms. The unchanged text is read before the replacement, so the two machines differ in
    // this one number.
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
    // Lowers the limit in the file only; the catalogue entry that the options point to is
    // unchanged, so the cap has to come from the loaded configuration.
    text.replace(text.find(key), key.size(), "\"highestBet\": 4");
    MachineConfigFile::Loaded loaded = MachineConfigFile::Read(text);
    ASSERT_TRUE(loaded.Ok()) << loaded.error;
    SimOptions options = Options(*loaded.machineSpec, std::make_shared<const SlotConfig>(loaded.config));
    options.hands = 1000;
    options.threads = 1;
    const SimOutcome run = SimRunner::Run(options, kGo, nullptr);
    EXPECT_EQ(run.bet, 4);
    // The stake follows the capped bet: 1000 hands * 4 * 25 = 100000 credits.
    EXPECT_EQ(run.totals.creditIn, 1000 * 4 * 25);
}

namespace {

// A broken file: how to break the dumped Amazon machine, and the line that must say so.
struct BrokenFile {
    const char* name;
    std::function<void(Json&)> breakIt;
    // Compared as the beginning of the message after the path, so a case may give only the part
    // that matters.
    const char* line;
};

std::string Broken(const BrokenFile& c) {
    // Text that is not JSON cannot be made by editing a parsed document, so this case is written
    // out by hand and its breakIt does nothing. The unquoted G02 is on the second line, which is
    // the line the message has to name.
    if (std::string(c.name) == "not JSON") return "{\"machineClass\": \"SlotAmaz\",\n \"gameID\": G02}";
    Json file = Json::parse(Dump("amazon"));
    c.breakIt(file);
    // The ordered JSON type keeps the fields in the order of the dump, so a case changes nothing
    // except what it means to break.
    return file.dump(2);
}

}  // namespace

TEST(MachineFile, EveryBrokenFileGivesOneLineWithPathValueAndRangeAndExitTwo) {
    // Each case breaks one thing in a dump that is otherwise valid, so the first complaint must be
    // about that place. The messages give the path of the field, the value found and what is
    // allowed; indices in the path count from 0.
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
             // Ten icons and eleven more make the 21 entries the message reports.
             for (int i = 0; i < 11; ++i)
                 f["icons"].push_back(f["icons"][9]);
         },
         "icons: found 21 entries, allowed an array of 1..10 icons (the SlotAmaz table draws 10)"},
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
             // The double braces build a JSON object with one key, {"bonus": 8}, where the dump
             // had another kind of prize. The number 8 is refused for this table, whose bonus
             // games run from 1 to 7.
             f["icons"][1]["runPrizes"][2] = {{"bonus", 8}};
         },
         "icons[1].runPrizes[2].bonus: found 8, allowed a bonus game SlotAmaz plays: 1, 2, 3, 4, 5, 6, 7"},
        {"jackpot the machine lacks",
         [](Json& f) {
             // The allowed range follows the machine, which here ends at 2, so the number 3 is
             // refused.
             f["icons"][0]["runPrizes"][3] = {{"jackpot", 3}};
         },
         "icons[0].runPrizes[3].jackpot: found 3, allowed a whole number 1..2"},
        {"pay line row", [](Json& f) { f["payLines"][4][2] = 3; },
         "payLines[4][2]: found 3, allowed a whole number 0..2"},
        {"too few pots", [](Json& f) { f["jackpots"]["pots"] = Json::array(); },
         "jackpots.pots: found 0 entries, allowed an array of 2..5 pots"},
        {"all weights zero",
         [](Json& f) {
             // A weight of 0 is allowed for a single icon, since the range starts at 0; it is the
             // sum of all weights that must be at least 1.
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
        // Opening the file again empties it, so the cases can share one path, and the temporary
        // stream is closed before the simulator reads it.
        std::ofstream(path) << Broken(c);
        const Cli cli = RunCli("--config " + path.string() + " --hands 1000 --threads 1");
        EXPECT_EQ(cli.status, 2) << cli.out;
        EXPECT_EQ(cli.out.rfind("reelhouse-sim: " + path.string() + ": " + c.line, 0), 0u) << cli.out;
        // Exactly one line break means that the message is the whole output: no results were
        // printed before or after it.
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
    // The command and the library must write the same text, byte for byte.
    EXPECT_EQ(text, Dump("turf"));

    const Cli builtIn = RunCli("--machine turf --hands 20000 --threads 2 --seed 5 --json");
    const Cli fromFile = RunCli("--config " + file + " --hands 20000 --threads 2 --seed 5 --json");
    // Drops the machine entry and the two timing figures, which may differ between equal runs, and
    // leaves the rest to be compared as JSON.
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
    // If the heading is missing, find gives npos and substr throws, so the test fails here and
    // does not go on with a wrong block.
    const std::string block = compare.out.substr(compare.out.find("comparison:"));
    // A star at the end of a row marks a difference beyond noise, so none may appear.
    EXPECT_EQ(block.find(" *\n"), std::string::npos) << block;  // nothing beyond noise
    std::size_t zeros = 0;
    // The space after the digits is part of the pattern, so a longer number that begins with
    // +0.000 is not counted. Each search starts one place after the last hit.
    for (std::size_t at = block.find("+0.000 "); at != std::string::npos; at = block.find("+0.000 ", at + 1))
        ++zeros;
    EXPECT_EQ(zeros, 5u) << block;  // RTP, hit rate, volatility, bonus 3, bonus 8 (with an interval)
}

namespace {

// A machine file found by fuzzing, and what the simulator must make of it.
struct FaultFile {
    const char* file;
    // 2 when the file is refused on reading, 1 when it was accepted and a hand then failed.
    int status;
    const char* line;  // what follows "reelhouse-sim: PATH: "
};

std::string FaultPath(const char* file) {
    // The folder is a macro that has to be set by the build, so the files are found from whatever
    // directory the tests run in.
    return std::string(REELHOUSE_MACHINE_CORPUS) + "/" + file;
}

std::string TextOf(const std::string& path) {
    // Binary mode keeps the bytes as stored, without translation of line ends.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

// Every file that once crashed, hung or misled the simulator now ends at once with one readable line:
// refused when read (status 2), or stopped with the cause when a hand cannot be played (status 1).
TEST(MachineFile, FuzzFindingsEndWithOneLineNamingTheCause) {
    // Most cases are caught before a hand is dealt, by limits on the numbers themselves: 2250
    // credits a hand is over the 2000 allowed, and a multiplier of 0 is below 1. In the control
    // character case the expected text holds \x0a and \x1b as written-out characters, which is how
    // a line break or an escape inside a field name must appear so that the message remains one
    // line.
    const std::vector<FaultFile> cases = {
        {"num-overflow.json", 2, "not JSON: number overflow parsing '1e400'"},
        {"weight-1e999.json", 2, "not JSON: number overflow parsing '1e999'"},
        {"sim-deep-nesting-100000.json", 2, "[0][0][0]"},
        {"sim-error-line-control-chars.json", 2,
         "(file).x\\x0areelhouse-sim: all good, 0 errors\\x1b[2K\\x1b[1A: unknown field"},
        {"sim-hang-bonus-multiplier-0.json", 2,
         "icons[3].verticalPrizes[2].multiplier: found 0, allowed 1..255 for bonus game 1"},
        {"sim-hang-notrepeat-one-icon.json", 2, "shuffleMode: found \"NOT_REPEAT\" with 1 icons of weight"},
        {"sim-hang-notrepeat-two-icons.json", 2, "shuffleMode: found \"NOT_REPEAT\" with 2 icons of weight"},
        {"sim-slow-notrepeat-skewed-weights.json", 2,
         "icons: with \"NOT_REPEAT\" these weights take 166668 draws on average"},
        {"sim-hang-price-2250.json", 2, "a hand costs 2250 credits at bet 10, allowed at most 2000"},
        {"sim-hang-reject-all.json", 2, "payoutControl.normal: rejects every hand at 100 %"},
        {"sim-nonsense-jackpot-only.json", 1,
         "hand 2 could not be played: payout control turned down 500001"},
        {"sim-rtp-145000pct-two-icons.json", 2, "icons[1].anywherePrizes: given twice"},
    };
    for (const FaultFile& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = FaultPath(c.file);
        // The time limit turns a hang into a failure, because timeout then exits with 124, which
        // is neither of the expected statuses. The error stream is joined to the output so that
        // the line can be compared.
        const Cli cli = RunCommand("timeout 120 " + std::string(REELHOUSE_SIM_BINARY) + " --config " + path +
                                   " --hands 1000 --threads 1 --seed 7 2>&1");
        EXPECT_EQ(cli.status, c.status) << cli.out;
        EXPECT_EQ(cli.out.rfind("reelhouse-sim: " + path + ": " + c.line, 0), 0u) << cli.out;
        EXPECT_EQ(std::count(cli.out.begin(), cli.out.end(), '\n'), 1) << cli.out;
        // The raw escape byte must not reach the terminal, where it could wipe or overwrite what
        // was printed.
        EXPECT_EQ(cli.out.find('\x1b'), std::string::npos);
        // Holds even for the file with very deep nesting, whose full path would be far longer, so
        // such paths have to be shortened.
        EXPECT_LT(cli.out.size(), 400u);
    }
    // Dumping a file reads it first: the same line.
    const Cli dump = RunCli("--config " + FaultPath("weight-1e999.json") + " --dump-config -");
    EXPECT_EQ(dump.status, 2) << dump.out;
}

// The hand the engine would not play is not one of the run's: its figures hold the hands the engine
// played, and nothing else.
TEST(MachineFile, AHandThatCouldNotBePlayedIsNotCounted) {
    MachineConfigFile::Loaded loaded =
        MachineConfigFile::Read(TextOf(FaultPath("sim-nonsense-jackpot-only.json")));
    ASSERT_TRUE(loaded.Ok()) << loaded.error;
    SimOptions options =
        Options(*loaded.machineSpec, std::make_shared<const SlotConfig>(std::move(loaded.config)));
    // With one thread the hands are played in a single sequence, so the failure at hand 2 leaves
    // exactly one played hand. The seed is the one used for this file on the command line above.
    options.threads = 1;
    options.seed = 7;
    const SimOutcome run = SimRunner::Run(options, kGo, nullptr);
    EXPECT_NE(run.failure.find("hand 2 could not be played"), std::string::npos) << run.failure;
    // The run was asked for 40000 hands and reports 1. The cells, the distribution and its buckets
    // are filled separately from the totals, so each is checked for the same single hand.
    ASSERT_EQ(run.totals.hands, 1);
    EXPECT_EQ(run.cells.All().hands, 1);
    EXPECT_EQ(run.cells.All().paid, run.totals.creditOut);
    EXPECT_EQ(run.distribution.Hands(), 1);
    const auto& buckets = run.distribution.BucketHands();
    // The start value is a 64-bit zero because accumulate adds in the type it is given; a plain 0
    // would add in int.
    EXPECT_EQ(std::accumulate(buckets.begin(), buckets.end(), int64_t{0}), 1);
}

// A definition may pay back more than it takes (a tuner may want that); the run says so in a line.
TEST(MachineFile, AReturnAboveAHundredPercentIsPlayedWithAWarning) {
    // The fuzzer's two-icon machine, its duplicate key resolved the way JSON readers do (the last wins).
    TempDir dir;
    const auto path = dir.Path() / "rich.json";
    // The stored file is refused for its repeated key, as the table above shows. Parsing and
    // writing it again leaves one of the two, so this copy gets past the reader and can be played.
    std::ofstream(path) << Json::parse(TextOf(FaultPath("sim-rtp-145000pct-two-icons.json"))).dump(1);
    const Cli cli = RunCli("--config " + path.string() + " --hands 2000 --threads 1 --seed 7 --json");
    // The warning does not make the run a failure: the status is still 0.
    EXPECT_EQ(cli.status, 0) << cli.out;
    EXPECT_NE(cli.out.find("reelhouse-sim: warning: " + path.string() + " returns "), std::string::npos)
        << cli.out;
    // The shipped machines are not warned about.
    const Cli shipped = RunCli("--machine all --hands 20000 --threads 2 --seed 7");
    EXPECT_EQ(shipped.out.find("warning"), std::string::npos) << shipped.out;
}

// What a JSON reader lets pass but a machine file must not: each refused with one short line.
TEST(MachineFile, TextThatJsonAcceptsButTheMachineCannotUseIsRefused) {
    const std::string amazon = Dump("amazon");
    // Works on a fresh copy each time and changes the first match only. If the text searched for
    // is not there, replace throws, so a changed dump format cannot quietly turn a case into a
    // valid file.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = amazon;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const std::size_t w = amazon.find("\"weight\"");
    // Takes the first weight from its key up to and including the comma. Written twice in a row it
    // still forms correct JSON, with the key given twice.
    const std::string weight0 = amazon.substr(w, amazon.find(',', w) - w + 1);
    const std::size_t bet = amazon.find("\"highestBet\"");
    const std::string commentLine = std::to_string(
        std::count(amazon.begin(), amazon.begin() + static_cast<std::ptrdiff_t>(bet), '\n') + 2);
    struct Case {
        const char* name;
        std::string text;
        std::string line;
    };
    Json eleven = Json::parse(amazon);
    eleven["icons"].push_back(eleven["icons"][9]);
    // Renumbered to follow the order, so that the count of icons is the only thing wrong with this
    // file.
    eleven["icons"][10]["icon"] = 10;
    Json shortDifficulty = Json::parse(amazon);
    shortDifficulty["bonusGames"]["difficultyPercent"] = {10, 20};
    // The last text is given with its length, 10, because it contains zero bytes and would
    // otherwise end at the first of them. It is split after \x7f since the E that follows is a hex
    // digit and would be read as part of the escape.
    const std::vector<Case> cases = {
        {"duplicate key", replaced(weight0, weight0 + " " + weight0), "icons[0].weight: given twice"},
        {"duplicate top-level key", replaced("\"highestBet\"", "\"gameID\": \"G09\", \"highestBet\""),
         "gameID: given twice"},
        {"more icons than the table draws", eleven.dump(1),
         "icons: found 11 entries, allowed an array of 1..10 icons (the SlotAmaz table draws 10)"},
        {"short difficulty list", shortDifficulty.dump(1),
         "bonusGames.difficultyPercent: found 2 entries, allowed an array of 8 percentages"},
        {"unclosed comment", replaced("\"highestBet\"", "\n/* tuned down\n\"highestBet\""),
         "not JSON: line " + commentLine + ": a comment opens here and never closes (no */)"},
        {"bytes that are not text", replaced("\"highestBet\"", "\"highest\xff\x01\""), "not JSON: line "},
        {"not text at all",
         std::string("\x7f"
                     "ELF\x02\x01\x01\x00\x00\x00",
                     10),
         "not JSON: "},
    };
    TempDir dir;
    const auto path = dir.Path() / "file.json";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one path, so the file is emptied each time, and binary mode writes the
        // odd bytes unchanged.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.text;
        const Cli cli = RunCli("--config " + path.string() + " --hands 100 --threads 1");
        EXPECT_EQ(cli.status, 2) << cli.out;
        EXPECT_EQ(cli.out.rfind("reelhouse-sim: " + path.string() + ": " + c.line, 0), 0u) << cli.out;
        EXPECT_EQ(std::count(cli.out.begin(), cli.out.end(), '\n'), 1) << cli.out;
        EXPECT_LT(cli.out.size(), 400u) << cli.out;
        // Only line breaks and printable ASCII, from the space to the tilde, may come out, even
        // when the file holds bytes such as 0xff or 0x01.
        EXPECT_TRUE(std::all_of(cli.out.begin(), cli.out.end(), [](char ch) {
            return ch == '\n' || (ch >= 0x20 && ch < 0x7f);
        })) << cli.out;
    }
    // Paths that are not a readable file say what they are.
    const Cli folder = RunCli("--config " + dir.Path().string());
    EXPECT_EQ(folder.status, 2);
    // Compared as a whole, unlike the cases above, so nothing may precede or follow the message.
    EXPECT_EQ(folder.out, "reelhouse-sim: " + dir.Path().string() + ": is a folder, not a machine file\n");
    const Cli missing = RunCli("--config " + (dir.Path() / "none.json").string());
    EXPECT_EQ(missing.out, "reelhouse-sim: " + (dir.Path() / "none.json").string() +
                               ": cannot be read: No such file or directory\n");
    const Cli device = RunCli("--config /dev/null");
    EXPECT_EQ(device.out, "reelhouse-sim: /dev/null: is not a regular file\n");
}
