#include "platform/Browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/Log.h"

extern char** environ;

namespace {
bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

#ifdef __EMSCRIPTEN__
// A page has no programs to start: the web build sets Browser::opener (a new tab).
bool SpawnXdgOpen(const std::string& address) {
    Log::Write("Browser: no opener for " + address);
    return false;
}
#else
bool SpawnXdgOpen(const std::string& address) {
    std::string program = "xdg-open";
    std::string argument = address;
    std::vector<char*> argv = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        Log::Write("Browser: cannot start xdg-open: " + std::string(std::strerror(rc)));
        return false;
    }
    // Reap the helper when it ends so it does not linger as a zombie; the game never waits for it.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        // xdg-open answers 0 when a browser took the page; anything else means the player saw nothing.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) Browser::NoteLateFailure();
    }).detach();
    return true;
}
#endif
}  // namespace

bool Browser::Open(const std::string& address) {
    // Only web addresses: the address goes to xdg-open as an argument, and one starting with "-" or
    // naming a local file must not turn into something else.
    if (!StartsWith(address, "https://") && !StartsWith(address, "http://")) {
        Log::Write("Browser: refused to open " + address);
        return false;
    }
    if (address.find_first_of(" \t\r\n") != std::string::npos) {
        Log::Write("Browser: refused to open " + address);
        return false;
    }
    if (opener) return opener(address);
    return SpawnXdgOpen(address);
}

bool Browser::TakeLateFailure() {
    int32_t count = lateFailures_.load();
    while (count > 0 && !lateFailures_.compare_exchange_weak(count, count - 1)) {
    }
    return count > 0;
}

void Browser::NoteLateFailure() {
    ++lateFailures_;
}
