#pragma once

#include <array>
#include <cstdint>

class SettingsStore;

// The player's one credit balance, shared by every machine, the menu and the bonus games, kept in the
// settings store ("PCREDIT") with the time of the next free gift ("PLASTDAILY").
class SlotCredit {
  public:
    static inline uint32_t initialCredit = 8000;
    static inline uint32_t minCreditToFreeAdd = 4000;
    static inline uint32_t freeCreditToAdd = 4000;
    static inline uint32_t videoRewardCreditToAdd = 4000;
    static inline uint32_t intersRewardCreditToAdd = 4000;
    static inline uint32_t creditLowToAskRewaded = 1500;
    static inline std::array<int32_t, 5> buyCred = {50000, 100000, 150000, 300000, 500000};
    // Seconds between two free gifts.
    static constexpr int64_t FREE_CREDIT_PERIOD = 43200;

    // The wallet keeps its balance in `store`, which must outlive it.
    explicit SlotCredit(SettingsStore& store) : store_(&store) {}

    // Loads the stored balance; called once after construction.
    void Init() { Load(); }
    void Load();
    // Writes balance and gift time (one transaction); nothing in simulator mode.
    void Save();
    // Seconds until the free gift may be taken; 0 when it may be taken now.
    int64_t FreeCreditWait();
    // Takes the free gift now (the caller has checked that it is due) and saves.
    void AddFreeCredit();
    // Adds the reward-video credit and saves.
    void AddRewardCredit();
    // Adds `value` credits and saves.
    void AddRewardCredit(uint32_t value);

    SettingsStore& Store() const { return *store_; }

    bool isSimulator = false;
    uint32_t credit = 0;
    int64_t lastFreeCreditCan = 0;

  private:
    SettingsStore* store_;
};
