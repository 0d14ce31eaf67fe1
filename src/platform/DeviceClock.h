#pragma once

#include <cstdint>
#include <ctime>

// The device's wall clock, in Unix seconds (UTC). Tests and tools may pin it to a fixed time.
class DeviceClock {
  public:
    // Current Unix time in seconds: the pinned time when one is set, else the system clock.
    static int64_t NowUnix();
    // Local calendar time of NowUnix().
    static std::tm NowLocal();
    // Pins the clock to `unixSeconds` until Release() is called.
    static void Pin(int64_t unixSeconds);
    // Moves a pinned clock forward (or back, with a negative step).
    static void Advance(int64_t seconds);
    static void Release();
};
