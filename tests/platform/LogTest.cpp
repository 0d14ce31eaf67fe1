/*
 * Checks the log from both ends: how a message is escaped into one line of text, and how the log
 * file is rotated. Log's state is static, so the file test closes its file before the temporary
 * folder goes.
 */
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempDir.h"

namespace {

using namespace std::string_literals;

TEST(LogTest, LinesAreWrittenAsText) {
    struct Case {
        std::string in;
        std::string out;
    };
    // Valid UTF-8 passes unchanged, while control characters and broken bytes become \x and two
    // hex digits. A literal is split where the next letter would be read as part of the hex
    // escape, and the s suffix keeps the text after the zero byte.
    const Case cases[] = {
        {"Hand fail", "Hand fail"},
        {"Cr\xc3\xa9"
         "dito: 4000 \xe2\x82\xac \xf0\x9f\x8e\xb0",
         "Cr\xc3\xa9"
         "dito: 4000 \xe2\x82\xac \xf0\x9f\x8e\xb0"},
        {"two\nlines\r", "two\\x0alines\\x0d"},
        {"tab\there", "tab\\x09here"},
        {"nul \0 del \x7f esc \x1b[2J"s, "nul \\x00 del \\x7f esc \\x1b[2J"},
        {"bad \xff\xfe", "bad \\xff\\xfe"},
        {"cut \xc3", "cut \\xc3"},  // a sequence cut short
        {"overlong \xc0\xaf \xe0\x80\xaf", "overlong \\xc0\\xaf \\xe0\\x80\\xaf"},
        {"surrogate \xed\xa0\x80", "surrogate \\xed\\xa0\\x80"},
        {"beyond \xf4\x90\x80\x80", "beyond \\xf4\\x90\\x80\\x80"},
        {"c1 \xc2\x9b", "c1 \\xc2\\x9b"},  // a control character in UTF-8 form
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Log::Escape(c.in), c.out) << c.out;
        LogCapture capture;
        Log::Write(c.in);
        EXPECT_EQ(capture.Lines(), std::vector<std::string>{c.out});
    }
}

// Binary mode keeps the bytes as written. A file that cannot be opened reads as empty.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The log keeps this run and the one before, and never grows past twice its cap.
TEST(LogTest, TheFileKeepsThisRunAndThePreviousOneWithinItsSize) {
    TempDir dir;
    const std::filesystem::path file = dir.Path() / "state" / "reelhouse.log";
    std::filesystem::path previous = file;
    previous += ".1";

    Log::OpenFile(file, 1000);
    Log::Write("run 1");
    Log::OpenFile(file, 1000);
    Log::Write("run 2");
    EXPECT_EQ(Read(file), "run 2\n");
    EXPECT_EQ(Read(previous), "run 1\n");
    // Opening again moves run 2 over run 1, so only one earlier run is kept.
    Log::OpenFile(file, 1000);
    EXPECT_EQ(Read(file), "");
    EXPECT_EQ(Read(previous), "run 2\n");

    // About 11 KB against a cap of 1000 bytes, so the file has to rotate many times within a
    // single run.
    for (int i = 0; i < 500; ++i)
        Log::Write("line " + std::to_string(i) + " of a long run");
    EXPECT_LE(std::filesystem::file_size(file), 1000u);
    EXPECT_LE(std::filesystem::file_size(previous), 1000u);
    EXPECT_NE(Read(file).find("line 499 of a long run\n"), std::string::npos);
    EXPECT_NE(Read(previous).find("of a long run"), std::string::npos);
    Log::CloseFile();
}

}  // namespace
