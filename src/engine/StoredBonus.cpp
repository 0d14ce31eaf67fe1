/*
 * Saves an unfinished bonus game to the settings store and judges what comes back. Flatten and
 * Unflatten turn a snapshot into one integer array and back, and entry i of that array is stored
 * under keys_[i]. Write adds a hash of the array, which Load computes again from what it read.
 * PrepareKeys must run first, since the other calls use the key names it builds.
 */
#include "engine/StoredBonus.h"

#include <algorithm>

#include "engine/SlotState.h"
#include "platform/SettingsStore.h"

namespace {

// The order must match the indices 0..7 in Flatten and Unflatten; a swap here would store a value
// under another field's name.
constexpr const char* kScalarNames[] = {"STATE", "PRIZE", "LINEPRIZE", "MULTIPLY",
                                        "BET",   "LINES", "CREDIT",    "REPEAT"};

}  // namespace

void StoredBonus::PrepareKeys(const std::string& gameID) {
    static_assert(std::size(kScalarNames) == SCALARS);
    const std::string prefix = gameID + "BONUS";
    for (std::size_t i = 0; i < SCALARS; ++i)
        keys_[i] = prefix + kScalarNames[i];
    for (std::size_t i = 0; i < SlotData::BONUS_VALUES; ++i) {
        // The two arrays follow the scalars, so value i sits at SCALARS + i and its RAND partner
        // BONUS_VALUES places later.
        keys_[SCALARS + i] = prefix + "VALUE" + std::to_string(i);
        keys_[SCALARS + SlotData::BONUS_VALUES + i] = prefix + "RAND" + std::to_string(i);
    }
    checkKey_ = prefix + "CHECK";
}

StoredBonus::Fields StoredBonus::Flatten(const BonusSnapshot& bonus) {
    Fields f{};
    f[0] = static_cast<int32_t>(bonus.state);
    f[1] = static_cast<int32_t>(bonus.bonusPrize);
    f[2] = static_cast<int32_t>(bonus.slotPrize);
    f[3] = static_cast<int32_t>(bonus.bonusMultiplier);
    f[4] = static_cast<int32_t>(bonus.bet);
    f[5] = static_cast<int32_t>(bonus.lines);
    f[6] = static_cast<int32_t>(bonus.creditNoPrize);
    f[7] = static_cast<int32_t>(bonus.secondChance);
    std::copy(bonus.bonusValues.begin(), bonus.bonusValues.end(), f.begin() + SCALARS);
    std::copy(bonus.bonusValuesRand.begin(), bonus.bonusValuesRand.end(),
              f.begin() + SCALARS + SlotData::BONUS_VALUES);
    return f;
}

// Mirrors Flatten index by index; a field added to one needs the same place in the other.
BonusSnapshot StoredBonus::Unflatten(const Fields& f) {
    BonusSnapshot bonus;
    bonus.state = static_cast<SlotState>(f[0]);
    bonus.bonusPrize = static_cast<uint32_t>(f[1]);
    bonus.slotPrize = static_cast<uint32_t>(f[2]);
    bonus.bonusMultiplier = static_cast<uint32_t>(f[3]);
    bonus.bet = static_cast<uint32_t>(f[4]);
    bonus.lines = static_cast<uint32_t>(f[5]);
    bonus.creditNoPrize = static_cast<uint32_t>(f[6]);
    bonus.secondChance = static_cast<SecondChance>(f[7]);
    std::copy_n(f.begin() + SCALARS, SlotData::BONUS_VALUES, bonus.bonusValues.begin());
    std::copy_n(f.begin() + SCALARS + SlotData::BONUS_VALUES, SlotData::BONUS_VALUES,
                bonus.bonusValuesRand.begin());
    return bonus;
}

// FNV-1a over the fields' bytes: any changed, lost or swapped value shows.
int32_t StoredBonus::Check(const Fields& fields) {
    uint32_t hash = 2166136261u;
    for (const int32_t field : fields) {
        const auto value = static_cast<uint32_t>(field);
        // Shifting takes the low byte first on every platform, so the hash does not depend on byte
        // order.
        for (int shift = 0; shift < 32; shift += 8) {
            hash ^= (value >> shift) & 0xFFu;
            hash *= 16777619u;
        }
    }
    return static_cast<int32_t>(hash);
}

void StoredBonus::Write(SettingsStore& store, const BonusSnapshot& bonus) const {
    const Fields fields = Flatten(bonus);
    for (std::size_t i = 0; i < FIELDS; ++i)
        store.SetInt(keys_[i], fields[i]);
    store.SetInt(checkKey_, Check(fields));
}

void StoredBonus::WriteNone(SettingsStore& store) const {
    // The other keys keep their old values; Load stops at the BET state and never looks at them.
    store.SetInt(keys_[0], static_cast<int32_t>(SlotState::BET));
}

StoredBonus::Read StoredBonus::Load(const SettingsStore& store, BonusSnapshot& out) const {
    const int32_t state = store.GetInt(keys_[0], static_cast<int32_t>(SlotState::BET));
    if (state == static_cast<int32_t>(SlotState::BET)) return Read::NONE;
    Fields fields{};
    for (std::size_t i = 0; i < FIELDS; ++i)
        fields[i] = store.GetInt(keys_[i], 0);
    // Filled before the verdict, so that a damaged record still reaches the caller.
    out = Unflatten(fields);
    // A lost key reads as 0 above, which is also a valid value, so presence is tested separately.
    const bool complete = std::all_of(keys_.begin(), keys_.end(),
                                      [&store](const std::string& key) { return store.HasKey(key); });
    // Prizes, stakes and credits are written from unsigned values that never reach the sign bit.
    const bool inRange =
        std::all_of(fields.begin() + 1, fields.begin() + SCALARS, [](int32_t v) { return v >= 0; });
    const bool knownChance = fields[7] <= static_cast<int32_t>(SecondChance::OFFERED);
    // The complement differs from the hash in every bit, so a missing check key can never pass as
    // a match.
    const bool checked = store.GetInt(checkKey_, ~Check(fields)) == Check(fields);
    return complete && checked && inRange && knownChance && IsBonus(out.state) ? Read::OK : Read::DAMAGED;
}
