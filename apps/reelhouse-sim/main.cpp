// reelhouse-sim: plays millions of hands of a machine, as its table's hidden simulator does, on every
// core, and reports the return.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <system_error>
#include <thread>

#include "ReelhouseVersion.h"
#include "SimCommands.h"
#include "SimExact.h"
#include "SimOutput.h"
#include "SimPlot.h"
#include "SimRunner.h"
#include "SimState.h"
#include "machines/MachineConfigFile.h"
#include "machines/ParSheet.h"
#include "platform/Log.h"

namespace {

// Set by the signal handler and by ReportPrinter, and watched by the run. It is not cleared again,
// so one stop ends the whole program's play.
std::atomic<bool> g_stop{false};
// Stays 0 when a failed stream set g_stop, so RunStatus reports only real signals.
std::atomic<int> g_signal{0};

// Small enough that a checked count converts to int64_t without loss.
constexpr uint64_t kHandsMax = 1000000000000000ull;

// Only stores to atomics, as little else is allowed in a signal handler. The signal goes in first,
// so whoever sees g_stop also finds its number.
extern "C" void OnInterrupt(int signal) {
    g_signal.store(signal);
    g_stop.store(true);
}

// The exit status of a run: 0, or 128 + the signal that stopped it (130 for Ctrl-C, 143 for SIGTERM).
int RunStatus() {
    const int signal = g_signal.load();
    return signal == 0 ? 0 : 128 + signal;
}

// Prints the report text as the table builds it: appended pieces as they come; for the Turf format,
// whose text is its list of short lines followed by a detail block, the lines as they come and the
// block at the end. What the stream holds at the end is the table's text exactly (standard output, or
// standard error beside --json, so that standard output stays JSON).
class ReportPrinter {
  public:
    explicit ReportPrinter(FILE* to) : to_(to) {}
    void operator()(const SimReport& report) {
        const std::string& text = report.Output();
        // These texts only grow, so the part after printed_ is what is new.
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
        // The list is the start of the whole text and grows at its end, so its new lines can be
        // printed at once.
        Write(list, printed_);
        printed_ = list.size();
        // Replaced at each report and printed only by Finish, because the next lines of the list
        // belong before this block.
        tail_ = text.substr(list.size());
    }
    // Whatever the last report left unprinted.
    void Finish() {
        // Nothing printed yet: only the header, if there is one, is due. Otherwise the last detail
        // block is; for kinds other than TURF it is empty and just the line end follows.
        if (printed_ == 0) {
            std::fputs(header_.c_str(), to_);
        } else {
            std::fputs(tail_.c_str(), to_);
        }
        std::fputs("\n", to_);
        std::fflush(to_);
    }

  private:
    void Write(const std::string& text, std::size_t from) {
        // Text that has not grown is skipped, which also keeps the pointer inside the string.
        if (from < text.size()) std::fputs(text.c_str() + from, to_);
        // Nobody reads any more (a closed pipe, a full disk): no use playing on.
        if (std::fflush(to_) != 0 || std::ferror(to_)) g_stop.store(true);
    }
    // Borrowed: the printer flushes the stream but does not close it.
    FILE* to_;
    // Characters already written, counted in the list for TURF and in the whole text otherwise.
    std::size_t printed_ = 0;
    std::string header_;
    std::string tail_;
};

// Expects a fraction of 0..1, since a higher one would overrun the bar: 0.5 gives 15 '#' and 15
// '.'. The leading carriage return draws each bar over the one before.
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
    // Lives in this frame while the run writes to it, which holds because the runner is joined
    // before the function returns.
    std::atomic<int64_t> progress{0};
    SimOutcome outcome;
    std::thread runner;
    try {
        // The outcome is written on the runner thread and read here only after its join, so it
        // needs no lock.
        runner = std::thread([&] { outcome = SimRunner::Run(options, g_stop, &progress); });
    } catch (const std::system_error&) {
        return SimRunner::Run(options, g_stop, &progress);  // no thread for a progress bar
    }
    const bool terminal = ::isatty(STDERR_FILENO) != 0;
    const auto started = std::chrono::steady_clock::now();
    bool shown = false;
    std::atomic<bool> done{false};
    // This second thread draws the bar while the calling thread waits in runner.join().
    std::thread watcher;
    auto watch = [&] {
        while (!done.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const double elapsed =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            // done is looked at again after the sleep, so a run that ended meanwhile gets no
            // further bar.
            if (!terminal || elapsed < 1.0 || done.load()) continue;
            const double played = static_cast<double>(progress.load());
            const double rate = played / elapsed;
            // options.hands counts the whole run, so a shard aims at its part: 1000 million hands
            // in 4 shards make 250 million here.
            const double target = static_cast<double>(options.hands) / options.shards;
            // Capped because the progress count is approximate and a shard's real share may differ
            // slightly from the even part.
            const double fraction = std::min(1.0, played / target);
            ShowProgress(fraction, rate, rate > 0 ? (target - played) / rate : 0.0);
            shown = true;
        }
    };
    try {
        // Without a watcher the run goes on, just with no bar.
        watcher = std::thread(watch);
    } catch (const std::system_error&) {
    }
    // The order matters: the run ends, done releases the watcher, and only after the watcher's
    // join is the plain bool shown read without a race.
    runner.join();
    done.store(true);
    if (watcher.joinable()) watcher.join();
    // Blanks the bar with 80 spaces and returns to the start of the line, so later output begins
    // clean.
    if (shown) std::fprintf(stderr, "\r%80s\r", "");
    return outcome;
}

// The numbers stay as text so that ParseWhole can check them and a refusal can quote what was
// typed; main asks app.count whether they were given.
struct Arguments {
    std::string machine = "all";
    std::string hands, bet, seed, threads;
    std::string config, dumpConfig, compare, plot;
    std::string shard, state;
    bool report = false;
    bool json = false;
    bool exact = false;
    bool version = false;
};

// A command line CLI11 could not read: one line, the usage hint, status 2.
int Fail(const std::string& message) {
    std::fprintf(stderr, "reelhouse-sim: %s (see reelhouse-sim --help)\n", Log::Escape(message).c_str());
    return 2;
}

// One line on stderr and exit status 2: the run is refused, nothing was played.
int Refuse(const std::string& message) {
    std::fprintf(stderr, "reelhouse-sim: %s\n", Log::Escape(message).c_str());
    return 2;
}

// A whole number written in digits, or (when `scientific`) as a form like 5e8 or 2.5e6; nullopt when
// it is not one or does not fit 64 bits.
std::optional<uint64_t> ParseWhole(const std::string& text, bool scientific) {
    if (text.empty() || text.size() > 40) return std::nullopt;
    std::size_t i = 0;
    std::string digits;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
        digits += text[i++];
    std::string fraction;
    // Without `scientific` a point or an exponent is left unread, and the length check below
    // refuses the text.
    if (scientific && i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
            fraction += text[i++];
    }
    int exponent = 0;
    if (scientific && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const std::size_t from = i;
        // Takes at most three digits; a fourth stays unread and is refused below. A sign is no
        // digit, so "5e+8" is refused as well.
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && i - from < 3)
            exponent = exponent * 10 + (text[i++] - '0');
        if (i == from) return std::nullopt;
    } else if (!fraction.empty()) {
        return std::nullopt;  // 2.5 hands
    }
    if (i != text.size() || digits.empty()) return std::nullopt;
    // Shift the fraction's digits into the whole part; what is left must be zeros.
    std::string whole = digits;
    // For 2.5e6 the whole part starts as "2", takes the "5" first and then five zeros: 2500000.
    for (int e = 0; e < exponent; ++e) {
        if (static_cast<std::size_t>(e) < fraction.size()) {
            whole += fraction[static_cast<std::size_t>(e)];
        } else {
            whole += '0';
        }
        // Stops exponents such as 5e999 from building a long string; more than 30 digits are
        // refused outright.
        if (whole.size() > 30) return std::nullopt;
    }
    // Fraction digits the exponent did not reach must be zeros: 2.50e1 is 25, while 2.55e1 is
    // refused.
    for (std::size_t f = static_cast<std::size_t>(exponent); f < fraction.size(); ++f) {
        if (fraction[f] != '0') return std::nullopt;
    }
    uint64_t value = 0;
    for (char c : whole) {
        const auto digit = static_cast<uint64_t>(c - '0');
        // Tested before multiplying, as unsigned overflow would wrap silently. With
        // 1844674407370955161 read so far, a next digit 5 just fits and a 6 does not.
        if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

std::optional<std::string> ReadText(const std::string& path, std::string& error) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    // Asked first, because on some systems a folder can be opened as a file and fails only when
    // read.
    if (std::filesystem::is_directory(status)) {
        error = path + ": is a folder, not a machine file";
        return std::nullopt;
    }
    // Refuses things such as pipes, where reading could wait without end. If the status could not
    // be had, as for a missing file, the open below gives the system's reason.
    if (!ec && !std::filesystem::is_regular_file(status)) {
        error = path + ": is not a regular file";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read: " + std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // An error halfway would otherwise pass for a shorter file.
    if (in.bad()) {
        error = path + ": cannot be read: " + std::strerror(errno);
        return std::nullopt;
    }
    return text.str();
}

// One machine to play: its class and, from a file, its numbers.
struct MachineChoice {
    const MachineSpec* machineSpec = nullptr;
    std::shared_ptr<const SlotConfig> config;
    std::string name;
    // Just a starting value: LoadChoice sets it from the file, and main sets it from the class for
    // built-in machines.
    uint8_t betMax = 10;
};

// Reads and checks a machine file; an empty error means `choice` is set.
std::string LoadChoice(const std::string& path, MachineChoice& choice) {
    std::string error;
    const auto text = ReadText(path, error);
    if (!text) return error;
    MachineConfigFile::Loaded loaded = MachineConfigFile::Read(*text);
    if (!loaded.Ok()) return path + ": " + loaded.error;
    choice.machineSpec = loaded.machineSpec;
    // Copied before the next line moves the config away.
    choice.betMax = loaded.config.betMax;
    choice.config = std::make_shared<const SlotConfig>(std::move(loaded.config));
    choice.name = path;
    return "";
}

// Standard output failed (a full disk, a closed pipe): say so and end with status 1.
bool OutputFailed() {
    // Both cout and stdio write to standard output here, so each is flushed and checked; output
    // still in a buffer has not yet failed.
    std::cout.flush();
    if (!std::cout.fail() && std::fflush(stdout) == 0 && !std::ferror(stdout)) return false;
    const int code = errno;
    std::fprintf(stderr, "reelhouse-sim: cannot write to standard output: %s\n",
                 code != 0 ? std::strerror(code) : "write error");
    return true;
}

bool WriteFile(const std::string& path, const std::string& text, std::string& error) {
    if (path == "-") {
        // Errors on standard output are not looked at here: the caller finds them with
        // OutputFailed.
        std::cout << text;
        return true;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // Each step runs only while the stream is good, so errno is not disturbed by further writes
    // after a failure.
    if (out) out << text;
    if (out) out.flush();
    if (!out) {
        error = path + ": cannot be written: " + std::strerror(errno);
        return false;
    }
    return true;
}

// A machine that could not go on (or a thread the system would not start): one line, status 1. A
// return clearly above 100 % is allowed (a tuner may want it) but said: 0 then.
int Failed(const SimOptions& options, const SimOutcome& outcome) {
    const std::string name = Log::Escape(options.name);
    if (!outcome.failure.empty()) {
        std::fprintf(stderr, "reelhouse-sim: %s: %s\n", name.c_str(), outcome.failure.c_str());
        return 1;
    }
    // The whole interval must lie above 100 %: a return of 1.02 +/- 0.01 warns, 1.02 +/- 0.03 does
    // not.
    if (outcome.Rtp() - outcome.RtpCi95() > 1.0) {
        std::fprintf(stderr,
                     "reelhouse-sim: warning: %s returns %.2f %% of what it takes (more than it takes)\n",
                     name.c_str(), 100 * outcome.Rtp());
    }
    return 0;
}

}  // namespace

// Runs in stages: parse, subcommands, checks of the options, then the modes that play nothing
// (--dump-config, --exact), then play and output for each machine in turn. The checks come ahead
// of the play so that a bad value or an unwritable file does not cost a long run. Status 2 is a
// refusal, 1 a failure, and a signal gives RunStatus.
int main(int argc, char** argv) {
    Arguments args;
    CLI::App app{
        "reelhouse-sim: the return simulator of the Reelhouse slot machines.\n"
        "Plays hands as the tables' hidden simulator does (debug credit below 2000, fixed bonus picks)\n"
        "and reports the return and how the hands paid. Thread t draws from seed + t, so a run is\n"
        "repeated exactly by giving the same --seed and --threads."};
    app.add_option("--machine", args.machine, "classic, amazon, halloween, turf (or G01..G04), or all")
        ->capture_default_str();
    app.add_option("--config", args.config, "play the machine defined in this JSON file (see --dump-config)");
    app.add_option("--dump-config", args.dumpConfig,
                   "write the machine's definition as JSON to this file ('-': standard output) and stop");
    app.add_option("--compare", args.compare,
                   "also play the machine of this JSON file on the same seeds and print the differences");
    app.add_option("--plot", args.plot, "draw a one-page report of the run into this .png or .svg file");
    app.add_option("--hands", args.hands, "hands to play, 1..1e15 (default: the machine's table target)");
    app.add_option("--bet", args.bet, "bet per line, 1..the machine's highest bet (default: the table's)");
    app.add_option("--seed", args.seed,
                   "seed of the first thread, 0..18446744073709551615 (default: random)");
    app.add_option("--threads", args.threads, "worker threads, 1..1024 (default: all cores)");
    app.add_flag("--report", args.report, "print the table's own report text");
    app.add_flag("--json", args.json, "print one JSON object per machine (JSON Lines: one line each)");
    app.add_flag("--exact", args.exact,
                 "print the base game's par sheet worked out by enumeration (nothing is played) and stop");
    app.add_flag("--version", args.version, "print the version and stop");
    app.add_option("--shard", args.shard,
                   "play part K of N (0 <= K < N) of the run of N x --threads threads; needs --seed, "
                   "--threads and --state");
    app.add_option("--state", args.state, "write the run's counters to this file, for `merge`");
    SimCommands commands(app);
    try {
        // Asking for help also arrives as an exception. CallForHelp derives from ParseError, so it
        // has to be caught first.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return OutputFailed() ? 1 : 0;
    } catch (const CLI::ParseError& error) {
        return Fail(error.what());
    }
    // A value means a subcommand has done the work and this is its exit status; without one, main
    // goes on to play.
    if (const auto status = commands.Run()) return *status;
    // A sweep task becomes an ordinary shard run by filling in the options a user would have
    // typed. It then passes the same checks below, so it needs --seed and --threads too.
    if (commands.IsSweepTask()) {
        if (!args.config.empty() || !args.shard.empty() || !args.state.empty())
            return Refuse("a sweep task plays its own --config, --shard and --state");
        std::string error;
        const auto task = commands.SweepTask(error);
        if (!task) return Refuse(error);
        args.config = task->config;
        args.shard = std::to_string(task->shard) + "/" + std::to_string(commands.SweepShards());
        args.state = task->state;
    }

    if (args.version) {
        std::cout << "reelhouse-sim " << kReelhouseVersion << "\n";
        return OutputFailed() ? 1 : 0;
    }

    // The machines to play.
    std::vector<MachineChoice> machines;
    // Asks whether the option was typed, since args.machine holds "all" even when it was not.
    const bool machineGiven = app.count("--machine") > 0;
    if (!args.config.empty()) {
        if (machineGiven) return Refuse("--machine and --config name two machines: give one of them");
        MachineChoice choice;
        if (std::string error = LoadChoice(args.config, choice); !error.empty()) return Refuse(error);
        machines.push_back(choice);
    } else if (args.machine == "all") {
        for (const MachineSpec& machineSpec : MachineCatalog::All())
            machines.push_back({&machineSpec, nullptr, std::string(machineSpec.key), 10});
    } else if (const MachineSpec* machineSpec = MachineCatalog::Find(args.machine)) {
        machines.push_back({machineSpec, nullptr, std::string(machineSpec->key), 10});
    } else {
        return Refuse("--machine '" + args.machine +
                      "': allowed classic, amazon, halloween, turf, G01..G04, all");
    }
    for (MachineChoice& choice : machines) {
        // Replaces the starting value with the highest bet of the class's own numbers; a choice
        // from a file has its own already.
        if (!choice.config) choice.betMax = choice.machineSpec->Config().betMax;
    }
    const bool single = machines.size() == 1;
    if (!single && !args.dumpConfig.empty())
        return Refuse("--dump-config writes one machine: give --machine NAME or --config FILE");
    if (!single && !args.compare.empty())
        return Refuse("--compare compares one machine: give --machine NAME or --config FILE");
    if (!single && !args.plot.empty())
        return Refuse("--plot draws one machine: give --machine NAME or --config FILE");
    if (!single && !args.state.empty())
        return Refuse("--state holds one machine: give --machine NAME or --config FILE");
    if (!args.shard.empty() && args.state.empty())
        return Refuse("--shard needs --state FILE: a shard's numbers are read back by `merge`");
    if (!args.shard.empty() && (args.json || args.report || !args.plot.empty() || !args.compare.empty()))
        return Refuse(
            "--shard writes only its --state file: merge the shards for --json, --report or --plot");
    if (!args.shard.empty() && (app.count("--seed") == 0 || app.count("--threads") == 0))
        return Refuse("--shard needs --seed and --threads: every shard of a run plays the same ones");
    if (!args.plot.empty() && !SimPlot::Supported(args.plot))
        return Refuse("--plot '" + args.plot + "': allowed a file name ending in .png or .svg");

    // The values, each checked against what it may be.
    int64_t hands = 0;
    if (app.count("--hands") > 0) {
        const auto value = ParseWhole(args.hands, true);
        if (!value || *value < 1 || *value > kHandsMax)
            return Refuse(
                "--hands '" + args.hands +
                "': allowed a whole number of hands 1..1000000000000000 (1e15), as digits or like 5e8");
        hands = static_cast<int64_t>(*value);
    }
    uint64_t seed = 0;
    if (app.count("--seed") > 0) {
        const auto value = ParseWhole(args.seed, false);
        if (!value)
            return Refuse("--seed '" + args.seed +
                          "': allowed a whole number 0..18446744073709551615 (64 bits)");
        seed = *value;
    } else {
        std::random_device device;
        // One call gives 32 bits on the usual platforms, so two are joined to fill the 64-bit
        // seed.
        seed = (static_cast<uint64_t>(device()) << 32) ^ device();
    }
    // hardware_concurrency may return 0 when the number of cores is unknown.
    int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    if (app.count("--threads") > 0) {
        const auto value = ParseWhole(args.threads, false);
        if (!value || *value < 1 || *value > 1024)
            return Refuse("--threads '" + args.threads + "': allowed a whole number 1..1024");
        threads = static_cast<int>(*value);
    }
    int shard = 0, shards = 1;
    if (!args.shard.empty()) {
        const std::size_t slash = args.shard.find('/');
        const auto k = ParseWhole(args.shard.substr(0, slash), false);
        // Without a slash there is no N and the text is refused. 3/8 passes and 8/8 does not, as K
        // counts from 0.
        const auto n =
            slash == std::string::npos ? std::nullopt : ParseWhole(args.shard.substr(slash + 1), false);
        if (!k || !n || *n < 1 || *n > 100000 || *k >= *n)
            return Refuse("--shard '" + args.shard + "': allowed K/N with 0 <= K < N <= 100000");
        shard = static_cast<int>(*k);
        shards = static_cast<int>(*n);
    }
    // From here on, a null machineSpec in it means that no comparison was asked for.
    MachineChoice other;
    if (!args.compare.empty()) {
        if (std::string error = LoadChoice(args.compare, other); !error.empty()) return Refuse(error);
    }
    uint16_t bet = 0;
    if (app.count("--bet") > 0) {
        // Starts at the type's highest value and is lowered to the smallest limit, so one bet
        // suits every machine played: limits of 10 and 5 allow 1..5.
        uint8_t betMax = 255;
        for (const MachineChoice& choice : machines)
            betMax = std::min(betMax, choice.betMax);
        if (other.machineSpec) betMax = std::min(betMax, other.betMax);
        const auto value = ParseWhole(args.bet, false);
        if (!value || *value < 1 || *value > betMax)
            return Refuse("--bet '" + args.bet + "': allowed a whole number 1.." + std::to_string(betMax) +
                          " (the machine's highest bet)");
        bet = static_cast<uint16_t>(*value);
    }

    if (!args.dumpConfig.empty()) {
        const MachineChoice& choice = machines.front();
        const std::string text = MachineConfigFile::Write(
            *choice.machineSpec, choice.config ? *choice.config : choice.machineSpec->Config());
        std::string error;
        if (!WriteFile(args.dumpConfig, text, error)) {
            std::fprintf(stderr, "reelhouse-sim: %s\n", error.c_str());
            return 1;
        }
        return OutputFailed() ? 1 : 0;
    }

    // Found out before the run, whose counters would otherwise have nowhere to go.
    if (!args.state.empty()) {
        if (const std::string error = SimState::CheckWritable(args.state); !error.empty()) {
            std::fprintf(stderr, "reelhouse-sim: %s\n", error.c_str());
            return 1;
        }
    }
    // Works from the definition alone, so hands, seed and bet have no effect on these figures.
    if (args.exact) {
        for (const MachineChoice& choice : machines) {
            const SlotConfig& config = choice.config ? *choice.config : choice.machineSpec->Config();
            const std::string definition = SimOutput::Definition(*choice.machineSpec, config);
            const ParSheet::Figures figures = ParSheet::Compute(config);
            std::cout << (args.json ? SimExact::Json(choice.name, *choice.machineSpec, definition, figures)
                                    : SimExact::Text(choice.name, *choice.machineSpec, definition, figures))
                      << "\n";
        }
        return OutputFailed() ? 1 : 0;
    }

    // Opened for appending, so the test does not wipe a picture that is already there.
    if (!args.plot.empty()) {
        // Found out before hours of play, not after.
        std::ofstream probe(args.plot, std::ios::binary | std::ios::app);
        if (!probe) {
            std::fprintf(stderr, "reelhouse-sim: %s: cannot be written: %s\n", args.plot.c_str(),
                         std::strerror(errno));
            return 1;
        }
    }

    // A closed pipe is an output error like any other: one message and status 1, not a silent 141.
    std::signal(SIGPIPE, SIG_IGN);
    // Installed only now, so until this point Ctrl-C simply ends the program. From here on it asks
    // the run to stop, and the hands played so far are still reported.
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
    // Shared by the main machine and the compared one, so both get the same seed, bet and shard.
    auto optionsFor = [&](const MachineChoice& choice) {
        SimOptions options;
        options.machineSpec = choice.machineSpec;
        options.config = choice.config;
        options.name = choice.name;
        options.hands = hands > 0 ? hands : choice.machineSpec->handTarget;
        options.bet = bet;
        options.seed = seed;
        // No more threads than hands, so that none is left without work: 3 hands with 8 threads
        // asked for run on 3.
        options.threads = static_cast<int>(std::min<int64_t>(threads, options.hands));
        options.shard = shard;
        options.shards = shards;
        // Set for the first run as well, since both sides must draw hand by hand for their grids
        // to match.
        options.paired = other.machineSpec != nullptr;
        options.definition = SimOutput::Definition(
            *choice.machineSpec, choice.config ? *choice.config : choice.machineSpec->Config());
        return options;
    };
    for (const MachineChoice& choice : machines) {
        SimOptions options = optionsFor(choice);
        if (std::string why = SimRunner::Unplayable(options); !why.empty())
            return Refuse(options.name + ": " + why);
        // options.hands covers the whole run, so it must reach all its threads: 4 shards of 8
        // threads need at least 32 hands. The thread count as typed is used, because optionsFor
        // may have lowered its own.
        if (shards > 1 && options.hands < static_cast<int64_t>(shards) * threads)
            return Refuse("--shard " + args.shard + ": " + std::to_string(options.hands) +
                          " hands are fewer than the run's " + std::to_string(shards) + " x " +
                          std::to_string(threads) + " threads");
        // Beside --json the report goes to standard error, so standard output holds nothing but
        // JSON.
        ReportPrinter printer(args.json ? stderr : stdout);
        // Passed by reference because std::function would copy the printer, and Finish below needs
        // the counts of the one that printed.
        if (args.report && options.threads == 1) options.onReport = std::ref(printer);
        // Shows the seed even when it was drawn at random, so the run can be repeated.
        if (args.report)
            std::fprintf(stderr, "%s: seed %llu\n", options.name.c_str(),
                         static_cast<unsigned long long>(options.seed));

        const SimOutcome outcome = RunWithProgress(options);
        // A failed run ends here, before a state file is written from it.
        if (const int code = Failed(options, outcome)) return code;
        if (!args.state.empty()) {
            // A run stopped by a signal is written too, with its stopped mark set.
            if (const std::string error = SimState::Of(options, outcome).Write(args.state); !error.empty()) {
                std::fprintf(stderr, "reelhouse-sim: %s\n", error.c_str());
                return 1;
            }
            // A shard's only product is its state file, and it plays a single machine, so nothing
            // is left to do.
            if (!args.shard.empty()) return RunStatus();
        }
        if (args.report) {
            // With one thread the report came out during play and only its end is due; with
            // several it is built once from the finished outcome.
            if (options.threads == 1) {
                printer.Finish();
            } else {
                std::fprintf(args.json ? stderr : stdout, "%s\n",
                             SimOutput::TableReport(options, outcome).c_str());
            }
        }
        if (args.json) std::cout << SimOutput::Json(options, outcome) << "\n";
        if (!args.report && !args.json) std::cout << SimOutput::Summary(options, outcome);
        if (OutputFailed()) return 1;

        SimOptions otherOptions;
        SimOutcome otherOutcome;
        // A stopped run has fewer hands than the other would play, so there is nothing to set side
        // by side.
        const bool compared = other.machineSpec && !outcome.stopped;
        if (compared) {
            otherOptions = optionsFor(other);
            // Takes over the first run's hands and threads: the other class may have its own
            // target, and both runs must be split alike to meet the same hands.
            otherOptions.hands = options.hands;
            otherOptions.threads = options.threads;
            if (std::string why = SimRunner::Unplayable(otherOptions); !why.empty())
                return Refuse(otherOptions.name + ": " + why);
            otherOutcome = RunWithProgress(otherOptions);
            if (const int code = Failed(otherOptions, otherOutcome)) return code;
            if (args.json) {
                std::cout << SimOutput::Json(otherOptions, otherOutcome) << "\n"
                          << SimOutput::CompareJson(options, outcome, otherOptions, otherOutcome) << "\n";
            } else {
                std::cout << "\n"
                          << SimOutput::Summary(otherOptions, otherOutcome) << "\n"
                          << SimOutput::Compare(options, outcome, otherOptions, otherOutcome);
            }
            if (OutputFailed()) return 1;
        }
        if (!args.plot.empty()) {
            // Only points at the two objects above, and is handed over only when the second run
            // was played; otherwise the page shows one run.
            const SimPlot::Other drawn{&otherOptions, &otherOutcome};
            const std::string error = SimPlot::Draw(options, outcome, args.plot, compared ? &drawn : nullptr);
            if (!error.empty()) {
                std::fprintf(stderr, "reelhouse-sim: %s\n", error.c_str());
                return 1;
            }
        }
        // Checked after the plot, so a stopped run is still drawn with the hands it has before the
        // remaining machines are dropped.
        if (compared && otherOutcome.stopped) break;
        if (outcome.stopped) break;
    }
    return RunStatus();
}
