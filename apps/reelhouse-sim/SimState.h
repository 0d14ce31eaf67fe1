#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "SimRunner.h"

// A finished run (or shard of one) as a state file: what was asked for, and every thread's batch
// with all of its counters, so that merging shards rebuilds the threads of the whole run exactly.
// One JSON document; its last member is a checksum of the rest, so a cut or edited file is refused.
struct SimState {
    // What was asked for: the same in every shard of one run.
    std::string version;         // the program's version
    std::string machine;         // the machine as the output names it (key or file)
    std::string machineKey;      // the class's catalogue key ("amazon", ...)
    std::string definitionHash;  // of the machine's definition as --dump-config writes it
    uint64_t seed = 0;
    int64_t hands = 0;       // of the whole run
    uint16_t betOption = 0;  // the --bet asked for (0: the table's)
    int threads = 1;         // per shard
    int shard = 0;
    int shards = 1;
    // What was played.
    uint16_t bet = 0;
    uint16_t lines = 0;
    bool useSena = false;
    bool stopped = false;
    double elapsedSeconds = 0;
    std::vector<SimBatch> batches;  // thread t of the shard at t

    // Calls visit(key, member) on every member of `self`, in the file's order.
    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        visit("version", self.version);
        visit("machine", self.machine);
        visit("machineKey", self.machineKey);
        visit("definitionHash", self.definitionHash);
        visit("seed", self.seed);
        visit("hands", self.hands);
        visit("betOption", self.betOption);
        visit("threads", self.threads);
        visit("shard", self.shard);
        visit("shards", self.shards);
        visit("bet", self.bet);
        visit("lines", self.lines);
        visit("useSena", self.useSena);
        visit("stopped", self.stopped);
        visit("elapsedSeconds", self.elapsedSeconds);
        visit("batches", self.batches);  // every field of every thread's batch, in declaration order
    }

    static SimState Of(const SimOptions& options, const SimOutcome& outcome);
    std::string ToText() const;
    // The state in `text`; nullopt and `error` set (without a file name) when it is not a whole,
    // unedited state file of this program's layout.
    static std::optional<SimState> FromText(std::string_view text, std::string& error);

    // Writes the file through a temporary name and a rename, so readers (and a second writer) never
    // see half a file. Returns an error line, empty on success.
    std::string Write(const std::string& path) const;
    // Fails early, before the run, when `path` cannot be written; returns the error line.
    static std::string CheckWritable(const std::string& path);
    static std::optional<SimState> Read(const std::string& path, std::string& error);
};

// FNV-1a over `text`, as 16 hex digits: the definitions' fingerprint and the state's checksum.
std::string SimHash(std::string_view text);
