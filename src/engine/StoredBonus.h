#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/SlotData.h"
#include "engine/SlotState.h"

class SettingsStore;

// Where a roulette or die game stands with its second chance. The values are stored as they are.
enum class SecondChance : int32_t {
    NONE = 0,
    TAKEN = 1,    // the result was taken back: the game waits for its second spin or throw
    OFFERED = 2,  // the result is paid and the offer to play again waits for the player's answer
};

// What the engine needs to go on with a bonus game after the process died in it: the state, both bonus
// arrays (the values behind the boxes, the picks so far, the race prize list and races run), the prize
// so far and the inputs of the prizes still to come.
struct BonusSnapshot {
    SlotState state = SlotState::BET;
    std::array<int32_t, SlotData::BONUS_VALUES> bonusValues{};
    std::array<int32_t, SlotData::BONUS_VALUES> bonusValuesRand{};
    uint32_t bonusPrize = 0;
    uint32_t slotPrize = 0;
    uint32_t bonusMultiplier = 0;
    uint32_t bet = 0;
    uint32_t lines = 0;
    uint32_t creditNoPrize = 0;
    SecondChance secondChance = SecondChance::NONE;
};

// A machine's bonus game in the settings store, under keys of its own ("G02BONUSSTATE",
// "G02BONUSVALUE0", ...), next to the jackpots and written in the same transaction. A check value over
// every field tells a damaged record from a kept one. The keys are made once (PrepareKeys), so writing
// allocates nothing once every key exists in the store.
class StoredBonus {
  public:
    enum class Read {
        NONE,     // no bonus game was stored (or the last one ended)
        OK,       // `out` holds the stored bonus game
        DAMAGED,  // something is stored, but the check value or a field's range is wrong
    };

    void PrepareKeys(const std::string& gameID);
    // Stores the whole record.
    void Write(SettingsStore& store, const BonusSnapshot& bonus) const;
    // Marks that no bonus game is in progress (the state key only).
    void WriteNone(SettingsStore& store) const;
    // Reads the record into `out`. With DAMAGED, `out` still holds what was read, for a fallback.
    Read Load(const SettingsStore& store, BonusSnapshot& out) const;

  private:
    // Every field in key order: state, the scalars, the two arrays.
    static constexpr std::size_t SCALARS = 8;
    static constexpr std::size_t FIELDS = SCALARS + 2 * SlotData::BONUS_VALUES;
    using Fields = std::array<int32_t, FIELDS>;
    static Fields Flatten(const BonusSnapshot& bonus);
    static BonusSnapshot Unflatten(const Fields& fields);
    static int32_t Check(const Fields& fields);

    std::array<std::string, FIELDS> keys_;
    std::string checkKey_;
};
