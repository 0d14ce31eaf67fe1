#pragma once

#include <map>
#include <string>

#include "platform/SettingsStore.h"
#include "platform/StoreTrouble.h"

// The settings store of the web build: every value under one item of the browser's local storage (a
// JSON object), which survives reloads, closed tabs and browser restarts. The whole set is written in
// one step after each change outside a transaction and at each outermost commit, so a saved hand lands
// whole or not at all. When the browser refuses the storage (private mode, blocked site data) or it is
// full, the values stay in memory for this visit and Trouble() says why; an item that is not a
// readable set is copied aside (`<item>.damaged`) and a fresh set begins.
class WebSettingsStore : public SettingsStore {
  public:
    explicit WebSettingsStore(std::string item);

    int32_t GetInt(std::string_view key, int32_t fallback) const override;
    void SetInt(std::string_view key, int32_t value) override;
    bool HasKey(std::string_view key) const override;

    const StoreTrouble& Trouble() const { return trouble_; }

  protected:
    void Begin() override;
    void Commit() override;

  private:
    void Write();

    std::string item_;
    std::map<std::string, int32_t, std::less<>> values_;
    bool inTransaction_ = false;
    bool writeFailed_ = false;
    StoreTrouble trouble_;
};
