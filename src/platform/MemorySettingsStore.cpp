/*
 * Keeps integer settings in an ordered map whose comparer finds a string_view key without building
 * a string; one is made only for a new key.
 */
#include "platform/MemorySettingsStore.h"

int32_t MemorySettingsStore::GetInt(std::string_view key, int32_t fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void MemorySettingsStore::SetInt(std::string_view key, int32_t value) {
    // Counts calls, even those that store the same value again.
    ++writes_;
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), value);
    } else {
        it->second = value;
    }
}

bool MemorySettingsStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}
