/*
 * Reads the system clock or a pinned time; local time is derived from NowUnix, so pinning fixes
 * both.
 */
#include "platform/DeviceClock.h"

#include <atomic>
#include <chrono>

namespace {
std::atomic<bool> pinned{false};
std::atomic<int64_t> pinnedTime{0};
}  // namespace

int64_t DeviceClock::NowUnix() {
    if (pinned.load()) return pinnedTime.load();
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::tm DeviceClock::NowLocal() {
    std::time_t t = static_cast<std::time_t>(NowUnix());
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

void DeviceClock::Pin(int64_t unixSeconds) {
    // The time goes in before the flag, so a reader that sees the clock pinned never gets an older
    // time.
    pinnedTime.store(unixSeconds);
    pinned.store(true);
}

void DeviceClock::Advance(int64_t seconds) {
    pinnedTime.fetch_add(seconds);
}

void DeviceClock::Release() {
    pinned.store(false);
}
