#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/Browser.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// The system path of the test run, with a folder of our own in front or instead.
class BrowserPath {
  public:
    explicit BrowserPath(const fs::path& folder) {
        if (const char* path = std::getenv("PATH")) saved_ = path;
        setenv("PATH", folder.c_str(), 1);
    }
    ~BrowserPath() { setenv("PATH", saved_.c_str(), 1); }
    BrowserPath(const BrowserPath&) = delete;
    BrowserPath& operator=(const BrowserPath&) = delete;

  private:
    std::string saved_;
};

// Waits up to `seconds` for a late failure to be reported (the helper runs on its own).
bool LateFailureWithin(double seconds) {
    for (double waited = 0; waited < seconds; waited += 0.02) {
        if (Browser::TakeLateFailure()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// How the real xdg-open path tells the menu that the player saw no page: at once when there is no
// xdg-open at all, a moment later when it ran and found no browser; never when a browser took the page.
TEST(Browser, ReportsAMissingOrFailingXdgOpen) {
    while (Browser::TakeLateFailure()) {
    }
    Browser::opener = nullptr;
    struct Case {
        const char* name;
        const char* script;  // nullptr: no xdg-open in the path
        bool started;
        bool failsLater;
    };
    const Case cases[] = {
        {"no xdg-open", nullptr, false, false},
        {"no browser behind it", "#!/bin/sh\nexit 3\n", true, true},
        {"a browser took it", "#!/bin/sh\nexit 0\n", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir bin;
        if (c.script) {
            const fs::path helper = bin.Path() / "xdg-open";
            std::ofstream(helper) << c.script;
            fs::permissions(helper, fs::perms::owner_all);
        }
        BrowserPath path(bin.Path());
        EXPECT_EQ(Browser::Open("https://www.example.com/reelhouse"), c.started);
        // A failure shows up within a few seconds; a success is given as long, so a late one is seen too.
        EXPECT_EQ(LateFailureWithin(c.failsLater ? 20.0 : 1.0), c.failsLater);
        EXPECT_FALSE(Browser::TakeLateFailure()) << "one failure, reported once";
    }
}

}  // namespace
