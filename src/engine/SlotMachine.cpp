/*
 * Plays one machine's hands: draws a grid, evaluates its lines, lets the payout control accept or
 * reject it, and moves the credits. Load comes first, as it prepares the line cells, storage keys
 * and shortcuts that the other methods read. Play checks the bet, then NextHand repeats draw,
 * CheckPrizes and CheckPrizeRemove until a hand is accepted, paying any jackpot and lottery prize
 * on the way. Play then takes the price, pays the line prize and saves. The steps share the bets,
 * grid, jackpots and statistics in data, and the player's wallet behind credit.
 */
#include "engine/SlotMachine.h"

#include <algorithm>
#include <cstring>

#include "engine/LineRule.h"
#include "engine/StoredValue.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"

namespace {

// Cells are numbered row by row: reel 2 in row 1 is bit 7, value 128. A full grid uses bits 0 to
// 14.
constexpr int32_t CellBit(int32_t reel, int32_t row) {
    return 1 << (row * 5 + reel);
}

// The evaluation never reads past these, whatever the configuration.

}  // namespace

SlotMachine::SlotMachine(Random& rng) : random(rng) {}

// Answers -1 whatever code it is given and logs nothing, unlike the function of the same name in
// SlotConfig.
int32_t SlotMachine::SlotError(int32_t /*err*/, const std::string& /*error*/) {
    return -1;
}

// ---- Lifecycle and storage ---------------------------------------------------------------------

int32_t SlotMachine::Load(SlotCredit& cred, SlotConfig conf) {
    // The wallet is kept by address, so it has to outlive this machine.
    credit = &cred;
    // The copy is validated before it replaces config, so a rejected definition leaves the current
    // one in place.
    if (conf.Init() != 0) return -1;
    config = std::move(conf);
    loaded = true;
    // A table another machine built for these prizes is used from the first draw (unless the line
    // table is never to be used: UINT32_MAX).
    if (lineTableAfter != UINT32_MAX) lineTable = LineOutcomeTable::Built(config);
    // Has to precede the reads below: they use the keys, and the starting line count uses lineMax,
    // all set here.
    PrepareKeys();
    PrepareLosingHandShortcut();

    const SettingsStore& store = credit->Store();
    const int32_t slots = config.JackpotSlots();
    for (int32_t i = 0; i < SlotConfig::JACKPOT_COUNT_MAX; ++i) {
        const auto index = static_cast<std::size_t>(i);
        data.jackpot[index] = 0;
        // A jackpot outside its own limits is kept and mended by the next hand; a negative one was
        // never stored by the game (and would read as one of four thousand million).
        if (i < slots)
            data.jackpot[index] =
                ReadStoredValue(store, jackpotKeys[index], config.jackpotMin[index], 0, INT32_MAX);
    }
    data.bet = 1;
    data.lineBet.fill(1);
    data.lines = lineMax;
    data.state = SlotState::BET;
    ShuffleIcons();
    LoadBonus(store);
    if (config.senaBet == 0) return 0;

    data.senaValue = ReadStoredValue(store, senaKey, config.senaMin, 0, INT32_MAX);
    data.senaMask =
        static_cast<uint16_t>(ReadStoredValue(store, senaMaskKey, 0, 0, (1u << SlotData::SENA_NUMBERS) - 1));
    // Six distinct balls 1..SENA_BALLS, or none stored yet (0). Anything else gets a fresh draw.
    bool numbersOk = true;
    // Each ball is compared with those read before it, so a repeated number is found when its
    // second copy is read.
    for (std::size_t i = 0; i < data.senaNumber.size(); ++i) {
        data.senaNumber[i] =
            static_cast<uint8_t>(ReadStoredValue(store, senaNumberKeys[i], 0, 0, SENA_BALLS));
        for (std::size_t j = 0; j < i; ++j)
            if (data.senaNumber[j] == data.senaNumber[i]) numbersOk = false;
        if (data.senaNumber[i] == 0) numbersOk = false;
    }
    // A zero in the first place is taken as nothing stored yet, which leads to a new draw without
    // a log entry.
    if (!numbersOk && data.senaNumber[0] != 0)
        Log::Write("Stored lottery numbers of " + config.gameID + " are damaged, drawing new ones");
    // The draw also clears senaMask, so marks stored for the old numbers are not carried over to
    // the new ones.
    if (!numbersOk) ShuffleSena();
    return 0;
}

// Jackpot keys count from 1 and lottery keys from 0, so a gameID of "X" gives "XJACKPOT1" and
// "XSENANUM0" first. Changing a name cuts the game off from values already stored under it.
void SlotMachine::PrepareKeys() {
    for (std::size_t i = 0; i < jackpotKeys.size(); ++i) {
        jackpotKeys[i] = config.gameID + "JACKPOT" + std::to_string(i + 1);
    }
    senaKey = config.gameID + "SENA";
    senaMaskKey = config.gameID + "SENAMASK";
    for (std::size_t i = 0; i < senaNumberKeys.size(); ++i) {
        senaNumberKeys[i] = config.gameID + "SENANUM" + std::to_string(i);
    }
    storedBonus.PrepareKeys(config.gameID);

    lineMax = config.GetLineMax();  // at most LINE_MAX (a valid configuration), below lineBet.size()
    payLines = config.lines.size();
    lineCells.assign(config.lines.size(), LineCells{});
    for (std::size_t l = 0; l < config.lines.size(); ++l) {
        LineCells& cells = lineCells[l];
        cells.row = config.lines[l];
        // Precomputes the cell mask for each of the 32 sets of reels, so a win's reel bits become
        // grid cells by one lookup. On a line along the middle row, reels 0 to 2 (value 7) give
        // bits 5, 6 and 7, which is 224.
        for (uint32_t reels = 0; reels < 32; ++reels) {
            int32_t mask = 0;
            for (int32_t reel = 0; reel < 5; ++reel) {
                if (((reels >> reel) & 1u) != 0)
                    mask |= CellBit(reel, cells.row[static_cast<std::size_t>(reel)]);
            }
            cells.reelMask[reels] = mask;
        }
    }
}

void SlotMachine::Store(bool saveCred) {
    SettingsStore& store = credit->Store();
    // One transaction spans the balance, jackpots, lottery and bonus, because a hand can change
    // them together: a paid jackpot raises the balance and resets its pot.
    SettingsTransaction transaction(store);
    if (saveCred) credit->Save();
    const int32_t slots = config.JackpotSlots();
    for (int32_t i = 0; i < slots; ++i) {
        const auto index = static_cast<std::size_t>(i);
        store.SetInt(jackpotKeys[index], static_cast<int32_t>(data.jackpot[index]));
    }
    if (config.senaBet != 0) {
        store.SetInt(senaKey, static_cast<int32_t>(data.senaValue));
        store.SetInt(senaMaskKey, data.senaMask);
        for (std::size_t i = 0; i < data.senaNumber.size(); ++i)
            store.SetInt(senaNumberKeys[i], data.senaNumber[i]);
    }
    StoreBonus(store);
}

// ---- Grid draw and wallet movements ------------------------------------------------------------

template <class Draw>
uint8_t SlotMachine::IconFor(Draw&& draw) const {
    // Without a lookup the weights are summed until they pass the draw: weights 2, 1, 3 and a draw
    // of 2 skip icon 0, as 2 is not below 2, and stop at icon 1, where the sum is 3. A zero sum
    // gives icon 0 and draws nothing.
    const uint32_t sum = config.GetIconFrequenceSum();
    if (sum == 0) return 0;
    const uint32_t r = draw(sum);
    const std::vector<uint8_t>& lookup = config.IconLookup();
    if (!lookup.empty()) return lookup[r];
    uint32_t running = 0;
    for (std::size_t icon = 0; icon < config.iconFrequence.size(); ++icon) {
        running += config.iconFrequence[icon];
        if (r < running) return static_cast<uint8_t>(icon);
    }
    // Reached only if the draw is not below the running total of all weights.
    return static_cast<uint8_t>(config.iconFrequence.size() - 1);
}

// Takes one of three paths: walking the weights, the lookup with redraws, or the lookup in a
// single pass. The single pass needs a fixed number of draws, which NOT_REPEAT cannot promise, as
// its middle cells may be redrawn.
void SlotMachine::ShuffleIcons() {
    const std::vector<uint8_t>& lookup = config.IconLookup();
    const bool noRepeat = config.shuffleMode == SlotShuffle::NOT_REPEAT;
    if (lookup.empty()) {
        // Weights too large for a lookup: each draw walks them.
        random.WithDraws(
            [this, noRepeat](auto draw) { FillGrid(noRepeat, [this, &draw] { return IconFor(draw); }); });
        return;
    }
    const uint32_t sum = config.GetIconFrequenceSum();
    const uint8_t* icons = lookup.data();
    if (noRepeat) {
        random.WithDraws([this, sum, icons](auto draw) {
            FillGrid(true, [&draw, sum, icons] { return icons[draw(sum)]; });
        });
        return;
    }
    // All fifteen draws in one pass, the same draws in the same order as cell by cell (the generator's
    // state is held in locals there, so these byte stores cannot make it reload).
    static_assert(sizeof(data.slot) == 15, "the grid is fifteen contiguous cells");
    // The pointer runs on through all five reels, so i counts cells reel by reel, with three rows
    // in each.
    uint8_t* cells = data.slot[0].data();
    random.ForEachBelow<SlotData::REELS * SlotData::ROWS>(
        sum, [cells, icons](std::size_t i, uint32_t r) { cells[i] = icons[r]; });
}

template <class Icon>
void SlotMachine::FillGrid(bool noRepeat, Icon&& icon) {
    for (auto& reel : data.slot) {
        if (!noRepeat) {
            for (uint8_t& cell : reel)
                cell = icon();
            continue;
        }
        // The middle row never repeats the icon above or below it: redrawn until it does not.
        reel[0] = icon();
        reel[2] = icon();
        // Ends only when an icon different from both neighbors comes up, so this mode needs
        // weights on at least three icons. The outer cells come first because the middle one is
        // compared with both.
        do {
            reel[1] = icon();
        } while (reel[1] == reel[0] || reel[1] == reel[2]);
    }
}

uint8_t SlotMachine::ShuffleIcon() {
    return IconFor([this](uint32_t n) { return random.Below(n); });
}

// The balance is unsigned, so it is lowered only when it covers the value. Play has already
// compared the price with it through CanPlay.
void SlotMachine::TakeCredit(uint32_t value) {
    data.creditIn += value;
    if (credit->credit >= value) credit->credit -= value;
}

void SlotMachine::PayCredit(uint32_t value) {
    data.creditOut += value;
    credit->credit += value;
}

// Takes back a payment, with the statistic and the balance guarded separately. With creditOut 500,
// a balance of 300 and a value of 400, creditOut drops to 100 and the balance stays at 300.
void SlotMachine::UnPayCredit(uint32_t value) {
    if (data.creditOut >= static_cast<int64_t>(value)) data.creditOut -= value;
    if (credit->credit >= value) credit->credit -= value;
}

void SlotMachine::AddDebugCredit(uint32_t add) {
    credit->credit += add;
}

// ---- Hand cycle --------------------------------------------------------------------------------

static_assert(std::tuple_size_v<SlotResult::LineBets> >= SlotConfig::LINE_MAX, "a bet for every line");

// With one common bet, base price 5, 20 lines and bet 3 cost 300. With per-line bets the sum runs
// over all lineMax lines, whatever data.lines says, and a line with bet 0 adds nothing.
uint32_t SlotMachine::GetPrice() const {
    if (!config.usePerLineBet) return config.basePrice * data.lines * data.bet;
    uint32_t bets = 0;
    for (std::size_t i = 0; i < lineMax; ++i)
        bets += data.lineBet[i];
    return config.basePrice * bets;
}

int32_t SlotMachine::CanPlay(uint32_t price) const {
    // A price of 0 also catches the case where every per-line bet is 0.
    if (!loaded || price == 0 || data.state != SlotState::BET || credit->credit < price) return -1;
    if (data.lines == 0 || data.lines > lineMax) return -1;
    // Checked in per-line mode too, so data.bet has to stay in range even where it does not set
    // the price.
    if (data.bet == 0 || data.bet > config.betMax) return -1;
    return 0;
}

int32_t SlotMachine::Play() {
    const uint32_t price = GetPrice();
    if (CanPlay(price) != 0) return -1;
    data.repetingBonus = false;
    secondChanceOffered = 0;
    // The balance as it would be without a win. It is taken before NextHand, which may already pay
    // a jackpot or a lottery prize into the wallet.
    data.creditNoPrize = credit->credit - price;
    // NextHand gives up before paying anything, so a failed hand leaves the balance untouched and
    // costs nothing.
    if (NextHand() != 0) {
        Log::Write("Hand fail");
        return -1;
    }
    const SlotResult& res = GetResult();
    TakeCredit(price);
    PayCredit(res.GetSlotPrize());
    // A hand with a jackpot id skips the growth of all slots, so a pot just paid starts from its
    // minimum. This has to run before hands is raised, because the growth looks at whether that
    // number is odd.
    if (res.jackpotPrizeId == 0) JackpotUp(price);
    data.hands += 1;
    // The branches exclude each other, so a hand that wins in several ways still counts once in
    // handsWithPrize.
    if (res.slotPrize != 0) {
        data.handsWithPrize += 1;
        if (res.bonusId != 0) SetStateBonus(res.bonusId);
    } else if (res.bonusId != 0) {
        data.handsWithPrize += 1;
        SetStateBonus(res.bonusId);
    } else if (res.jackpotPrizeId != 0) {
        data.handsWithPrize += 1;
    }
    // Comes last, so that the price, prizes, jackpots and any bonus just entered are stored
    // together.
    Save(true);
    return 0;
}

int32_t SlotMachine::NextHand() {
    uint32_t counter = DRAW_LIMIT;
    for (;;) {
        ShuffleIcons();
        // Tells the evaluation that the icons come from this machine's own draw, so their range
        // needs no check. It is cleared again below in case CheckPrizes did not use it up.
        gridDrawn = true;
        SlotResult& res = CheckPrizes();
        gridDrawn = false;
        // A result with an error is dropped before the payout control sees it, so it uses up no
        // random number there.
        const bool accepted = !res.hasError && CheckPrizeRemove(res);
        // Tested before the hand is used, so the last draw allowed is given up even if accepted:
        // with a limit of 3, the third draw returns -1.
        if (--counter == 0) return -1;
        if (!accepted) continue;
        // Paid after acceptance, so rejected draws leave the pots alone. A jackpot hand at too low
        // a bet is accepted without this payment.
        if (res.jackpotPrizeId != 0 && IsJackpotOpen()) {
            PayJackpot(res);
            // PayJackpot changed no pot or balance when it reports an error, so drawing again is
            // possible.
            if (res.hasError) continue;
        }
        // Has to come before the lottery, which writes its outcome into the result returned by
        // GetResult.
        AcceptDraw();
        if (config.senaBet != 0) NextSena(res.bet);
        return 0;
    }
}

// A common bet wraps from betMax to 1. Per-line bets rise one by one and wrap to 0, which switches
// that line off: with betMax 3, the bets 3, 3, 1 become 0, 0, 2. When all are at the maximum they
// go to 1 instead, since zeros everywhere would give a price that CanPlay refuses.
void SlotMachine::BetUp() {
    if (!config.usePerLineBet) {
        data.bet = static_cast<uint16_t>(data.bet + 1);
        if (data.bet > config.betMax) data.bet = 1;
        return;
    }
    const bool allAtMax =
        std::all_of(data.lineBet.begin(), data.lineBet.begin() + static_cast<std::ptrdiff_t>(lineMax),
                    [&](uint16_t b) { return b == config.betMax; });
    for (std::size_t i = 0; i < lineMax; ++i) {
        uint16_t& lineBet = data.lineBet[i];
        if (allAtMax) {
            lineBet = 1;
        } else {
            lineBet = static_cast<uint16_t>(lineBet + 1);
            if (lineBet > config.betMax) lineBet = 0;
        }
    }
}

// Ignored unless bets are per line. Going past betMax leads to 0, so the line is out of play until
// raised again.
void SlotMachine::BetUpLine(int32_t line) {
    if (!config.usePerLineBet || line < 0 || line >= lineMax) return;
    uint16_t& lineBet = data.lineBet[static_cast<std::size_t>(line)];
    lineBet = static_cast<uint16_t>(lineBet + 1);
    if (lineBet > config.betMax) lineBet = 0;
}

void SlotMachine::BetMax() {
    data.lines = lineMax;
    // Set in both modes, because CanPlay and IsJackpotOpen read data.bet even when the price comes
    // from the per-line bets.
    data.bet = config.betMax;
    if (!config.usePerLineBet) return;
    const std::size_t count = std::min<std::size_t>(data.lines, data.lineBet.size());
    for (std::size_t i = 0; i < count; ++i)
        data.lineBet[i] = config.betMax;
}

void SlotMachine::JackpotUp(uint32_t price) {
    // The growth per slot depends on the price alone, so it is worked out again only when the
    // price changes.
    if (price != jackpotGrowth.price) PrepareJackpotGrowth(price);
    const int32_t slots = config.JackpotSlots();
    const uint32_t odd = (data.hands % 2 != 0) ? 1u : 0u;
    for (int32_t i = 0; i < slots; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const uint32_t add = jackpotGrowth.add[index];
        uint32_t& jackpot = data.jackpot[index];
        // Pots are counted in hundredths of a credit. Growth that truncates to 0 becomes 1 on
        // every second hand: speed-up 0.4 at price 1 gives 0, so the pot gains one hundredth per
        // two hands.
        jackpot += add == 0 ? odd : add;
        // Clamping after the addition also brings a stored pot from outside the limits back
        // between them.
        if (jackpot < config.jackpotMin[index]) jackpot = config.jackpotMin[index];
        if (jackpot > config.jackpotMax[index]) jackpot = config.jackpotMax[index];
    }
}

// Speed-up 0.25 at a price of 300 adds 75 per hand. The upper bound is the largest float below 2
// to the power of 32; converting a larger value to uint32_t would be undefined.
void SlotMachine::PrepareJackpotGrowth(uint32_t price) {
    jackpotGrowth.price = price;
    const int32_t slots = config.JackpotSlots();
    for (int32_t i = 0; i < slots; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const float grow = config.jackpotSpeedUp[index] * static_cast<float>(price);
        // Truncation toward zero; a negative or oversized speed-up must not reach the conversion.
        jackpotGrowth.add[index] = grow <= 0.0f            ? 0u
                                   : grow >= 4294967040.0f ? 4294967040u
                                                           : static_cast<uint32_t>(grow);
    }
}

bool SlotMachine::IsJackpotOpen() const {
    return data.bet >= config.jackpotBet && data.lines >= config.jackpotLines;
}

// ---- Prize evaluation and jackpot payout -------------------------------------------------------

int32_t SlotMachine::CreateMask(int32_t line, int32_t count, bool fromRight) const {
    if (count < 1 || line < 0 || static_cast<std::size_t>(line) >= config.lines.size()) return 0;
    const SlotConfig::Line& rows = config.lines[static_cast<std::size_t>(line)];
    int32_t mask = 0;
    // From the right, a count of 3 covers reels 4, 3 and 2. Counts above 5 are cut so that the
    // reel stays within 0 to 4.
    for (int32_t k = 0; k < std::min(count, 5); ++k) {
        const int32_t reel = fromRight ? 4 - k : k;
        mask |= CellBit(reel, rows[static_cast<std::size_t>(reel)]);
    }
    return mask;
}

int32_t SlotMachine::CreateMaskCenter(int32_t line) const {
    if (line < 0 || static_cast<std::size_t>(line) >= config.lines.size()) return 0;
    const SlotConfig::Line& rows = config.lines[static_cast<std::size_t>(line)];
    return CellBit(1, rows[1]) | CellBit(2, rows[2]) | CellBit(3, rows[3]);
}

// Here the argument is a reel, not an index into the pay lines. Reel 2 gives bits 2, 7 and 12,
// together 4228.
int32_t SlotMachine::CreateMaskVert(int32_t line) {
    if (line < 0 || line > 4) return 0;
    return CellBit(line, 0) | CellBit(line, 1) | CellBit(line, 2);
}

int32_t SlotMachine::CreateIconAnyMask(int32_t line, int32_t icon) const {
    if (line < 0 || static_cast<std::size_t>(line) >= config.lines.size()) return 0;
    const SlotConfig::Line& rows = config.lines[static_cast<std::size_t>(line)];
    int32_t mask = 0;
    for (int32_t reel = 0; reel < 5; ++reel) {
        const uint8_t row = rows[static_cast<std::size_t>(reel)];
        // Reads the grid as it stands, so the mask belongs to a hand only until the next draw.
        if (data.slot[static_cast<std::size_t>(reel)][row] == icon) mask |= CellBit(reel, row);
    }
    return mask;
}

namespace {

// Hands the wins of line `line` straight to the result, with the line's real cell masks.
struct ResultSink {
    // Holds references into the result and the line's mask table, so it must not outlive the
    // evaluation of that line.
    SlotResult& res;
    int32_t line;
    const std::array<int32_t, 32>& masks;

    bool HasPrize() const { return res.lines[static_cast<std::size_t>(line)].hasPrize; }
    void Add(uint8_t type, uint8_t icon, uint8_t count, uint32_t prize, uint8_t reels) {
        res.AddPrize(line, type, icon, count, prize, masks[reels]);
    }
};

}  // namespace

// Evaluates the current grid into the draw buffer, first the pay lines and then the verticals. The
// counter reaches lineTableAfter once in a normal run, so a table that cannot be built is not
// asked for again on each hand.
SlotResult& SlotMachine::CheckPrizesDefault() {
    SlotResult& res = DrawBuffer();
    PrepareResult(res);
    // A grid this machine drew holds only its own icons; one written from outside is checked.
    const bool drawn = gridDrawn;
    // Used up by this one evaluation, so a later call on a grid set from outside goes through
    // GridIsValid.
    gridDrawn = false;
    if (!drawn && !GridIsValid()) {
        res.hasError = true;  // an icon outside the prize table: never evaluate, draw again
        return res;
    }
    // Long runs of draws switch to the precomputed line table; it gives the same wins as the rule.
    if (!lineTable && evaluations++ == lineTableAfter) lineTable = LineOutcomeTable::For(config);
    if (!lineTable || !EvaluateLinesFromTable(res)) {
        // The table path may have written some wins before it gave up, so the result is cleared
        // before the rule starts over; otherwise those wins would be entered twice.
        PrepareResult(res);
        EvaluateLines(res);
    }
    EvaluateVerticalLines(res);
    return res;
}

void SlotMachine::PrepareResult(SlotResult& res) const {
    res.ClearWritten();
    res.bet = data.bet;
    res.betLines = data.lines;
    res.basePrice = static_cast<uint16_t>(config.basePrice);
    // Points at the machine's own bets instead of copying them, so a later bet change shows
    // through this result.
    if (config.usePerLineBet) res.lineBet = &data.lineBet;
}

bool SlotMachine::GridIsValid() const {
    // The highest icon on the grid, over its fifteen contiguous bytes (one vector max).
    const uint8_t* cells = data.slot[0].data();
    // Comparing the maximum once covers all cells: with ten icons, 9 passes and 10 fails. An empty
    // prize table fails for any grid.
    uint8_t highest = 0;
    for (std::size_t i = 0; i < SlotData::REELS * SlotData::ROWS; ++i)
        highest = std::max(highest, cells[i]);
    return highest < config.GetPrizeTable().size();
}

std::size_t SlotMachine::EvaluatedLineCount() const {
    // data.lines also counts verticals: with 20 pay lines and 25 lines played, 20 are evaluated
    // here and the rest by EvaluateVerticalLines.
    return std::min<std::size_t>(payLines, data.lines);
}

// Call once per line, after its last AddPrize. It adds the line's value as it then stands, so a
// second call would count it twice.
void SlotMachine::AddLineTotals(SlotResult& res, std::size_t line) {
    const SlotResultLine& slot = res.lines[line];
    if (!slot.hasPrize) return;
    res.bonusMultiplier = static_cast<uint16_t>(res.bonusMultiplier + slot.bonusMultiplier);
    res.slotPrize += static_cast<uint32_t>(slot.value);
}

void SlotMachine::EvaluateLines(SlotResult& res) {
    const std::vector<SlotConfig::PrizeRow>& table = config.GetPrizeTable();
    const std::size_t lineCount = EvaluatedLineCount();
    for (std::size_t l = 0; l < lineCount; ++l) {
        // A line with no bet is left out here, as the table path does by giving it NOTHING.
        if (config.usePerLineBet && data.lineBet[l] == 0) continue;
        const LineCells& lc = lineCells[l];
        LineRule::Cells cell;
        for (std::size_t r = 0; r < 5; ++r)
            cell[r] = data.slot[r][lc.row[r]];
        ResultSink sink{res, static_cast<int32_t>(l), lc.reelMask};
        LineRule::Evaluate(table, config.GetCenterThree(), config.GetHasAny(), cell, sink);
        AddLineTotals(res, l);
    }
}

bool SlotMachine::EvaluateLinesFromTable(SlotResult& res) {
    // Each cell's share of a line code: icon times N to the power of its reel.
    const LineOutcomeTable& table = *lineTable;
    const uint32_t n = table.IconCount();
    // Fifteen products are worked out once, and each line then needs additions only. With ten
    // icons, icon 3 on reel 2 contributes 300 to any line crossing it.
    std::array<std::array<uint32_t, 3>, 5> share;
    uint32_t scale = 1;
    for (std::size_t r = 0; r < 5; ++r, scale *= n) {
        for (std::size_t row = 0; row < 3; ++row)
            share[r][row] = data.slot[r][row] * scale;
    }
    // Every line's outcome first, without a branch: most grids win on no line at all.
    const std::size_t lineCount = EvaluatedLineCount();
    std::array<uint8_t, SlotConfig::LINE_MAX> ids;
    uint32_t any = 0;
    for (std::size_t l = 0; l < lineCount; ++l) {
        const LineCells& lc = lineCells[l];
        const uint32_t code = share[0][lc.row[0]] + share[1][lc.row[1]] + share[2][lc.row[2]] +
                              share[3][lc.row[3]] + share[4][lc.row[4]];
        const bool played = !config.usePerLineBet || data.lineBet[l] != 0;
        ids[l] = played ? table.At(code) : LineOutcomeTable::NOTHING;
        // NOTHING is 0, so the combined bits stay 0 exactly when no line wins.
        any |= ids[l];
    }
    if (any == LineOutcomeTable::NOTHING) return true;
    for (std::size_t l = 0; l < lineCount; ++l) {
        if (ids[l] == LineOutcomeTable::NOTHING) continue;
        const LineOutcomeTable::Outcome& outcome = table.OutcomeOf(ids[l]);
        // A contradiction anywhere is left to the rule, so even a rejected draw reads exactly as the
        // rule would have written it.
        if (outcome.error) return false;
        const LineCells& lc = lineCells[l];
        for (const LineOutcomeTable::Call& call : table.Calls(outcome)) {
            res.AddPrize(static_cast<int32_t>(l), call.type, call.icon, call.count, call.prize,
                         lc.reelMask[call.reels]);
        }
        // Wins of different calls can also contradict each other once they meet in one result; the
        // caller then clears it and uses the rule.
        if (res.hasError) return false;
        AddLineTotals(res, l);
    }
    return true;
}

void SlotMachine::EvaluateVerticalLines(SlotResult& res) {
    if (config.verticalLinesStart < 0) return;
    const std::vector<SlotConfig::PrizeRow>& table = config.GetPrizeTable();
    for (int32_t reel = 0; reel < 5; ++reel) {
        const int32_t v = config.verticalLinesStart + reel;
        if (v >= data.lines || v >= SlotConfig::LINE_MAX) break;
        const auto& column = data.slot[static_cast<std::size_t>(reel)];
        if (column[0] != column[1] || column[1] != column[2]) continue;
        const uint8_t c = column[0];
        res.AddPrize(v, SlotResultLine::TYPE_VERTICAL, c, 3, table[c][SlotConfig::PRIZE_TABLE_VERT + 2],
                     CreateMaskVert(reel));
        const SlotResultLine& slot = res.lines[static_cast<std::size_t>(v)];
        res.bonusMultiplier = static_cast<uint16_t>(res.bonusMultiplier + slot.bonusMultiplier);
        res.slotPrize += static_cast<uint32_t>(slot.value);
    }
}

SlotResult& SlotMachine::PayJackpot(SlotResult& res) {
    const int32_t slots = config.JackpotSlots();
    // Ids start at 1. One beyond the slots in use marks the result as wrong and pays nothing,
    // which makes NextHand draw again.
    if (res.jackpotPrizeId == 0 || res.jackpotPrizeId > static_cast<uint32_t>(slots)) {
        res.hasError = true;
        return res;
    }
    const std::size_t i = res.jackpotPrizeId - 1;
    // A pot of 123456 pays 1234 credits; the remaining 56 hundredths are dropped when the pot is
    // reset.
    res.jackpotPrize = data.jackpot[i] / 100;
    data.jackpot[i] = config.jackpotMin[i];
    // Goes into the wallet at once, before Play has taken the price of the hand.
    PayCredit(res.jackpotPrize);
    data.jackpotCount[i] += 1;
    data.creditOutJackpot[i] += res.jackpotPrize;
    return res;
}

// Prints the cells row by row from reel 0, so the mask 224 reads 00000|11100|00000.
std::string SlotMachine::DebugMountMask(int32_t mask) {
    std::string text;
    for (int32_t bit = 0; bit < 15; ++bit) {
        if (bit == 5 || bit == 10) text += '|';
        text += ((mask >> bit) & 1) != 0 ? '1' : '0';
    }
    return text;
}

std::string SlotMachine::DebugResult(const SlotResult& res) const {
    std::string all;
    const std::size_t count = std::min<std::size_t>(res.betLines, res.lines.size());
    for (std::size_t i = 0; i < count; ++i) {
        const SlotResultLine& line = res.lines[i];
        if (!line.hasPrize) continue;
        std::string text = "L" + std::to_string(i) + " ic " + std::to_string(line.icon) + " qd " +
                           std::to_string(line.iconCount) + " type " + std::to_string(line.type) + " val " +
                           std::to_string(line.value) + " mask " + DebugMountMask(line.mask);
        Log::Write(text);
        if (!all.empty()) all += '\n';
        all += text;
    }
    return all;
}

// ---- Payout control ----------------------------------------------------------------------------

std::size_t SlotMachine::RemoveTableIndex() const {
    // Index 0 is the normal table, 1 the easy one and 2 the heavy one. A special table that is
    // empty is passed over, and easy wins if both limits apply, since it is tested last.
    const uint32_t wallet = GetCredit();
    std::size_t which = 0;
    if (wallet >= config.creditForHeavy && !config.prizeRemoveHeavy.empty()) which = 2;
    if (wallet <= config.creditForEasy && !config.prizeRemoveEasy.empty()) which = 1;
    return which;
}

const std::vector<SlotConfig::RemoveRow>& SlotMachine::RemoveTable(std::size_t which) const {
    return which == 2 ? config.prizeRemoveHeavy : which == 1 ? config.prizeRemoveEasy : config.prizeRemove;
}

// Finds out for each table whether a hand without any win passes all rows untouched. If so,
// CheckPrizeRemove can accept such hands unread, with the same verdict and no random number used
// in either case. A row with pattern 0 judges exactly these hands and rules the shortcut out.
void SlotMachine::PrepareLosingHandShortcut() {
    SlotResult losing;
    losing.Clear();
    for (std::size_t which = 0; which < losingHandsPass.size(); ++which) {
        bool untouched = true;
        for (const SlotConfig::RemoveRow& row : RemoveTable(which)) {
            untouched = untouched && JudgeRow(row, losing) == RowVerdict::NEXT;
        }
        losingHandsPass[which] = untouched;
    }
}

// Walks the rows as CheckPrizeRemove does, but without drawing, so the two have to be changed
// together. It answers true when the hand has no chance of being accepted.
bool SlotMachine::SurelyRejected(std::size_t which, const SlotResult& res) const {
    for (const SlotConfig::RemoveRow& row : RemoveTable(which)) {
        switch (JudgeRow(row, res)) {
            case RowVerdict::NEXT:
                break;
            case RowVerdict::ACCEPT:
                return false;
            case RowVerdict::CHANCE:
                return row[1] >= 100;
            case RowVerdict::VERTICAL:
                // Below 100 percent the hand may survive this row, and the rows after it then
                // decide.
                if (row[1] >= 100) return true;
                break;
        }
    }
    return false;
}

// Tries sample hands instead of all grids: a losing hand, each prize item alone, and plain prizes
// at the row limits. A single one that might be accepted makes the answer false; hands combining
// several prizes are not tried.
bool SlotMachine::RejectsEveryHand(std::size_t which) const {
    SlotResult res;
    res.Clear();
    if (!SurelyRejected(which, res)) return false;
    // Each prize item as the hand it gives; plain prizes also at each row's threshold, where the row
    // that judges them changes.
    std::vector<uint32_t> items;
    for (const SlotConfig::PrizeRow& row : config.GetPrizeTable())
        items.insert(items.end(), row.begin(), row.end());
    // A row for prizes from 50 up applies at 50 but not at 49, so the limit itself is tried as a
    // prize.
    for (const SlotConfig::RemoveRow& row : RemoveTable(which))
        if ((row[0] >> 16) == 0) items.push_back(row[0]);
    for (const uint32_t item : items) {
        if (item == 0) continue;
        const uint32_t kind = item >> 24;
        res.Clear();
        res.slotPrize = item & 0xFFFFu;
        if (kind > 100 && kind != SlotConfig::PRIZE_ANY_VERT) {
            // An item with 102 in its top byte stands for jackpot 2.
            res.jackpotPrizeId = kind - 100;
        } else if (kind != 0) {
            res.bonusId = kind;
            res.bonusMultiplier = static_cast<uint16_t>((item >> 16) & 0xFFu);
        }
        if (!SurelyRejected(which, res)) return false;
    }
    return true;
}

// True means the hand is kept. With 30 percent, draws 0 to 29 reject and 30 to 99 keep; 100
// rejects every hand.
bool SlotMachine::DecideByChance(uint32_t pct) {
    return random.Below(100) >= pct;
}

// What one payout-control row says about a hand, before any draw.
SlotMachine::RowVerdict SlotMachine::JudgeRow(const SlotConfig::RemoveRow& row, const SlotResult& res) const {
    const uint32_t pattern = row[0];
    const uint32_t pct = row[1];
    const uint32_t b = pattern >> 24;
    const uint32_t v = pattern & 0xFFFFu;
    const uint32_t m = (pattern >> 16) & 0xFFu;
    const int64_t window = config.jackpotCount;
    // Pattern 0 is about hands that win nothing at all. At 0 percent they are accepted outright,
    // which saves the random number that a CHANCE verdict would use.
    if (pattern == 0) {
        if (res.slotPrize != 0 || res.bonusId != 0 || res.jackpotPrizeId != 0) return RowVerdict::NEXT;
        return pct == 0 ? RowVerdict::ACCEPT : RowVerdict::CHANCE;
    }
    if (b >= 101 && b <= 110) {
        // One row can cover several jackpots: with jackpotCount 3, b = 103 gives offsets 2, 1 and
        // 0 for ids 1, 2 and 3. Id 0 gives 3 and falls outside.
        const int64_t offset = static_cast<int64_t>(b - 100) - res.jackpotPrizeId;
        return offset >= 0 && offset < window ? RowVerdict::CHANCE : RowVerdict::NEXT;
    }
    if (b == SlotConfig::PRIZE_ANY_VERT) {
        if (config.verticalLinesStart < 0) return RowVerdict::NEXT;
        uint32_t vertical = 0;
        for (int32_t reel = 0; reel < 5; ++reel) {
            const int32_t slot = config.verticalLinesStart + reel;
            if (slot >= SlotConfig::LINE_MAX) break;
            const SlotResultLine& line = res.lines[static_cast<std::size_t>(slot)];
            if (line.hasPrize) vertical += static_cast<uint32_t>(line.value);
        }
        return vertical < v ? RowVerdict::NEXT : RowVerdict::VERTICAL;
    }
    if (b != 0) {
        const int64_t offset = static_cast<int64_t>(b) - res.bonusId;
        if (offset < 0 || offset >= window) return RowVerdict::NEXT;
        // A bonus hand below the row's prize or multiplier limit is accepted at once, and no later
        // row gets to judge it.
        if (v != 0 && res.slotPrize < v) return RowVerdict::ACCEPT;
        if (m != 0 && res.bonusMultiplier < m) return RowVerdict::ACCEPT;
        return RowVerdict::CHANCE;
    }
    // Plain prize rows skip hands with a bonus or jackpot. The first row reached decides, so
    // higher limits have to stand first: with 500 before 100, a prize of 600 meets the 500 row,
    // while in the opposite order the 500 row would never be reached.
    if (v == 0 || res.slotPrize == 0 || res.jackpotPrizeId != 0 || res.slotPrize < v || res.bonusId != 0)
        return RowVerdict::NEXT;
    return RowVerdict::CHANCE;
}

bool SlotMachine::CheckPrizeRemove(const SlotResult& res) {
    // Chosen by the balance before the price is taken, since Play takes it after NextHand.
    const std::size_t which = RemoveTableIndex();
    // Most hands win nothing; on most tables no row is about them, and then no row needs reading.
    if (losingHandsPass[which] && res.slotPrize == 0 && res.bonusId == 0 && res.jackpotPrizeId == 0)
        return true;
    for (const SlotConfig::RemoveRow& row : RemoveTable(which)) {
        switch (JudgeRow(row, res)) {
            case RowVerdict::NEXT:
                break;
            case RowVerdict::ACCEPT:
                return true;
            case RowVerdict::CHANCE:
                return DecideByChance(row[1]);
            case RowVerdict::VERTICAL:
                // A vertical row can reject the hand but not accept it; a hand that survives goes
                // on to the next row.
                if (random.Below(100) < row[1]) return false;
                break;
        }
    }
    // A hand that no row settles is accepted.
    return true;
}

// ---- Sena lottery ------------------------------------------------------------------------------

bool SlotMachine::IsSenaOpen() const {
    return config.senaBet != 0 && data.bet >= config.senaBet && data.lines >= lineMax;
}

void SlotMachine::ShuffleSena() {
    data.senaNumber[0] = static_cast<uint8_t>(random.Below(SENA_BALLS) + 1);
    // Mask bits stand for places in senaNumber, so they mean nothing once the numbers change.
    data.senaMask = 0;
    for (std::size_t i = 1; i < data.senaNumber.size(); ++i) {
        uint8_t number;
        // The search covers the places filled so far, so numbers left from the previous set do not
        // block a draw.
        do {
            number = static_cast<uint8_t>(random.Below(SENA_BALLS) + 1);
        } while (std::find(data.senaNumber.begin(), data.senaNumber.begin() + static_cast<std::ptrdiff_t>(i),
                           number) != data.senaNumber.begin() + static_cast<std::ptrdiff_t>(i));
        data.senaNumber[i] = number;
    }
}

// Looks for data.lastSena and ignores its argument, so NextSenaNumber has to run first. The result
// is a place from 0 to 5, or -1.
int32_t SlotMachine::GetSenaPos(uint16_t /*sena*/) const {
    for (std::size_t i = 0; i < data.senaNumber.size(); ++i) {
        if (data.senaNumber[i] == data.lastSena) return static_cast<int32_t>(i);
    }
    return -1;
}

void SlotMachine::NextSenaNumber() {
    data.lastSena = static_cast<uint16_t>(random.Below(SENA_BALLS) + 1);
}

void SlotMachine::NextSena(int32_t bet) {
    NextSenaNumber();
    SlotResult& res = GetResult();
    // Stays -1 unless this hand marks a number that was not marked before.
    res.senaChanged = -1;
    const int32_t pos = GetSenaPos(data.lastSena);
    if (pos >= 0) {
        // The percentage of hits turned into misses: a base of 20 plus 5 per bet gives 40 at bet
        // 4, so a draw below 40 discards the hit.
        int32_t difficulty = config.senaDifficult + config.senaDifficultBet * bet;
        if (difficulty < 0) difficulty = 0;
        if (static_cast<int32_t>(random.Below(100)) < difficulty) {
            // Redraws until the ball is none of the six, so lastSena shows a real miss.
            do {
                NextSenaNumber();
            } while (GetSenaPos(data.lastSena) >= 0);
        } else {
            const auto bit = static_cast<uint16_t>(1u << pos);
            if ((data.senaMask & bit) == 0) res.senaChanged = pos;
            data.senaMask = static_cast<uint16_t>(data.senaMask | bit);
        }
    }
    // 63 has the six low bits set, one for each number, so the whole set is marked.
    if (data.senaMask == 63) {
        res.senaPrize = data.senaValue / 100;
        data.senaValue = config.senaMin;
        // Also clears the mask; left at 63, it would pay again on the next hand.
        ShuffleSena();
        PayCredit(res.senaPrize);
        data.senaCount += 1;
        data.creditOutSena += res.senaPrize;
    }
}
