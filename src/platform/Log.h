#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The game's diagnostic log: fixed lines from the engine, tables and ad code. Lines go to the log file
// when one is open, to stderr when verbose, and to every live LogCapture (tests). Thread-safe; never on
// a hot path.
class Log {
  public:
    // Writes one line (no trailing newline needed).
    static void Write(std::string_view line);
    // Appends further lines to this file (created with its folders); a file that cannot be opened is
    // reported once on stderr and skipped.
    static void OpenFile(const std::filesystem::path& file);
    // Mirrors every line on stderr.
    static void SetVerbose(bool verbose);
};

// While alive, the lines this thread writes are dropped (trial runs whose trace lines would only
// mislead, such as the hands tried while looking for a forced bonus).
class LogSilence {
  public:
    LogSilence();
    ~LogSilence();
    LogSilence(const LogSilence&) = delete;
    LogSilence& operator=(const LogSilence&) = delete;
};

// While alive, collects every line written to the log, for tests to assert on.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const;
    // Number of lines exactly equal to `line`.
    std::size_t Count(std::string_view line) const;
    bool Contains(std::string_view line) const { return Count(line) > 0; }
    void Clear();

  private:
    friend class Log;
    std::vector<std::string> lines_;
};
