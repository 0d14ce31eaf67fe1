// The bonus outcomes of SlotMachine: preparing each bonus game, deciding every pick, paying it and
// storing the machine afterwards.
#include <algorithm>
#include <utility>

#include "engine/SlotMachine.h"
#include "platform/Log.h"

namespace {

constexpr std::size_t Index(int32_t i) {
    return static_cast<std::size_t>(i);
}

}  // namespace

// The multiplier comes from the current result, so that result must be filled in before any stake
// is taken. With basePrice 1, bet 2 and multiplier 3 the stake is 6, and a frog worth 75 then pays
// 450.
uint32_t SlotMachine::BonusStake() const {
    return config.basePrice * data.bet * GetResult().bonusMultiplier;
}

// Depends only on its arguments and the config, because OfferIsPossible recomputes a stored prize
// with it and compares. v must be at least 1: the subtraction below is unsigned and would wrap at
// 0.
uint32_t SlotMachine::SpinPrize(uint32_t bonusId, uint32_t stake, uint32_t slotPrize, int32_t v) const {
    const auto pips = static_cast<uint32_t>(v);
    if (bonusId == 4) return stake * pips * 70;
    // Without a configured prize a face of 1 pays nothing and a face of 4 pays three times stake *
    // slotPrize. With one, every face pays, in proportion to its pips.
    return config.bonus5Prize != 0 ? stake * config.bonus5Prize * pips : stake * slotPrize * (pips - 1);
}

// Clears the shown values before the game is set up, since a nonzero entry counts as an opened box
// in bonus 1. An unknown id leaves the state as it was.
void SlotMachine::SetStateBonus(uint32_t bonusId) {
    data.bonusValues.fill(0);
    switch (bonusId) {
        case 1:
            InitBonus01();
            break;
        case 2:
            InitBonus02();
            break;
        case 3:
            InitBonus03();
            break;
        case 4:
            InitBonus04();
            break;
        case 5:
            InitBonus05();
            break;
        case 6:
            InitBonus06();
            break;
        case 7:
            InitBonus07();
            break;
        case 8:
            InitBonus08();
            break;
        case 9:
            InitBonus09();
            break;
        default:
            break;
    }
}

// Counts a game as started. RepeatBonus sets the state directly instead, so a second chance is not
// counted as another game.
void SlotMachine::EnterBonus(uint32_t bonusId) {
    data.state = BonusState(bonusId);
    data.bonusCount[BonusIndex(bonusId)] += 1;
}

// Only swaps within the first count entries, so their contents stay the same set, which the check
// of a stored game relies on. count is not clamped here and must fit the array.
void SlotMachine::ShuffleBonusValues(int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        const auto j = static_cast<int32_t>(random.Below(static_cast<uint32_t>(count)));
        std::swap(data.bonusValuesRand[Index(i)], data.bonusValuesRand[Index(j)]);
    }
}

// The common end of bonus games 2..7: pay the whole bonus prize, back to betting, store.
void SlotMachine::EndBonus(uint32_t bonusId) {
    SlotResult& res = GetResult();
    PayCredit(res.bonusPrize);
    data.creditOutBonus[BonusIndex(bonusId)] += res.bonusPrize;
    // The state must be BET before the save, or the finished game would be stored as still
    // running. The prize stays in the result, where RepeatBonus needs it to take the payment back.
    data.state = SlotState::BET;
    Save(true);
}

void SlotMachine::InitBonus01() {
    EnterBonus(1);
    const auto s = static_cast<int32_t>(BonusStake());
    constexpr std::array<int32_t, 11> kBoxes = {2, 2, 5, 5, 10, 10, 20, 20, 50, 50, 100};
    // Boxes hold credits already multiplied by the stake, unlike the frogs and the bonus 3 prizes,
    // which are multiplied when picked. At stake 2 they run from 4 to 200.
    for (std::size_t i = 0; i < kBoxes.size(); ++i)
        data.bonusValuesRand[i] = kBoxes[i] * s;
    // The end box is negative and not scaled, so its sign alone tells it from a prize.
    data.bonusValuesRand[11] = -1;
    ShuffleBonusValues(12);
}

void SlotMachine::InitBonus02() {
    EnterBonus(2);
    constexpr std::array<int32_t, 5> kFrogs = {50, 75, 100, 150, -1};
    std::copy(kFrogs.begin(), kFrogs.end(), data.bonusValuesRand.begin());
    ShuffleBonusValues(5);
    DebugShowBonus(5);
}

void SlotMachine::InitBonus03() {
    EnterBonus(3);
    constexpr std::array<int32_t, 5> kPrizes = {150, 200, 250, 500, 1000};
    for (std::size_t i = 0; i < kPrizes.size(); ++i) {
        // Init refuses a list shorter than five.
        data.bonusValuesRand[i] =
            config.bonus3Prize.size() >= 5 ? static_cast<int32_t>(config.bonus3Prize[i]) : kPrizes[i];
    }
    ShuffleBonusValues(5);
}

// Nothing is laid out beforehand: the pick draws the outcome itself. Bonuses 5, 6 and 7 work the
// same way.
void SlotMachine::InitBonus04() {
    EnterBonus(4);
}
void SlotMachine::InitBonus05() {
    EnterBonus(5);
}
void SlotMachine::InitBonus06() {
    EnterBonus(6);
}
void SlotMachine::InitBonus07() {
    EnterBonus(7);
}
void SlotMachine::InitBonus09() {
    EnterBonus(9);
}

void SlotMachine::InitBonus08() {
    EnterBonus(8);
    LoadBonus8Table(0);
    // Entry 5 counts the races already run, next to the prizes of the coming race.
    data.bonusValuesRand[5] = 0;
}

// A stored race is checked by building the table again from the same bet, multiplier and pass, so
// the config function must give equal prizes for equal arguments.
void SlotMachine::LoadBonus8Table(int32_t pass) {
    if (!config.bonus8CreateTable) {
        Log::Write("No bonus 8 table");
        return;
    }
    const SlotConfig::Bonus8Prizes prizes =
        config.bonus8CreateTable(data.bet, GetResult().bonusMultiplier, pass);
    std::copy(prizes.begin(), prizes.end(), data.bonusValuesRand.begin());
}

// The value is a percentage: the picks act when a draw from 0 to 99 falls below it, so 30 acts on
// 30 draws in 100. A missing entry gives 0, which switches the adjustment off.
int32_t SlotMachine::GetBonusDifficult(int32_t pos) const {
    if (pos < 0 || Index(pos) >= config.bonusDificulty.size()) return 0;
    return config.bonusDificulty[Index(pos)];
}

void SlotMachine::BonusTradeValueRand(int32_t pos, int32_t count, bool hasToBeZero) {
    count = std::min(count, SlotData::BONUS_VALUES);
    if (pos < 0 || pos >= SlotData::BONUS_VALUES || count < 1) return;
    // The limit ends the search when no entry qualifies, for example with a count of 1; the order
    // then stays unchanged.
    for (int attempt = 0; attempt < 101; ++attempt) {
        const auto r = static_cast<int32_t>(random.Below(static_cast<uint32_t>(count)));
        if (r == pos || (hasToBeZero && data.bonusValues[Index(r)] != 0)) continue;
        std::swap(data.bonusValuesRand[Index(r)], data.bonusValuesRand[Index(pos)]);
        return;
    }
}

// Swaps the first matching entry with the one at pos, so no value is lost or doubled. Without a
// match nothing changes.
void SlotMachine::BonusFindValueRand(int32_t pos, int32_t count, int32_t toFind, bool hasToBeZero) {
    count = std::min(count, SlotData::BONUS_VALUES);
    if (count < 1 || pos < 0 || pos >= SlotData::BONUS_VALUES) return;
    for (int32_t i = 0; i < count; ++i) {
        if (data.bonusValuesRand[Index(i)] != toFind) continue;
        if (hasToBeZero && data.bonusValues[Index(i)] != 0) continue;
        data.bonusValuesRand[Index(i)] = data.bonusValuesRand[Index(pos)];
        data.bonusValuesRand[Index(pos)] = toFind;
        return;
    }
}

void SlotMachine::DebugShowBonus(int32_t count) const {
    if (!Log::Enabled()) return;  // the simulator starts millions of these games
    std::string text = "Bonus ";
    for (int32_t i = 0; i < std::min(count, SlotData::BONUS_VALUES); ++i) {
        text += std::to_string(data.bonusValuesRand[Index(i)]) + " ";
    }
    Log::Write(text);
}

// A refused pick returns -1 and changes nothing; an opened box is refused because its shown value
// is nonzero.
int32_t SlotMachine::Bonus01Pick(int32_t pos) {
    if (data.state != SlotState::BONUS1 || pos < 0 || pos > 11 || data.bonusValues[Index(pos)] != 0)
        return -1;
    const int32_t d = GetBonusDifficult(0);
    int32_t opened = 0;
    int32_t big = 0;
    for (std::size_t i = 0; i < 12; ++i) {
        if (data.bonusValues[i] != 0) ++opened;
        // Compares credits, not multiples: at stake 5 a box of 10 holds 50 and counts here.
        if (data.bonusValues[i] >= 50) ++big;
    }
    // The first two boxes never end the game.
    if (opened <= 1 && data.bonusValuesRand[Index(pos)] < 0) BonusTradeValueRand(pos, 12, true);
    if (data.bonusValuesRand[Index(pos)] > 0 && d != 0 && (opened >= 6 || big >= 1) &&
        static_cast<int32_t>(random.Below(100)) < d) {
        // Opened boxes need no exclusion, because opening the end box finishes the game and so it
        // is still closed here.
        BonusFindValueRand(pos, 12, -1, false);
    }
    const int32_t value = data.bonusValuesRand[Index(pos)];
    data.bonusValues[Index(pos)] = value;
    SlotResult& res = GetResult();
    if (value > 0) res.bonusPrize += static_cast<uint32_t>(value);
    // opened was counted before this pick, so 10 means this is the eleventh box. The prize only
    // adds up until then and is paid once, at the end.
    if (opened > 9 || value < 0) {
        data.state = SlotState::BET;
        PayCredit(res.bonusPrize);
        data.creditOutBonus[BonusIndex(1)] += res.bonusPrize;
    }
    Save(true);
    return 0;
}

int32_t SlotMachine::Bonus02Pick(int32_t pos) {
    // The cast turns a negative position into a huge number, so one comparison rejects both ends.
    if (static_cast<uint32_t>(pos) > 4 || data.state != SlotState::BONUS2) return -1;
    std::copy_n(data.bonusValuesRand.begin(), 5, data.bonusValues.begin());
    const int32_t v = data.bonusValues[Index(pos)];
    if (v < 1) {
        // Called directly rather than through SetStateBonus, so the five frogs stay shown;
        // BonusIsPossible accepts them under bonus 3.
        InitBonus03();  // the bonus frog: the hand goes on with bonus 3
        Save(true);
        return 0;
    }
    GetResult().bonusPrize += BonusStake() * static_cast<uint32_t>(v);
    EndBonus(2);
    return 0;
}

int32_t SlotMachine::Bonus03Pick(int32_t pos) {
    if (static_cast<uint32_t>(pos) > 4 || data.state != SlotState::BONUS3) return -1;
    const int32_t d = GetBonusDifficult(2);
    if (d != 0) {
        // With the default list a picked 500 changes places with the 200, and a picked 1000 with
        // the 250, so the prizes revealed afterwards are still the full set.
        if (data.bonusValuesRand[Index(pos)] == 500 && static_cast<int32_t>(random.Below(100)) < d)
            BonusFindValueRand(pos, 12, 200, false);
        if (data.bonusValuesRand[Index(pos)] == 1000 && static_cast<int32_t>(random.Below(100)) < d)
            BonusFindValueRand(pos, 12, 250, false);
    }
    std::copy_n(data.bonusValuesRand.begin(), 5, data.bonusValues.begin());
    GetResult().bonusPrize += BonusStake() * static_cast<uint32_t>(data.bonusValues[Index(pos)]);
    EndBonus(3);
    return 0;
}

int32_t SlotMachine::Bonus04Pick() {
    if (data.state != SlotState::BONUS4) return -1;
    const int32_t d = GetBonusDifficult(3);
    const uint32_t r = random.Below(100);
    // Fields up to 24 come up in 28 draws of 100, up to 17 in 27, up to 10 in 35 and up to 5 in
    // the last 10.
    const uint32_t range = r < 28 ? 24 : r < 55 ? 17 : r < 90 ? 10 : 5;
    auto v = static_cast<int32_t>(random.Below(range) + 1);
    if (d != 0 && static_cast<int32_t>(random.Below(100)) < d) {
        if (v >= 18) {
            v = static_cast<int32_t>(random.Below(14) + 1);
        } else if (v >= 11) {
            v = static_cast<int32_t>(random.Below(8) + 1);
        } else if (v >= 3) {
            v -= 2;
        } else if (v == 2) {
            v = 1;
        }
    }
    // Comes after the difficulty step, which could otherwise lower the result again.
    if (data.repetingBonus) {
        Log::Write("repeting");
        if (v <= 5) {
            Log::Write("repeting");
            v = static_cast<int32_t>(random.Below(10) + 6);  // a second spin never shows less than 6
        }
    }
    data.bonusValues[0] = v;
    SlotResult& res = GetResult();
    res.bonusPrize += SpinPrize(4, BonusStake(), res.slotPrize, v);
    EndBonus(4);
    return 0;
}

int32_t SlotMachine::Bonus05Pick() {
    if (data.state != SlotState::BONUS5) return -1;
    const int32_t d = GetBonusDifficult(4);
    auto v = static_cast<int32_t>(random.Below(6) + 1);
    if (d != 0 && static_cast<int32_t>(random.Below(100)) < d) {
        // A 5 becomes 1 to 3, a 6 becomes 1 to 4, and 2 to 4 drop by one; a 1 stays.
        if (v == 5) {
            v = static_cast<int32_t>(random.Below(3) + 1);
        } else if (v == 6) {
            v = static_cast<int32_t>(random.Below(4) + 1);
        } else if (v >= 2) {
            v -= 1;
        }
    }
    if (data.repetingBonus) {
        Log::Write("repeting");
        // A second throw turns a 1 into 2 to 5, so it still wins where a 1 would pay nothing.
        if (v == 1) v = static_cast<int32_t>(random.Below(4) + 2);
    }
    data.bonusValues[0] = v;
    SlotResult& res = GetResult();
    res.bonusPrize += SpinPrize(5, BonusStake(), res.slotPrize, v);
    EndBonus(5);
    return 0;
}

int32_t SlotMachine::Bonus06Pick() {
    if (data.state != SlotState::BONUS6) return -1;
    const uint32_t r = random.Below(100);
    int32_t h;
    if (r < 20) {
        h = static_cast<int32_t>(random.Below(6));
    } else if (r < 50) {
        h = static_cast<int32_t>(random.Below(4));
    } else {
        h = static_cast<int32_t>(random.Below(3));
        // Folding 0 into 1 makes 1 twice as likely as 2 in this branch.
        if (h == 0) h = 1;
    }
    auto t = static_cast<int32_t>(random.Below(10));
    const auto u = static_cast<int32_t>(random.Below(10));
    const int32_t d = GetBonusDifficult(5);
    if (d != 0 && h > 0 && static_cast<int32_t>(random.Below(100)) < d) h = h >= 2 ? h - 2 : h - 1;
    // The tens digit is never 0, so the smallest result is 10. Digits 2, 3 and 7 pay 237 stakes.
    while (t == 0)
        t = static_cast<int32_t>(random.Below(10));
    data.bonusValues[0] = h;
    data.bonusValues[1] = t;
    data.bonusValues[2] = u;
    GetResult().bonusPrize += BonusStake() * static_cast<uint32_t>(100 * h + 10 * t + u);
    EndBonus(6);
    return 0;
}

int32_t SlotMachine::Bonus07Pick() {
    if (data.state != SlotState::BONUS7) return -1;
    SlotResult& res = GetResult();
    // The multiplier is already in here, so the prize below uses basePrice and bet instead of
    // BonusStake. A draw of 5 at multiplier 2 gives (50 + 50) * 2 + 50 = 250.
    const uint32_t v = (random.Below(24) * 10 + 50) * res.bonusMultiplier + 50;
    data.bonusValues[0] = static_cast<int32_t>(v);
    res.bonusPrize += config.basePrice * data.bet * v;
    EndBonus(7);
    return 0;
}

int32_t SlotMachine::Bonus08Pick() {
    if (data.state != SlotState::BONUS8) return -1;
    if (!config.bonus8CreateTable) return -2;
    const int32_t n = data.bonusValuesRand[5];
    auto a = static_cast<int32_t>(random.Below(5));
    // The first race is nearly always won, the fifth rarely, the sixth never.
    if (n == 0 && a >= 3) a = static_cast<int32_t>(random.Below(5));
    if ((n == 0 && a >= 3) || (n == 4 && a <= 2)) {
        a = static_cast<int32_t>(random.Below(5));
    } else if (n == 5 && a <= 2) {
        a = static_cast<int32_t>(random.Below(2) + 3);
    }
    const int32_t p = data.bonusValuesRand[Index(a)];
    const auto paid = static_cast<uint32_t>(std::max(p, 0));
    GetResult().bonusPrize += paid;
    // Pays this race alone; bonusPrize holds the total, and earlier races are already in the
    // wallet.
    PayCredit(paid);
    data.creditOutBonus[BonusIndex(8)] += paid;
    data.bonusValues[0] = a;
    data.bonusValues[1] = p;
    data.bonusValuesRand[5] = n + 1;
    // Overwrites the prizes, so p had to be read first. Table and race count must move together,
    // or the stored game would fail its check.
    LoadBonus8Table(n + 1);
    if (a > 2) data.state = SlotState::BET;
    // Each race is paid at once, so it is stored at once: quitting after a race must not lose it.
    Save(true);
    return 0;
}

// Takes a finished roulette or die result back so that bonus `bonusId` can be played once more.
int32_t SlotMachine::RepeatBonus(uint32_t bonusId) {
    data.state = BonusState(bonusId);
    SlotResult& res = GetResult();
    // Undoes what EndBonus booked, and must run before the prize is set to 0. The next pick adds
    // to bonusPrize, so a leftover would be paid again.
    data.creditOutBonus[BonusIndex(bonusId)] -= res.bonusPrize;
    UnPayCredit(res.bonusPrize);
    res.bonusPrize = 0;
    data.repetingBonus = true;
    secondChanceOffered = 0;
    // The prize went back to the machine: a crash before the second spin must find the game waiting.
    Save(true);
    return 0;
}

void SlotMachine::OfferSecondChance() {
    const uint32_t id = GetResult().bonusId;
    if (data.state != SlotState::BET || data.repetingBonus || (id != 4 && id != 5)) return;
    // Repeating the same offer does not save again.
    if (secondChanceOffered == id) return;
    secondChanceOffered = id;
    Save(false);
}

void SlotMachine::DropSecondChance() {
    if (secondChanceOffered == 0) return;
    secondChanceOffered = 0;
    Save(false);
}

// An open offer counts as a game in progress although the state is BET; StoreBonus relies on this
// to keep the offer, and to clear it once it is dropped.
SlotState SlotMachine::GameInProgress() const {
    if (data.state == SlotState::BET && secondChanceOffered != 0) return BonusState(secondChanceOffered);
    return data.state;
}

int32_t SlotMachine::RepeatBonus4() {
    return RepeatBonus(4);
}

int32_t SlotMachine::RepeatBonus5() {
    return RepeatBonus(5);
}
