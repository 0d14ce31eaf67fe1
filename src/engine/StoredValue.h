#pragma once

#include <cstdint>
#include <string_view>

class SettingsStore;

// Reads `key` from `store` as an unsigned number that must lie in [lowest, highest]. What a damaged or
// hand-edited store holds outside that range (a credit of -5 would read as 4294967291) gives
// `fallback` instead, with one log line naming the key, the stored value and the one used.
uint32_t ReadStoredValue(const SettingsStore& store, std::string_view key, uint32_t fallback, uint32_t lowest,
                         uint32_t highest);
