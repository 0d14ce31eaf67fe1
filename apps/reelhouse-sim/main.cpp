// reelhouse-sim: plays millions of hands of a machine, as its table's hidden simulator does, on every
// core, and reports the return.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <random>
#include <thread>

#include "SimOutput.h"
#include "SimRunner.h"

namespace {

std::atomic<bool> g_stop{false};

extern "C" void OnInterrupt(int) {
    g_stop.store(true);
}

// Prints the report text as the table builds it: appended pieces as they come; for the Turf format,
// whose text is its list of short lines followed by a detail block, the lines as they come and the
// block at the end. What stdout holds at the end is the table's text exactly.
class ReportPrinter {
  public:
    void operator()(const SimReport& report) {
        const std::string& text = report.Output();
        if (report.GetKind() != SimReport::Kind::TURF) {
            Write(text, printed_);
            printed_ = text.size();
            return;
        }
        const std::string& list = report.SimList();
        if (list.empty()) {
            header_ = text;  // nothing reported yet: the header (and the end line) stand alone
            return;
        }
        Write(list, printed_);
        printed_ = list.size();
        tail_ = text.substr(list.size());
    }
    // Whatever the last report left unprinted.
    void Finish() {
        if (printed_ == 0) {
            std::fputs(header_.c_str(), stdout);
        } else {
            std::fputs(tail_.c_str(), stdout);
        }
        std::fputs("\n", stdout);
        std::fflush(stdout);
    }

  private:
    static void Write(const std::string& text, std::size_t from) {
        if (from < text.size()) std::fputs(text.c_str() + from, stdout);
        std::fflush(stdout);
    }
    std::size_t printed_ = 0;
    std::string header_;
    std::string tail_;
};

void ShowProgress(double fraction, double rate, double left) {
    constexpr int kWidth = 30;
    const int filled = static_cast<int>(fraction * kWidth);
    std::string bar(static_cast<std::size_t>(filled), '#');
    bar.resize(kWidth, '.');
    std::fprintf(stderr, "\r[%s] %5.1f%%  %6.2f M hands/s  %5.0f s left ", bar.c_str(), 100 * fraction,
                 rate / 1e6, left);
    std::fflush(stderr);
}

// Runs on worker threads while this thread draws the progress bar (on a terminal, after a second).
SimOutcome RunWithProgress(const SimOptions& options) {
    std::atomic<int64_t> progress{0};
    SimOutcome outcome;
    std::thread runner([&] { outcome = SimRunner::Run(options, g_stop, &progress); });
    const bool terminal = ::isatty(STDERR_FILENO) != 0;
    const auto started = std::chrono::steady_clock::now();
    bool shown = false;
    std::atomic<bool> done{false};
    std::thread watcher([&] {
        while (!done.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const double elapsed =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            if (!terminal || elapsed < 1.0 || done.load()) continue;
            const double played = static_cast<double>(progress.load());
            const double rate = played / elapsed;
            const double fraction = std::min(1.0, played / static_cast<double>(options.hands));
            ShowProgress(fraction, rate,
                         rate > 0 ? (static_cast<double>(options.hands) - played) / rate : 0.0);
            shown = true;
        }
    });
    runner.join();
    done.store(true);
    watcher.join();
    if (shown) std::fprintf(stderr, "\r%80s\r", "");
    return outcome;
}

struct Arguments {
    std::string machine = "all";
    int64_t hands = 0;
    int bet = 0;
    uint64_t seed = 0;
    bool seedGiven = false;
    int threads = 0;
    bool report = false;
    bool json = false;
};

int Fail(const std::string& message) {
    std::fprintf(stderr, "reelhouse-sim: %s\nRun 'reelhouse-sim --help' for usage.\n", message.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args;
    CLI::App app{
        "reelhouse-sim: the return simulator of the Reelhouse slot machines.\n"
        "Plays hands as the tables' hidden simulator does (debug credit below 2000, fixed bonus picks)\n"
        "and reports the return. Thread t draws from seed + t, so a run is repeated exactly by giving\n"
        "the same --seed and --threads."};
    app.add_option("--machine", args.machine, "classic, amazon, halloween, turf (or G01..G04), or all")
        ->capture_default_str();
    app.add_option("--hands", args.hands, "hands to play (default: the machine's table target)")
        ->check(CLI::PositiveNumber);
    app.add_option("--bet", args.bet, "bet per line, 1..10 (default: the table's simulator bet)")
        ->check(CLI::Range(1, 255));
    app.add_option("--seed", args.seed, "seed of the first thread's generator (default: from the system)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--threads", args.threads, "worker threads, 1..1024 (default: all cores)")
        ->check(CLI::Range(1, 1024));
    app.add_flag("--report", args.report, "print the table's own report text");
    app.add_flag("--json", args.json, "print one JSON object per machine");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& error) {
        return Fail(error.what());
    }
    args.seedGiven = app.count("--seed") > 0;

    std::vector<const MachineSpec*> machines;
    if (args.machine == "all") {
        for (const MachineSpec& machineSpec : MachineCatalog::All())
            machines.push_back(&machineSpec);
    } else if (const MachineSpec* machineSpec = MachineCatalog::Find(args.machine)) {
        machines.push_back(machineSpec);
    } else {
        return Fail("unknown machine '" + args.machine + "' (classic, amazon, halloween, turf, all)");
    }
    if (args.bet > 10) return Fail("--bet must be between 1 and 10 (the machines' highest bet)");
    if (!args.seedGiven) {
        std::random_device device;
        args.seed = (static_cast<uint64_t>(device()) << 32) ^ device();
    }
    const int threads =
        args.threads > 0 ? args.threads : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

    std::signal(SIGINT, OnInterrupt);
    for (const MachineSpec* machineSpec : machines) {
        SimOptions options;
        options.machineSpec = machineSpec;
        options.hands = args.hands > 0 ? args.hands : machineSpec->handTarget;
        options.bet = static_cast<uint16_t>(args.bet);
        options.seed = args.seed;
        options.threads = static_cast<int>(std::min<int64_t>(threads, options.hands));
        ReportPrinter printer;
        if (args.report && options.threads == 1) options.onReport = std::ref(printer);
        if (args.report)
            std::fprintf(stderr, "%s: seed %llu\n", std::string(machineSpec->key).c_str(),
                         static_cast<unsigned long long>(options.seed));

        const SimOutcome outcome = RunWithProgress(options);
        if (args.report) {
            if (options.threads == 1) {
                printer.Finish();
            } else {
                SimReport report(machineSpec->reportKind, outcome.useSena);
                report.Begin(options.hands, outcome.bet, outcome.lines);
                report.SimPrintLine(outcome.totals);
                report.End(outcome.stopped);
                std::cout << report.Output() << "\n";
            }
        }
        if (args.json) std::cout << SimOutput::Json(options, outcome) << "\n";
        if (!args.report && !args.json) std::cout << SimOutput::Summary(options, outcome) << std::flush;
        if (outcome.stopped) break;
    }
    return 0;
}
