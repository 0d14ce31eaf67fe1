#pragma once

#include <cstdint>
#include <string_view>

#include "platform/StoreTrouble.h"

// The persistent key-value store of the game: signed 32-bit integers under string keys.
// Writes between BeginTransaction() and CommitTransaction() land together or not at all; scopes nest
// (only the outermost one commits). Use SettingsTransaction rather than the raw calls.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;

    // The stored value of `key`, or `fallback` when nothing is stored under it.
    virtual int32_t GetInt(std::string_view key, int32_t fallback) const = 0;
    // Stores `value` under `key` (inside the open transaction, if any).
    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    // Why values are not kept, for the player to be told; nothing by default (a store in memory).
    virtual const StoreTrouble& Trouble() const {
        static const StoreTrouble none;
        return none;
    }
    // A reader found under `key` a value the game never writes: a store on disk keeps a copy of itself
    // as found and says so in Trouble().
    virtual void NoteUnreadable(std::string_view key) const { (void)key; }

    void BeginTransaction() {
        if (depth_++ == 0) Begin();
    }
    void CommitTransaction() {
        if (depth_ > 0 && --depth_ == 0) Commit();
    }

  protected:
    virtual void Begin() {}
    virtual void Commit() {}

  private:
    int depth_ = 0;
};

// One transaction for the lifetime of the scope.
class SettingsTransaction {
  public:
    explicit SettingsTransaction(SettingsStore& store) : store_(store) { store_.BeginTransaction(); }
    ~SettingsTransaction() { store_.CommitTransaction(); }
    SettingsTransaction(const SettingsTransaction&) = delete;
    SettingsTransaction& operator=(const SettingsTransaction&) = delete;

  private:
    SettingsStore& store_;
};
