#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The game's diagnostic log: fixed lines from the engine, tables and ad code. Lines go to the log file
// when one is open, to stderr when verbose, and to every live LogCapture (tests). Thread-safe; never on
// a hot path.
class Log {
  public:
    // Largest size of one log file; the log keeps this run's file and the previous one (".1").
    static constexpr std::uintmax_t MAX_FILE_BYTES = 2u << 20;

    // Writes one line (no trailing newline needed), escaped as Escape does.
    static void Write(std::string_view line);
    // Whether a line written now would go anywhere (a file, stderr, a capture; not silenced): callers
    // that build a line only to log it skip the work when it would not.
    static bool Enabled();
    // Writes further lines to this file (created with its folders). What an earlier run left there is
    // kept as FILE.1 (replacing an older one), and when this run's file passes `maxBytes` it moves there
    // too and a new one begins, so the log never takes more than twice `maxBytes`. A file that cannot
    // be opened is reported once on stderr and skipped.
    static void OpenFile(const std::filesystem::path& file, std::uintmax_t maxBytes = MAX_FILE_BYTES);
    // Stops writing to the file.
    static void CloseFile();
    // Mirrors every line on stderr.
    static void SetVerbose(bool verbose);
    // `text` as one line of readable text: valid UTF-8 passes unchanged, every other byte and every
    // control character (newlines included) is written as \xNN. File contents quoted in a line can be
    // anything.
    static std::string Escape(std::string_view text);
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
