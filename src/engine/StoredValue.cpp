/*
 * Reads one number from the settings store and replaces it with a fallback when it lies outside
 * the caller's range.
 */
#include "engine/StoredValue.h"

#include <string>

#include "platform/Log.h"
#include "platform/SettingsStore.h"

uint32_t ReadStoredValue(const SettingsStore& store, std::string_view key, uint32_t fallback, uint32_t lowest,
                         uint32_t highest) {
    const int32_t stored = store.GetInt(key, static_cast<int32_t>(fallback));
    // Negative stored values become 2147483648 or more, so they fail the upper bound whenever
    // `highest` is below that.
    const auto value = static_cast<uint32_t>(stored);
    if (value >= lowest && value <= highest) return value;
    Log::Write("Stored value " + std::string(key) + "=" + std::to_string(stored) + " is out of range " +
               std::to_string(lowest) + ".." + std::to_string(highest) + ", using " +
               std::to_string(fallback));
    store.NoteUnreadable(key);
    return fallback;
}
