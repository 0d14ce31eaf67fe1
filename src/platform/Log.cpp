#include "platform/Log.h"

#include <cstdint>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>

namespace {

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    bool verbose = false;
    std::vector<LogCapture*> captures;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

namespace {
thread_local int32_t silenced = 0;
}  // namespace

LogSilence::LogSilence() {
    ++silenced;
}

LogSilence::~LogSilence() {
    --silenced;
}

void Log::Write(std::string_view line) {
    if (silenced > 0) return;
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) {
        s.file << line << '\n';
        s.file.flush();
    }
    if (s.verbose) std::cerr << line << '\n';
    for (LogCapture* capture : s.captures)
        capture->lines_.emplace_back(line);
}

void Log::OpenFile(const std::filesystem::path& file) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    s.file.close();
    s.file.open(file, std::ios::app);
    if (!s.file.is_open()) std::cerr << "reelhouse: cannot open log file " << file.string() << '\n';
}

void Log::SetVerbose(bool verbose) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.verbose = verbose;
}

LogCapture::LogCapture() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.captures.push_back(this);
}

LogCapture::~LogCapture() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase(s.captures, this);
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
