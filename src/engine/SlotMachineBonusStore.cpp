// A bonus game of SlotMachine kept in the settings store, so that a game in progress survives the
// process dying in it: written with every save while the game runs, read back by Load.
#include <algorithm>
#include <string>

#include "engine/SlotMachine.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"

namespace {

constexpr std::size_t Index(int32_t i) {
    return static_cast<std::size_t>(i);
}

// The first N entries of `values` are, in some order, those of `expected`.
template <std::size_t N>
bool SameEntries(const std::array<int32_t, SlotData::BONUS_VALUES>& values, std::array<int32_t, N> expected) {
    std::array<int32_t, N> held{};
    std::copy_n(values.begin(), N, held.begin());
    std::sort(held.begin(), held.end());
    std::sort(expected.begin(), expected.end());
    return held == expected;
}

bool AllZeroFrom(const std::array<int32_t, SlotData::BONUS_VALUES>& values, std::size_t first) {
    return std::all_of(values.begin() + static_cast<std::ptrdiff_t>(first), values.end(),
                       [](int32_t v) { return v == 0; });
}

}  // namespace

BonusSnapshot SlotMachine::SnapshotBonus() const {
    const SlotResult& res = GetResult();
    BonusSnapshot bonus;
    bonus.state = data.state;
    bonus.bonusValues = data.bonusValues;
    bonus.bonusValuesRand = data.bonusValuesRand;
    bonus.bonusPrize = res.bonusPrize;
    bonus.slotPrize = res.slotPrize;
    bonus.bonusMultiplier = res.bonusMultiplier;
    bonus.bet = data.bet;
    bonus.lines = data.lines;
    bonus.creditNoPrize = data.creditNoPrize;
    bonus.secondChance = data.repetingBonus ? SecondChance::TAKEN : SecondChance::NONE;
    if (data.state == SlotState::BET && secondChanceOffered != 0) {
        // The game has ended and paid; what is kept is the offer to play it again.
        bonus.state = BonusState(secondChanceOffered);
        bonus.secondChance = SecondChance::OFFERED;
    }
    return bonus;
}

void SlotMachine::StoreBonus(SettingsStore& store) {
    if (GameInProgress() != SlotState::BET) {
        storedBonus.Write(store, SnapshotBonus());
        bonusStored = true;
    } else if (bonusStored) {
        storedBonus.WriteNone(store);
        bonusStored = false;
    }
}

void SlotMachine::LoadBonus(const SettingsStore& store) {
    bonusResume = BonusResume::NONE;
    BonusSnapshot bonus;
    const StoredBonus::Read read = storedBonus.Load(store, bonus);
    if (read == StoredBonus::Read::NONE) return;
    bonusStored = true;  // the next save marks it over, whatever happens to it here
    const std::string game = config.gameID + " " + StateName(bonus.state);
    if (read == StoredBonus::Read::OK && BonusIsPossible(bonus)) {
        ResumeBonus(bonus);
        bonusResume = BonusResume::RESUMED;
        Log::Write("Resuming the stored bonus game of " + game + ", prize so far " +
                   std::to_string(bonus.bonusPrize));
        return;
    }
    if (bonus.secondChance == SecondChance::OFFERED) {
        // Its prize is in the wallet: playing the game afresh would pay it twice.
        bonusResume = BonusResume::DROPPED;
        Log::Write("Stored second chance of " + game + " is damaged: dropped, the game's prize kept");
        return;
    }
    const uint32_t id = BonusIdOf(bonus.state);
    // Bonus 9 has no pick, and a race needs the machine's table: nothing could ever end those.
    const bool playable = id != 0 && id != 9 && (id != 8 || config.bonus8CreateTable);
    if (!playable) {
        bonusResume = BonusResume::DROPPED;
        Log::Write("Stored bonus game of " + config.gameID + " (state " +
                   std::to_string(static_cast<int32_t>(bonus.state)) +
                   ") is damaged and cannot be played: dropped");
        return;
    }
    RestartBonus(bonus);
    bonusResume = BonusResume::DAMAGED;
    Log::Write("Stored bonus game of " + game + " is damaged: paid with the default picks");
}

bool SlotMachine::BonusIsPossible(const BonusSnapshot& bonus) const {
    const uint32_t lineSlots = static_cast<uint32_t>(config.lines.size()) + SlotData::REELS;
    if (bonus.bet < 1 || bonus.bet > config.betMax || bonus.lines < 1 || bonus.lines > lineMax) return false;
    if (bonus.bonusMultiplier < 1 || bonus.bonusMultiplier > UINT8_MAX * lineSlots) return false;
    const bool nothingWonYet = bonus.bonusPrize == 0;
    const auto& rand = bonus.bonusValuesRand;
    switch (bonus.state) {
        case SlotState::BONUS1:
            return BoxesArePossible(bonus);
        case SlotState::BONUS2:
            return nothingWonYet && SameEntries(rand, std::array<int32_t, 5>{50, 75, 100, 150, -1}) &&
                   AllZeroFrom(bonus.bonusValues, 0);
        case SlotState::BONUS3: {
            std::array<int32_t, 5> prizes = {150, 200, 250, 500, 1000};
            if (config.bonus3Prize.size() >= 5)
                for (std::size_t i = 0; i < prizes.size(); ++i)
                    prizes[i] = static_cast<int32_t>(config.bonus3Prize[i]);
            // Straight from a hand, or after the bonus frog (the frogs stay shown).
            const bool fromFrogs =
                SameEntries(bonus.bonusValues, std::array<int32_t, 5>{50, 75, 100, 150, -1});
            return nothingWonYet && SameEntries(rand, prizes) &&
                   AllZeroFrom(bonus.bonusValues, fromFrogs ? 5 : 0);
        }
        case SlotState::BONUS8: {
            const int32_t races = rand[5];
            if (!config.bonus8CreateTable || races < 0 || races > 5) return false;
            const SlotConfig::Bonus8Prizes table = config.bonus8CreateTable(
                static_cast<int32_t>(bonus.bet), static_cast<int32_t>(bonus.bonusMultiplier), races);
            return std::equal(table.begin(), table.end(), rand.begin()) && (races > 0 || nothingWonYet);
        }
        case SlotState::BONUS4:
        case SlotState::BONUS5:
            // A roulette or die taken back has given its prize back; an offer follows a paid result.
            return bonus.secondChance == SecondChance::OFFERED ? OfferIsPossible(bonus) : nothingWonYet;
        case SlotState::BONUS6:
        case SlotState::BONUS7:
            // One action ends these, and they have no second chance.
            return nothingWonYet && bonus.secondChance != SecondChance::OFFERED;
        default:
            return false;  // bonus 9 has no pick to end it
    }
}

// The twelve boxes hold their contents in some order; every opened box shows its own, none of them the
// end box, and the prize so far is what they held.
bool SlotMachine::BoxesArePossible(const BonusSnapshot& bonus) const {
    const int32_t s = static_cast<int32_t>(config.basePrice * bonus.bet * bonus.bonusMultiplier);
    std::array<int32_t, 12> boxes = {2, 2, 5, 5, 10, 10, 20, 20, 50, 50, 100, 0};
    for (int32_t& box : boxes)
        box *= s;
    boxes[11] = -1;
    if (!SameEntries(bonus.bonusValuesRand, boxes) || !AllZeroFrom(bonus.bonusValues, 12)) return false;
    int32_t opened = 0;
    uint32_t prize = 0;
    for (int32_t i = 0; i < 12; ++i) {
        const int32_t value = bonus.bonusValues[Index(i)];
        if (value == 0) continue;
        if (value != bonus.bonusValuesRand[Index(i)] || value < 0) return false;
        ++opened;
        prize += static_cast<uint32_t>(value);
    }
    return opened <= 10 && prize == bonus.bonusPrize;
}

// The offer follows a first spin or throw that showed a field or face of its game and was paid for it.
bool SlotMachine::OfferIsPossible(const BonusSnapshot& bonus) const {
    const uint32_t id = BonusIdOf(bonus.state);
    const int32_t v = bonus.bonusValues[0];
    if (v < 1 || v > (id == 4 ? 24 : 6) || !AllZeroFrom(bonus.bonusValues, 1)) return false;
    const uint32_t stake = config.basePrice * bonus.bet * bonus.bonusMultiplier;
    return bonus.bonusPrize == SpinPrize(id, stake, bonus.slotPrize, v);
}

void SlotMachine::ResumeBonus(const BonusSnapshot& bonus) {
    data.state = bonus.state;
    data.bonusValues = bonus.bonusValues;
    data.bonusValuesRand = bonus.bonusValuesRand;
    data.bet = static_cast<uint16_t>(bonus.bet);
    data.lines = static_cast<uint16_t>(bonus.lines);
    // Only shown on the screens: hands played on the other machines since may have spent credit.
    data.creditNoPrize = std::min(bonus.creditNoPrize, GetCredit());
    data.repetingBonus = bonus.secondChance == SecondChance::TAKEN;
    const bool offered = bonus.secondChance == SecondChance::OFFERED;
    secondChanceOffered = offered ? BonusIdOf(bonus.state) : 0;
    if (offered) data.state = SlotState::BET;
    SlotResult& res = GetResult();
    res.Clear();
    PrepareResult(res);
    res.bonusId = BonusIdOf(bonus.state);
    res.bonusMultiplier = static_cast<uint16_t>(bonus.bonusMultiplier);
    res.slotPrize = bonus.slotPrize;
    res.bonusPrize = bonus.bonusPrize;
}

// A fresh game of the stored bonus, at the stored stake where it is believable and the smallest one
// where it is not; the wallet keeps what earlier picks paid.
void SlotMachine::RestartBonus(const BonusSnapshot& bonus) {
    const uint32_t lineSlots = static_cast<uint32_t>(config.lines.size()) + SlotData::REELS;
    data.bet = static_cast<uint16_t>(bonus.bet >= 1 && bonus.bet <= config.betMax ? bonus.bet : 1);
    data.creditNoPrize = GetCredit();
    data.repetingBonus = false;
    SlotResult& res = GetResult();
    res.Clear();
    PrepareResult(res);
    const uint32_t id = BonusIdOf(bonus.state);
    res.bonusId = id;
    res.bonusMultiplier = static_cast<uint16_t>(
        bonus.bonusMultiplier >= 1 && bonus.bonusMultiplier <= UINT8_MAX * lineSlots ? bonus.bonusMultiplier
                                                                                     : 1);
    res.slotPrize = bonus.slotPrize <= UINT16_MAX * lineSlots ? bonus.slotPrize : 0;
    SetStateBonus(id);
}
