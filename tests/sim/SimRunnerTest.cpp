/*
 * Checks the simulator at two levels. The first tests build a `SimOptions`, call `SimRunner::Run`
 * in this process and compare the counters, cells and batches of the returned outcome, mostly
 * between runs that must agree. The `Cli` tests start the built program through a shell and read
 * its exit status and output: 2 for a bad argument, 1 for a run that fails, 128 plus the signal
 * for a stopped one. Seeds are fixed for the in-process runs, so a comparison of figures gives the
 * same answer each time.
 */
#include "SimRunner.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "ReelhouseVersion.h"
#include "SimCli.h"
#include "support/MachinePrint.h"
#include "support/TempDir.h"

namespace {

// `hands` is the size of the whole run, which `SimRunner` divides among the threads, and `seed` is
// the first thread's. Fields not set here, such as `bet`, keep their defaults.
SimOptions Options(const char* machine, int64_t hands, int threads, uint64_t seed) {
    SimOptions options;
    options.machineSpec = MachineCatalog::Find(machine);
    options.hands = hands;
    options.threads = threads;
    options.seed = seed;
    return options;
}

// Compares exactly, since the totals of equal runs may not differ by a single credit. `EXPECT_EQ`
// goes on after a mismatch, so one failure lists each counter that is off. A counter added to
// `SimTotals` has to be added here by hand.
void ExpectSameTotals(const SimTotals& a, const SimTotals& b) {
    EXPECT_EQ(a.hands, b.hands);
    EXPECT_EQ(a.creditIn, b.creditIn);
    EXPECT_EQ(a.creditOut, b.creditOut);
    EXPECT_EQ(a.handsWithPrize, b.handsWithPrize);
    EXPECT_EQ(a.bonusCount, b.bonusCount);
    EXPECT_EQ(a.creditOutBonus, b.creditOutBonus);
    EXPECT_EQ(a.jackpotCount, b.jackpotCount);
    EXPECT_EQ(a.creditOutJackpot, b.creditOutJackpot);
    EXPECT_EQ(a.senaCount, b.senaCount);
    EXPECT_EQ(a.creditOutSena, b.creditOutSena);
}

// A stop flag that stays down; being const, it can be shared by the tests without one of them
// ending another's run.
const std::atomic<bool> kGo{false};

}  // namespace

TEST(SimRunner, SameSeedSameNumbersOtherSeedOtherNumbers) {
    const SimOutcome a = SimRunner::Run(Options("amazon", 40000, 2, 9), kGo, nullptr);
    const SimOutcome b = SimRunner::Run(Options("amazon", 40000, 2, 9), kGo, nullptr);
    // Thread t draws from seed + t, so seed 9 with two threads uses streams 9 and 10, and seed 10
    // uses 10 and 11. The runs share a stream, and only the other half of the hands makes their
    // totals differ.
    const SimOutcome c = SimRunner::Run(Options("amazon", 40000, 2, 10), kGo, nullptr);
    ExpectSameTotals(a.totals, b.totals);
    EXPECT_EQ(a.debugCredit, b.debugCredit);
    EXPECT_DOUBLE_EQ(a.Volatility(), b.Volatility());
    EXPECT_NE(a.totals.creditOut, c.totals.creditOut);
    EXPECT_EQ(a.totals.hands, 40000);
    EXPECT_EQ(a.lines, 25);
    EXPECT_TRUE(a.useSena);
}

// Thread t plays its share of the hands from seed + t: the merged run is the sum of those runs.
TEST(SimRunner, ThreadsAddUpToTheirSingleRuns) {
    // One more than a multiple of three, so the shares are unequal: 10001, 10000 and 10000.
    const int64_t hands = 30001;
    const SimOutcome merged = SimRunner::Run(Options("halloween", hands, 3, 100), kGo, nullptr);
    SimTotals sum;
    uint64_t debug = 0;
    for (int t = 0; t < 3; ++t) {
        // A run of one thread draws from its own seed, so seed 100 + t replays exactly what thread
        // t of the merged run played, provided it also gets that thread's share of the hands.
        const SimOutcome single = SimRunner::Run(
            Options("halloween", SimRunner::ShareOf(hands, 3, t), 1, 100 + static_cast<uint64_t>(t)), kGo,
            nullptr);
        sum.Add(single.totals);
        debug += single.debugCredit;
    }
    ExpectSameTotals(merged.totals, sum);
    EXPECT_EQ(merged.debugCredit, debug);
    EXPECT_EQ(merged.totals.hands, hands);
    // The remainder goes to the first threads, one hand each: 10 hands over 3 threads are 4 + 3 +
    // 3.
    EXPECT_EQ(SimRunner::ShareOf(10, 3, 0), 4);
    EXPECT_EQ(SimRunner::ShareOf(10, 3, 2), 3);
}

TEST(SimRunner, StatisticsAgreeWithTheCounters) {
    const SimOutcome run = SimRunner::Run(Options("classic", 200000, 4, 1), kGo, nullptr);
    const SimCell all = run.cells.All();
    EXPECT_EQ(all.hands, 200000);
    // Every credit paid belongs to a hand: the mean return per hand is the RTP (one price per hand).
    EXPECT_NEAR(static_cast<double>(all.paid) / (static_cast<double>(all.hands) * run.Price()), run.Rtp(),
                1e-9);
    // The tables' hands add up to the run's, and so do the base game's and the features' returns.
    int64_t tableHands = 0;
    for (std::size_t t = 0; t < SimCells::TABLES; ++t)
        tableHands += run.cells.Table(t).hands;
    EXPECT_EQ(tableHands, 200000);
    // Base game and features are two separate sums of floating-point shares, hence the tolerance
    // instead of equality.
    const SimOutcome::Part part = run.PartOf(all);
    EXPECT_NEAR(part.lineRtp + part.featureRtp, run.Rtp(), 1e-9);
    // Loose bounds that catch a statistic left at zero or wildly off. Seed and thread count are
    // fixed, so they cannot fail by chance.
    EXPECT_GT(run.Volatility(), 1.0);
    EXPECT_GT(run.RtpCi95(), 0.0);
    EXPECT_LT(run.RtpCi95(), 0.2);
    EXPECT_GT(run.RtpCi95BatchMeans(), 0.0);
}

// The interval's batches are cut by a hand's index in the whole run: the same hands per batch with
// any thread count, and the threads' cells add up to the run's.
TEST(SimRunner, IntervalBatchesDoNotDependOnTheThreadCount) {
    // A prime, so seven threads cannot share it evenly: four play 1430 hands and three play 1429.
    // Batch limits therefore fall inside the threads' shares.
    const int64_t hands = 10007;
    const SimOutcome one = SimRunner::Run(Options("turf", hands, 1, 5), kGo, nullptr);
    const SimOutcome seven = SimRunner::Run(Options("turf", hands, 7, 5), kGo, nullptr);
    SimCells sum;
    // `seven.batches` holds one result per thread; the `BATCHES` counted below are the slices of
    // the run used for the interval.
    for (const SimBatch& b : seven.batches)
        sum.Add(b.cells);
    for (std::size_t b = 0; b < SimCells::BATCHES; ++b) {
        // Batch b runs between two rounded-down cuts, and the + 1 on both cancels out. With 4
        // batches the cuts would be 0, 2501, 5003, 7505 and 10007, giving sizes 2501, 2502, 2502
        // and 2502. The casts come before the subtraction to keep it signed.
        const int64_t expected = static_cast<int64_t>((b + 1) * hands / SimCells::BATCHES + 1) -
                                 static_cast<int64_t>(b * hands / SimCells::BATCHES + 1);
        // Where a cut falls may shift a batch by one hand, but the two thread counts must agree
        // exactly, as the next check demands.
        EXPECT_NEAR(static_cast<double>(one.cells.Batch(b).hands), static_cast<double>(expected), 1) << b;
        EXPECT_EQ(one.cells.Batch(b).hands, seven.cells.Batch(b).hands) << b;
        EXPECT_EQ(sum.Batch(b).paid, seven.cells.Batch(b).paid) << b;
    }
    EXPECT_EQ(seven.BatchRtps().size(), SimCells::BATCHES);
    EXPECT_GT(seven.RtpCi95BatchMeans(), 0.0);
    EXPECT_NEAR(BatchMean::T975(31), 2.040, 1e-9);
    // Worked by hand: 1 and 3 have mean 2 and sample deviation √2, so the standard error is √2 /
    // √2 = 1, and the half width is the 97.5% t value for one degree of freedom, 12.706.
    EXPECT_NEAR(BatchMean::Of({1.0, 3.0}).halfWidth, 12.706, 1e-9);
}

TEST(SimRunner, SingleThreadReportsEveryHundredThousandHands) {
    SimOptions options = Options("classic", 200000, 1, 4);
    std::vector<std::string> reports;
    options.onReport = [&](const SimReport& report) { reports.push_back(report.Output()); };
    const SimOutcome run = SimRunner::Run(options, kGo, nullptr);
    ASSERT_EQ(reports.size(), 4u);  // header, two reports, end
    EXPECT_EQ(reports[0], "SIMULATOR. Wait 200000 hands on bet 10");
    // The last report comes at hand 200000, the end of the run, so its line can be rebuilt from
    // the final totals. Only the ending is compared because the report carries earlier text before
    // it.
    SimReport expected(SimReport::Kind::CLASSIC, false);
    expected.SimPrintLine(run.totals);
    EXPECT_TRUE(reports[2].ends_with(expected.Output()));
    EXPECT_EQ(reports[3], reports[2] + "\nEND.");
}

// A thread with no hands of its own (more threads than hands) adds nothing, and no cell outside the
// batches.
TEST(SimRunner, MoreThreadsThanHandsPlayEveryHandOnce) {
    // Two hands over three threads are shares of 1, 1 and 0.
    const SimOutcome run = SimRunner::Run(Options("classic", 2, 3, 1), kGo, nullptr);
    EXPECT_EQ(run.totals.hands, 2);
    EXPECT_EQ(run.cells.All().hands, 2);
    EXPECT_EQ(run.cells.All().paid, run.totals.creditOut);
    EXPECT_EQ(run.distribution.Hands(), 2);
}

TEST(SimRunner, StopRequestEndsTheRunEarly) {
    // Raised before the run starts. The bound below leaves room for hands played before a thread
    // looks at the flag, yet is a tiny part of the ten million asked for.
    const std::atomic<bool> stop{true};
    const SimOutcome run = SimRunner::Run(Options("turf", 10000000, 2, 1), stop, nullptr);
    EXPECT_TRUE(run.stopped);
    EXPECT_LT(run.totals.hands, 20000);
}

TEST(SimRunner, BetOptionSetsEveryLineBetOfTheClassicMachine) {
    SimOptions options = Options("classic", 1000, 1, 1);
    options.bet = 3;
    const SimOutcome run = SimRunner::Run(options, kGo, nullptr);
    EXPECT_EQ(run.bet, 3);
    // 15 credits a hand are five line bets of 3.
    EXPECT_EQ(run.totals.creditIn, 1000 * 15);
}

namespace {

// An argument and what its line must name.
struct CliError {
    const char* args;
    // Searched for anywhere in the line, so a case may give just the option and value or the
    // allowed range too.
    const char* names;
};

class CliErrors : public ::testing::TestWithParam<CliError> {};

}  // namespace

TEST_P(CliErrors, OneLineNamingOptionValueAndRangeWithExitCodeTwo) {
    const Cli cli = RunCli(GetParam().args);
    EXPECT_EQ(cli.status, 2) << cli.out;
    // `rfind` with position 0 can match only at the start, so this is a test for the prefix.
    EXPECT_EQ(cli.out.rfind("reelhouse-sim: ", 0), 0u) << cli.out;
    EXPECT_EQ(std::count(cli.out.begin(), cli.out.end(), '\n'), 1) << cli.out;
    EXPECT_NE(cli.out.find(GetParam().names), std::string::npos) << cli.out;
    EXPECT_LT(cli.out.size(), 200u) << cli.out;  // no 300-digit bounds
}

// Most values sit just outside a limit or have the wrong form. 18446744073709551616 is 2^64, one
// more than 64 bits hold, and must be refused, not wrapped to 0. 2.5 is refused as a fraction of a
// hand, while the next test accepts 2.5e3.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CliErrors,
    ::testing::Values(CliError{"--machine nope", "--machine 'nope': allowed classic"},
                      CliError{"--hands abc",
                               "--hands 'abc': allowed a whole number of hands 1..1000000000000000"},
                      CliError{"--hands 0", "--hands '0'"}, CliError{"--hands -5", "--hands '-5'"},
                      CliError{"--hands 2.5", "--hands '2.5'"}, CliError{"--hands 1e16", "--hands '1e16'"},
                      CliError{"--hands 18446744073709551616", "--hands '18446744073709551616'"},
                      CliError{"--threads 1025", "--threads '1025': allowed a whole number 1..1024"},
                      CliError{"--threads 0", "--threads '0'"},
                      CliError{"--bet 11", "--bet '11': allowed a whole number 1..10"},
                      CliError{"--bet abc", "--bet 'abc': allowed a whole number 1..10"},
                      CliError{"--seed -1", "--seed '-1': allowed a whole number 0..18446744073709551615"},
                      CliError{"--seed abc", "--seed 'abc'"},
                      CliError{"--seed 18446744073709551616", "--seed '18446744073709551616'"},
                      CliError{"--plot x.pdf --machine classic", "--plot 'x.pdf'"},
                      CliError{"--dump-config x.json", "--dump-config writes one machine"},
                      CliError{"--frobnicate", "--frobnicate"}));

TEST(Cli, HandsInScientificFormAndTheLargestSeed) {
    // The seed is 2^64 - 1, which a double would round to 2^64. The output is searched as text so
    // that each digit counts.
    const Cli cli = RunCli("--machine classic --hands 2.5e3 --threads 1 --seed 18446744073709551615 --json");
    EXPECT_EQ(cli.status, 0) << cli.out;
    EXPECT_NE(cli.out.find("\"seed\":18446744073709551615,\"threads\":1,\"hands\":2500,"), std::string::npos)
        << cli.out;
}

TEST(Cli, PlotThatCannotBeWrittenFailsBeforePlaying) {
    const Cli cli = RunCli("--machine classic --hands 1e9 --threads 1 --plot /nonexistent-folder/report.png");
    EXPECT_EQ(cli.status, 1) << cli.out;
    // The whole output is compared, so anything printed ahead of the message would fail too.
    EXPECT_EQ(
        cli.out,
        "reelhouse-sim: /nonexistent-folder/report.png: cannot be written: No such file or directory\n");
}

// Ctrl-C and SIGTERM stop the run: the totals so far, marked stopped, and the shell's status for the
// signal (128 + its number).
TEST(Cli, TerminationPrintsTheTotalsSoFarAndExitsWithTheSignalsStatus) {
    for (const auto& [signal, status] : {std::pair{"TERM", 143}, std::pair{"INT", 130}}) {
        // The pause lets the program start and install its handlers, and `wait $pid` hands on its
        // status. A shell without job control starts background commands with SIGINT ignored, so
        // the INT case also needs a handler set over an ignored signal.
        const Cli cli =
            RunCommand(std::string(REELHOUSE_SIM_BINARY) +
                       " --machine turf --hands 1e12 --threads 2 --seed 1 --json 2>&1 & pid=$!; sleep 1; "
                       "kill -" +
                       signal + " $pid; wait $pid");
        EXPECT_EQ(cli.status, status) << signal << cli.out;
        EXPECT_NE(cli.out.find("\"stopped\":true"), std::string::npos) << cli.out;
    }
}

// Standard output carries JSON only (one object per line, the report beside it on standard error),
// with keys a program can use, and the version and the definition's hash.
TEST(Cli, JsonLinesStayJsonBesideTheReport) {
    const Cli cli =
        RunCommand(std::string(REELHOUSE_SIM_BINARY) +
                   " --machine all --hands 2000 --threads 2 --seed 3 --json --report 2>/dev/null");
    EXPECT_EQ(cli.status, 0) << cli.out;
    std::size_t objects = 0;
    for (std::size_t at = 0; at < cli.out.size();) {
        const std::size_t end = cli.out.find('\n', at);
        // `parse` throws on a line that is not JSON, so report text straying onto standard output
        // fails the test.
        const auto json = nlohmann::json::parse(cli.out.substr(at, end - at));
        for (const auto& [key, value] : json["returnBySource"].items())
            EXPECT_EQ(key.find(' '), std::string::npos) << key;
        EXPECT_EQ(json["version"], std::string(kReelhouseVersion));
        EXPECT_EQ(json["definition"].get<std::string>().size(), 16u);
        ++objects;
        at = end + 1;
    }
    EXPECT_EQ(objects, 4u);
    // The par sheet: text and one JSON object per machine, nothing played.
    const Cli exact = RunCli("--machine classic --exact");
    EXPECT_EQ(exact.status, 0) << exact.out;
    EXPECT_NE(exact.out.find("return          103.1966%"), std::string::npos) << exact.out;
    EXPECT_NE(exact.out.find("icon 1, 5 from the left"), std::string::npos) << exact.out;
    const Cli exactJson = RunCommand(std::string(REELHOUSE_SIM_BINARY) + " --machine turf --exact --json");
    const auto sheet = nlohmann::json::parse(exactJson.out);
    EXPECT_EQ(sheet["gameID"], "G04");
    EXPECT_EQ(sheet["returnRange95"].size(), 4u);
    EXPECT_GT(sheet["combinations"].size(), 10u);
    const Cli version = RunCli("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "reelhouse-sim " + std::string(kReelhouseVersion) + "\n");
}

TEST(Cli, WriteErrorOnStandardOutputExitsOne) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    // The order of redirections matters: standard error first takes over the captured output, then
    // standard output alone moves to the device whose writes fail as if the disk were full.
    const Cli cli = RunCommand(std::string(REELHOUSE_SIM_BINARY) +
                               " --machine classic --hands 1000 --threads 1 --seed 1 2>&1 >/dev/full");
    EXPECT_EQ(cli.status, 1) << cli.out;
    EXPECT_NE(cli.out.find("cannot write to standard output"), std::string::npos) << cli.out;
}

TEST(Cli, HelpAndJsonRun) {
    const Cli help = RunCli("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--threads"), std::string::npos);
    const Cli json = RunCli("--machine G01 --hands 1000 --threads 2 --seed 3 --json");
    EXPECT_EQ(json.status, 0);
    EXPECT_EQ(json.out.find("{\"machine\":\"classic\",\"gameID\":\"G01\","), 0u) << json.out;
    EXPECT_NE(json.out.find("\"seed\":3,\"threads\":2,\"hands\":1000"), std::string::npos) << json.out;
    // Timings differ between runs, so the text before `elapsedSeconds` comes from the second run
    // and the rest from the first. What is really compared is that the game ID and the name choose
    // the same machine and play the same hands.
    EXPECT_EQ(json.out, RunCli("--machine classic --hands 1000 --threads 2 --seed 3 --json")
                                .out.substr(0, json.out.find("\"elapsedSeconds\"")) +
                            json.out.substr(json.out.find("\"elapsedSeconds\"")));
}

// Output cut short by a closed pipe (`| head`) ends the run with one message and status 1.
TEST(Cli, AClosedPipeGivesOneMessageAndExitOne) {
    TempDir dir;
    const std::string err = (dir.Path() / "err").string();
    // `PIPESTATUS[0]` is the simulator's own status, where `$?` would be that of `head`; it needs
    // bash. A program killed by SIGPIPE would show 141 here, not 1. Messages go to a file because
    // the pipe is cut.
    const Cli cli = RunCommand("bash -c '" + std::string(REELHOUSE_SIM_BINARY) +
                               " --machine turf --report --hands 1e9 --threads 1 --seed 1 2>" + err +
                               " | head -c 10 >/dev/null; echo ${PIPESTATUS[0]}'");
    EXPECT_EQ(cli.out, "1\n");
    const Cli said = RunCommand("cat " + err);
    EXPECT_EQ(said.out, "turf: seed 1\nreelhouse-sim: cannot write to standard output: Broken pipe\n");
}

// A thread the system will not start (a low process limit) ends the run with a message, status 1.
TEST(Cli, AThreadTheSystemRefusesIsSaidAndExitsOne) {
    // The limit holds for an ordinary user only: as root the run is made as nobody.
    TempDir dir;
    std::filesystem::permissions(dir.Path(), std::filesystem::perms::all);
    const auto sim = dir.Path() / "reelhouse-sim";
    // The other user may have no access to the build folder, so the program runs from a copy in a
    // folder opened to everyone.
    std::filesystem::copy_file(REELHOUSE_SIM_BINARY, sim);
    const std::string asUser = ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    // The program's first thread already uses up the limit of one, so starting another is refused.
    // The limit is set after the change of user, to count against that user.
    const Cli cli = RunCommand(asUser + "prlimit --nproc=1 " + sim.string() +
                               " --machine classic --hands 1e5 --threads 8 --seed 1 2>&1");
    EXPECT_EQ(cli.status, 1) << cli.out;
    EXPECT_NE(cli.out.find("reelhouse-sim: classic: cannot start thread "), std::string::npos) << cli.out;
    EXPECT_NE(cli.out.find("try fewer --threads"), std::string::npos) << cli.out;
}

// Runs writing the same plot at once each leave a whole picture, and nothing else, behind.
TEST(Cli, PlotsWrittenAtOnceLeaveOneWholePicture) {
    TempDir dir;
    const std::string plot = (dir.Path() / "report.png").string();
    std::string runs;
    for (int seed = 1; seed <= 4; ++seed)
        runs += std::string(REELHOUSE_SIM_BINARY) + " --machine classic --hands 20000 --threads 1 --seed " +
                std::to_string(seed) + " --plot " + plot + " >/dev/null & ";
    // `wait` returns once the four background runs have ended, so the folder is not read while one
    // is still writing.
    EXPECT_EQ(RunCommand(runs + "wait").status, 0);
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        files += entry.path().filename() == "report.png" ? 1u : 100u;
    EXPECT_EQ(files, 1u) << "a temporary file was left";
    std::ifstream in(plot, std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Must stop the test here, since the offsets below subtract 8 from the size.
    ASSERT_GT(png.size(), 20u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // A PNG closes with the chunk type IEND and a 4-byte checksum, so the type starts 8 bytes from
    // the end. Finding its first occurrence there too shows that no earlier picture ends inside
    // the file.
    EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND");
    EXPECT_EQ(png.find("IEND"), png.size() - 8) << "two pictures spliced";
}
