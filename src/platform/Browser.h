#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

// Opens web pages in the player's browser.
class Browser {
  public:
    // Who really opens a page; tests replace it. Null: the system browser through xdg-open.
    static inline std::function<bool(const std::string& address)> opener;

    // Opens `address` (http or https only; anything else is refused and logged). True when a browser
    // was started. Never runs a shell: xdg-open gets the address as its one argument.
    static bool Open(const std::string& address);
    // True once for each started xdg-open that has since ended in failure (no browser behind it, for
    // instance). Called on the main thread; the failures are counted by the thread that waits for it.
    static bool TakeLateFailure();

    // Counts one such failure (any thread).
    static void NoteLateFailure();

  private:
    static inline std::atomic<int32_t> lateFailures_{0};
};
