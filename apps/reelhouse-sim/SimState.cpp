/*
 * Turns a run into a JSON document with a checksum and back, and moves that text to and from disk.
 * Of copies options and outcome into a SimState, ToText encodes its members through the shared
 * Members visitor, and FromText decodes them through the same visitor after checking the format
 * name, checksum and format number. The version and the shard numbers are checked last, on the
 * decoded state. Write puts the text under a temporary name beside the target and renames it only
 * once it is complete.
 */
#include "SimState.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "ReelhouseVersion.h"
#include "SimFields.h"
#include "SimOutput.h"

namespace {

using SimFields::Json;

constexpr const char* kFormat = "reelhouse-sim state";
// 2: a thread's win distribution keeps the number of its last paying hand, not its current losing streak.
constexpr int kFormatVersion = 2;

// The document without its checksum, in the exact text the checksum covers.
std::string Body(const Json& document) {
    // FromText parses the file, drops the checksum and dumps again, so the checksum covers this
    // compact dump and not the file's own bytes: spaces added between members do not change it, a
    // changed value does.
    return document.dump();
}

// False when the key is absent and also when Decode refuses the value; callers cannot tell the two
// apart.
template <class T>
bool Take(const Json& document, const char* key, T& value) {
    const auto found = document.find(key);
    return found != document.end() && SimFields::Decode(*found, value);
}

// Reads errno, so it must run before any cleanup call that could change it.
std::string Failure(const std::string& path, const char* what) {
    return path + ": " + what + ": " + std::strerror(errno);
}

// A name of our own beside `path`: host, process and a count tell writers apart, also on a shared disk.
std::string TemporaryName(const std::string& path) {
    // Shared by all calls in the process and atomic, so two threads writing at once still get
    // different numbers.
    static std::atomic<unsigned> written{0};
    // The array is zero-filled and the call may not touch its last byte, so a name cut to fit
    // still ends in a zero.
    char host[256] = "host";
    ::gethostname(host, sizeof host - 1);
    return path + ".tmp." + host + "." + std::to_string(::getpid()) + "." + std::to_string(written++);
}

bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        // Interrupted by a signal before anything was written: the same piece is tried again.
        if (n < 0 && errno == EINTR) continue;
        // Zero bytes written counts as failure too, otherwise the loop could spin for ever.
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::string SimHash(std::string_view text) {
    uint64_t hash = 14695981039346656037ull;
    for (char c : text) {
        // Without the cast a byte above 127 would be sign-extended where char is signed, and the
        // hash would depend on the platform.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

SimState SimState::Of(const SimOptions& options, const SimOutcome& outcome) {
    SimState state;
    state.version = std::string(kReelhouseVersion);
    state.machine = options.name.empty() ? std::string(options.machineSpec->key) : options.name;
    state.machineKey = std::string(options.machineSpec->key);
    // A fingerprint already worked out is reused; otherwise it is computed from the numbers in
    // play, the file's if there are any and the class's own if not.
    state.definitionHash =
        options.definition.empty()
            ? SimOutput::Definition(*options.machineSpec,
                                    options.config ? *options.config : options.machineSpec->Config())
            : options.definition;
    state.seed = options.seed;
    state.hands = options.hands;
    state.betOption = options.bet;
    state.threads = options.threads;
    state.shard = options.shard;
    state.shards = options.shards;
    state.bet = outcome.bet;
    state.lines = outcome.lines;
    state.useSena = outcome.useSena;
    state.stopped = outcome.stopped;
    state.elapsedSeconds = outcome.elapsedSeconds;
    state.batches = outcome.batches;
    return state;
}

std::string SimState::ToText() const {
    Json document = Json::object();
    document["format"] = kFormat;
    document["formatVersion"] = kFormatVersion;
    Members(*this, [&](const char* key, const auto& member) { document[key] = SimFields::Encode(member); });
    // Hashed before its own key is added, as the text it covers cannot include it. FromText erases
    // the key again for the same reason.
    document["checksum"] = SimHash(Body(document));
    return document.dump() + "\n";
}

std::optional<SimState> SimState::FromText(std::string_view text, std::string& error) {
    // With exceptions turned off, broken text gives a discarded value instead of throwing.
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        error = "not a state file (cut short, or not JSON)";
        return std::nullopt;
    }
    std::string format, checksum;
    int formatVersion = 0;
    if (!Take(document, "format", format) || format != kFormat) {
        error = "not a reelhouse-sim state file";
        return std::nullopt;
    }
    if (!Take(document, "checksum", checksum)) {
        error = "has no checksum (cut short?)";
        return std::nullopt;
    }
    document.erase("checksum");
    if (SimHash(Body(document)) != checksum) {
        error = "checksum does not match: the file was cut short or edited";
        return std::nullopt;
    }
    // Read only after the checksum matched, so a damaged number is reported as damage and not as
    // another format.
    if (!Take(document, "formatVersion", formatVersion) || formatVersion != kFormatVersion) {
        error = "state format " + document.value("formatVersion", Json()).dump() +
                ", this program reads format " + std::to_string(kFormatVersion) +
                " only: play the shard again with this program";
        return std::nullopt;
    }
    SimState state;
    std::string wrong;
    // The visitor cannot stop early, so once a key has failed the remaining ones are skipped and
    // the first failure is the one reported.
    Members(state, [&](const char* key, auto& member) {
        if (wrong.empty() && !Take(document, key, member)) wrong = key;
    });
    if (!wrong.empty()) {
        error = wrong == "batches" ? "its thread counters do not have this program's layout"
                                   : "'" + wrong + "' is missing or out of range";
        return std::nullopt;
    }
    if (state.version != kReelhouseVersion) {
        error = "written by version " + state.version + ", this is " + std::string(kReelhouseVersion);
        return std::nullopt;
    }
    // Shards count from 0, so shard 2 of 2 is refused. A batch's position is its thread number,
    // which is why there must be one batch per thread.
    if (state.shards < 1 || state.shard < 0 || state.shard >= state.shards || state.threads < 1 ||
        state.batches.size() != static_cast<std::size_t>(state.threads)) {
        error = "shard " + std::to_string(state.shard) + "/" + std::to_string(state.shards) + " with " +
                std::to_string(state.batches.size()) + " of " + std::to_string(state.threads) +
                " threads is not a shard";
        return std::nullopt;
    }
    return state;
}

std::string SimState::Write(const std::string& path) const {
    const std::string temporary = TemporaryName(path);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Failure(path, "cannot be written");
    // The data is forced to disk before the rename, so a crash cannot leave the final name on
    // contents that were never stored.
    bool written = WriteAll(fd, ToText()) && ::fsync(fd) == 0;
    // Kept because close and unlink below may overwrite errno. A close error counts only when the
    // writing itself succeeded, so the first cause is the one reported.
    int code = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        code = errno;
    }
    if (!written) {
        ::unlink(temporary.c_str());
        errno = code;
        return Failure(path, "cannot be written");
    }
    // Both names lie in one folder, so the rename swaps the file in one step and an older state
    // file stays whole until then.
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        // The message is built first, as unlink may change errno.
        const std::string error = Failure(path, "cannot be written");
        ::unlink(temporary.c_str());
        return error;
    }
    return "";
}

// Tries a temporary file in the same folder and not the target itself, so an existing state file
// is neither opened nor truncated. Write can still fail later, for instance on a disk that has
// filled up.
std::string SimState::CheckWritable(const std::string& path) {
    const std::string temporary = TemporaryName(path);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Failure(path, "cannot be written");
    ::close(fd);
    ::unlink(temporary.c_str());
    return "";
}

std::optional<SimState> SimState::Read(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = Failure(path, "cannot be read");
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file gives empty text, which FromText refuses as not JSON.
    text << in.rdbuf();
    auto state = FromText(text.str(), error);
    if (!state) error = path + ": " + error;
    return state;
}
