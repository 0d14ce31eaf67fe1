#pragma once

#include <map>
#include <string>

#include "platform/SettingsStore.h"

// A settings store held in memory only: for tests and the simulator.
class MemorySettingsStore : public SettingsStore {
  public:
    int32_t GetInt(std::string_view key, int32_t fallback) const override;
    void SetInt(std::string_view key, int32_t value) override;
    bool HasKey(std::string_view key) const override;

    // Every stored key with its value, in key order.
    const std::map<std::string, int32_t, std::less<>>& Values() const { return values_; }
    std::size_t Writes() const { return writes_; }

  private:
    std::map<std::string, int32_t, std::less<>> values_;
    std::size_t writes_ = 0;
};
