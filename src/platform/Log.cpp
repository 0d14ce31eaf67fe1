/*
 * Escapes each line, then hands it under one mutex to the log file, stderr and the live captures.
 * All of them share a single LogState, and every change to who is listening ends in Refresh, which
 * keeps the lock-free answer of Enabled current. Silencing is per thread and is checked before any
 * of this. The mutex is not recursive, so code that holds it must not call Log::Write.
 */
#include "platform/Log.h"

#include <cstdint>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>

namespace {

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    std::filesystem::path path;
    std::uintmax_t maxBytes = Log::MAX_FILE_BYTES;
    std::uintmax_t bytes = 0;
    bool verbose = false;
    std::vector<LogCapture*> captures;
    // Whether a line would go anywhere (a file, stderr, a capture); kept up to date under the mutex and
    // read without it.
    std::atomic<bool> listening{false};

    void Refresh() {
        listening.store(file.is_open() || verbose || !captures.empty(), std::memory_order_relaxed);
    }
};

LogState& State() {
    static LogState state;
    return state;
}

// Length of the valid UTF-8 sequence at the start of `text` (a printable one), 0 when there is none.
std::size_t Utf8Length(std::string_view text) {
    // The text must not be empty, since the lead byte is read at once.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead >= 0x20 && lead < 0x7f) return 1;
    std::size_t length = 0;
    uint32_t code = 0;
    // Leads c0 and c1 could only start overlong forms, and those above f4 only codes past 10ffff.
    // For c3 a9 the code is 3 << 6 | 29 hex = e9, length 2.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        code = lead & 0x1fu;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        code = lead & 0x0fu;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        code = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0u) != 0x80u) return 0;
        code = (code << 6) | (byte(i) & 0x3fu);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    // These controls arrive as two well-formed bytes, such as c2 9b for 9b, so the lead byte test
    // alone would let them through.
    const bool c1Control = code >= 0x80 && code < 0xa0;
    if (overlong || surrogate || c1Control || code > 0x10ffff) return 0;
    return length;
}

// Moves the current file to FILE.1 (the one before is dropped).
void Rotate(LogState& s) {
    // Leaves the file closed; the caller reopens it with trunc. If the rename fails, that reopen
    // empties the old file, so the size stays bounded at the cost of its lines.
    s.file.close();
    std::filesystem::path previous = s.path;
    previous += ".1";
    std::error_code ec;
    std::filesystem::rename(s.path, previous, ec);
    s.bytes = 0;
}

}  // namespace

std::string Log::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    static constexpr char kHex[] = "0123456789abcdef";
    while (!text.empty()) {
        const std::size_t length = Utf8Length(text);
        if (length > 0) {
            out.append(text.substr(0, length));
            text.remove_prefix(length);
            continue;
        }
        const auto b = static_cast<unsigned char>(text.front());
        out += "\\x";
        out += kHex[b >> 4];
        out += kHex[b & 0xfu];
        // Only one byte is dropped, so decoding resumes right after it: c3 followed by "A" becomes
        // "\xc3A", with the letter intact.
        text.remove_prefix(1);
    }
    return out;
}

namespace {
// A counter rather than a flag, so nested LogSilence objects work; each must end on the thread
// that made it.
thread_local int32_t silenced = 0;
}  // namespace

LogSilence::LogSilence() {
    ++silenced;
}

LogSilence::~LogSilence() {
    --silenced;
}

bool Log::Enabled() {
    return silenced == 0 && State().listening.load(std::memory_order_relaxed);
}

void Log::Write(std::string_view raw) {
    if (silenced > 0) return;
    // Escaping is done before the lock is taken, so other threads do not wait for it.
    const std::string line = Escape(raw);
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) {
        // The 1 is the newline: with maxBytes 100 and 90 bytes written, a 10-character line needs
        // 11 and rotates, while a 9-character one still fits. An empty file is never rotated, so a
        // line longer than the limit is written whole.
        if (s.bytes > 0 && s.bytes + line.size() + 1 > s.maxBytes) {
            Rotate(s);
            s.file.open(s.path, std::ios::trunc);
        }
        s.file << line << '\n';
        s.file.flush();
        s.bytes += line.size() + 1;
    }
    if (s.verbose) std::cerr << line << '\n';
    for (LogCapture* capture : s.captures)
        capture->lines_.emplace_back(line);
}

void Log::OpenFile(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    s.file.close();
    s.path = file;
    s.maxBytes = maxBytes;
    // The previous run's lines stay one run longer.
    if (std::filesystem::file_size(file, ec) > 0 && !ec) Rotate(s);
    s.bytes = 0;
    s.file.open(file, std::ios::trunc);
    if (!s.file.is_open()) std::cerr << "reelhouse: cannot open log file " << file.string() << '\n';
    s.Refresh();
}

void Log::CloseFile() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.file.close();
    s.Refresh();
}

void Log::SetVerbose(bool verbose) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.verbose = verbose;
    s.Refresh();
}

LogCapture::LogCapture() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.captures.push_back(this);
    s.Refresh();
}

LogCapture::~LogCapture() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Unregistering under the mutex means Write cannot reach a capture that is being destroyed.
    std::erase(s.captures, this);
    s.Refresh();
}

std::vector<std::string> LogCapture::Lines() const {
    std::lock_guard lock(State().mutex);
    return lines_;
}

std::size_t LogCapture::Count(std::string_view line) const {
    std::lock_guard lock(State().mutex);
    return static_cast<std::size_t>(std::count(lines_.begin(), lines_.end(), line));
}

void LogCapture::Clear() {
    std::lock_guard lock(State().mutex);
    lines_.clear();
}
