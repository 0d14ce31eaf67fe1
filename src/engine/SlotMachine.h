#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/LineOutcomeTable.h"
#include "engine/SlotConfig.h"
#include "engine/SlotCredit.h"
#include "engine/SlotData.h"
#include "engine/SlotResult.h"
#include "engine/StoredBonus.h"
#include "platform/Random.h"

// One playable machine: its configuration, its state, the result of its last hand and a link to the
// shared wallet. Concrete machines build their configuration in Init and end it with Load. Every
// operation returns 0 on success and -1 (or -2) on refusal; nothing throws. Draws come from the
// generator given at construction (the process's shared one by default).
class SlotMachine {
  public:
    // Grids NextHand draws for one hand before it gives up (Play then returns -1).
    static constexpr uint32_t DRAW_LIMIT = 500001;
    // Draws evaluated line by line before a machine builds its precomputed line table (so short-lived
    // machines never pay for it); 0 builds it on the first draw; UINT32_MAX never uses one. A table
    // another machine built for the same prizes is used from the first draw. Both paths give the same
    // results.
    static inline uint32_t lineTableAfter = 4096;
    // The lottery draws its balls from 1..SENA_BALLS.
    static constexpr uint32_t SENA_BALLS = 90;

    explicit SlotMachine(Random& random = Random::Shared());
    virtual ~SlotMachine() = default;
    SlotMachine(const SlotMachine&) = delete;
    SlotMachine& operator=(const SlotMachine&) = delete;

    // The machine's evaluation of the grid in GetData().slot: a result owned by the machine, valid
    // until the next evaluation.
    virtual SlotResult& CheckPrizes() = 0;

    // ---- Lifecycle and storage -------------------------------------------------------------
    // Validates `conf`, links the wallet, loads jackpots and lottery from the wallet's store, sets
    // bet 1 on every line and draws a first grid. -1 when the configuration is invalid.
    int32_t Load(SlotCredit& cred, SlotConfig conf);
    // Stores jackpots and lottery (and the wallet when saveCred) in one transaction; nothing in
    // simulator mode. Always 0.
    int32_t Save(bool saveCred) {
        if (!simulator && credit != nullptr) Store(saveCred);
        return 0;
    }
    SlotData& GetData() { return data; }
    const SlotData& GetData() const { return data; }
    const SlotConfig& GetConfig() const { return config; }
    // The result of the last accepted hand.
    SlotResult& GetResult() { return results[current]; }
    const SlotResult& GetResult() const { return results[current]; }
    uint32_t GetCredit() const { return credit ? credit->credit : 0; }
    SlotCredit* GetSlotCredit() const { return credit; }
    void SetSimulator(bool isSimulator) { simulator = isSimulator; }
    bool IsSimulator() const { return simulator; }
    bool UseSena() const { return config.senaBet != 0; }
    bool IsLoaded() const { return loaded; }
    Random& GetRandom() { return random; }
    int32_t SlotError(int32_t err, const std::string& error);

    // ---- Grid draw and wallet movements ----------------------------------------------------
    void ShuffleIcons();
    // One icon drawn by weight.
    uint8_t ShuffleIcon();
    // Uniform integer in [0, freq).
    int32_t Rand(int32_t freq) { return random.Range(0, freq); }
    void TakeCredit(uint32_t value);
    void PayCredit(uint32_t value);
    void UnPayCredit(uint32_t value);
    // Credit for the simulator: no statistics, nothing saved.
    void AddDebugCredit(uint32_t add);

    // ---- Hand cycle ------------------------------------------------------------------------
    uint32_t GetPrice() const;
    int32_t CanPlay(uint32_t price) const;
    // Plays one hand: decided, paid and stored before it returns. -1 when it may not be played.
    int32_t Play();
    int32_t NextHand();
    void BetUp();
    void BetMax();
    void BetUpLine(int32_t line);
    void JackpotUp(uint32_t price);
    bool IsJackpotOpen() const;

    // ---- Prize evaluation and jackpot payout -----------------------------------------------
    // The standard evaluation of the grid into a fresh result (owned by the machine).
    SlotResult& CheckPrizesDefault();
    int32_t CreateMask(int32_t line, int32_t count, bool fromRight) const;
    int32_t CreateMaskCenter(int32_t line) const;
    static int32_t CreateMaskVert(int32_t line);
    int32_t CreateIconAnyMask(int32_t line, int32_t icon) const;
    SlotResult& PayJackpot(SlotResult& res);
    // Logs one line per winning line and returns the same lines joined by '\n'.
    std::string DebugResult(const SlotResult& res) const;
    static std::string DebugMountMask(int32_t mask);

    // ---- Payout control --------------------------------------------------------------------
    // True to accept the hand, false to draw again; only the generator changes.
    bool CheckPrizeRemove(const SlotResult& res);
    // 0 normal, 1 easy, 2 heavy: the payout-control table for the wallet's credit now.
    std::size_t RemoveTableIndex() const;

    // ---- Sena lottery ----------------------------------------------------------------------
    // Six numbers (senaNumber, distinct, 1..SENA_BALLS) with one plate each (bit i of senaMask set: number
    // i was hit). Every hand of a machine with a lottery draws one ball (NextSena); the sixth plate pays
    // the pot.
    // The lottery plays with this hand: the machine has one, the bet reaches senaBet and every line is on.
    bool IsSenaOpen() const;
    // Six new distinct numbers, every plate open again.
    void ShuffleSena();
    // The index (0..5) of the last ball (lastSena; the argument is not read) among the numbers, -1 when
    // it is none of them.
    int32_t GetSenaPos(uint16_t sena) const;
    // Draws the next ball into lastSena (1..SENA_BALLS).
    void NextSenaNumber();
    // Draws this hand's ball: a number still open is hit (senaChanged = its index, else -1) unless the
    // difficulty (senaDifficult + senaDifficultBet * bet percent) redraws it to a number that misses.
    // When all six plates are hit, the pot (senaValue / 100) is paid into senaPrize and the wallet, the
    // pot restarts at senaMin and the numbers are shuffled. Saved with the hand.
    void NextSena(int32_t bet);

    // ---- Bonus outcomes --------------------------------------------------------------------
    // Bonus ids are 1..9 (state BONUSn, see SlotState.h). The bonus stake is basePrice * bet *
    // bonusMultiplier of the hand that entered the bonus; every prize below accumulates in the hand's
    // bonusPrize. A pick answers -1 (nothing changed) when the machine is not in its bonus state or
    // `pos` is out of range. The pick that ends a game pays the whole bonus prize into the wallet
    // (bonus 8: each race as it is run), counts it in creditOutBonus, goes back to BET and saves the
    // machine; a pick that does not end it saves too, so a quit loses nothing.
    // Clears the picks (bonusValues) and prepares bonus `bonusId` (1..9; others: nothing happens).
    void SetStateBonus(uint32_t bonusId);
    // Enter bonus n (state, bonusCount) and lay out its hidden values in bonusValuesRand:
    // 1: twelve boxes, eleven prizes of 2..100 stakes and one end (-1), shuffled; 2: five frogs, 50..150
    // stakes and one bonus frog (-1, which leads to bonus 3); 3: five prizes (the configuration's
    // bonus3Prize, or 150..1000), in stakes, shuffled; 8: the first race's five prizes (credits) and the
    // race count 0 in [5]; 4, 5, 6, 7, 9 draw at the pick.
    void InitBonus01();
    void InitBonus02();
    void InitBonus03();
    void InitBonus04();
    void InitBonus05();
    void InitBonus06();
    void InitBonus07();
    void InitBonus08();
    void InitBonus09();
    // Opens box `pos` (0..11, not yet opened; -1 otherwise) and shows its value in bonusValues[pos]: the
    // first two boxes are never the end, the difficulty may turn a prize into the end later on. The end
    // or the eleventh box ends the game. 0.
    int32_t Bonus01Pick(int32_t pos);
    // Frog `pos` (0..4): every frog is shown (bonusValues[0..4]); a prize ends the game, the bonus frog
    // enters bonus 3 (same hand, nothing paid yet). 0, or -1.
    int32_t Bonus02Pick(int32_t pos);
    // Prize `pos` (0..4) of bonus 3, which the difficulty may lower (500 -> 200, 1000 -> 250); every
    // prize is shown and the picked one ends the game. 0, or -1.
    int32_t Bonus03Pick(int32_t pos);
    // The roulette: bonusValues[0] = the field (1..24) won, 70 stakes per field; a second spin
    // (repetingBonus) never shows less than 6. Ends the game. 0, or -1.
    int32_t Bonus04Pick();
    // The die: bonusValues[0] = 1..6, paid bonus5Prize stakes per pip (0: the hand's line prize per pip
    // above one); a second throw never shows 1. Ends the game. 0, or -1.
    int32_t Bonus05Pick();
    // The pool table: bonusValues[0..2] = hundreds (0..5), tens (1..9) and units (0..9), paid as that
    // many stakes. Ends the game. 0, or -1.
    int32_t Bonus06Pick();
    // The tiger: bonusValues[0] = (50..280 in steps of 10) * bonusMultiplier + 50, paid as basePrice *
    // bet * that. Ends the game. 0, or -1.
    int32_t Bonus07Pick();
    // One race: bonusValues[0] = the horse's place (0..4), bonusValues[1] = its prize (credits, paid at
    // once); places 0..2 go on to the next race (its table loaded), 3 and 4 end the game. -2 when the
    // machine has no race table, -1 when not in bonus 8.
    int32_t Bonus08Pick();
    // The second chance: takes the finished roulette (4) / die (5) result back out of the wallet and the
    // statistics and puts the machine back in that bonus for one more spin or throw. Always 0 (the
    // callers offer it only right after that game ended).
    int32_t RepeatBonus4();
    int32_t RepeatBonus5();
    // The difficulty (percent) of bonus index `pos` (bonus id - 1) from the configuration; 0 when none.
    int32_t GetBonusDifficult(int32_t pos) const;
    // Swaps hidden value `pos` with a random other one of the first `count` (with hasToBeZero: one not
    // yet opened); gives up after 101 tries.
    void BonusTradeValueRand(int32_t pos, int32_t count, bool hasToBeZero);
    // Moves the first hidden value equal to `toFind` among the first `count` (with hasToBeZero: not yet
    // opened) to `pos`, swapping; nothing when there is none.
    void BonusFindValueRand(int32_t pos, int32_t count, int32_t toFind, bool hasToBeZero);
    // Logs the first `count` hidden values ("Bonus v0 v1 ...").
    void DebugShowBonus(int32_t count) const;

    // True when payout-control table `which` (0 normal, 1 easy, 2 heavy) turns down, for certain,
    // every kind of hand the prize table can give (a losing hand, each prize, bonus trigger and
    // jackpot): a hand played on that table could never be accepted.
    bool RejectsEveryHand(std::size_t which) const;

    // ---- A bonus game kept across runs -----------------------------------------------------
    // Every Save in a bonus game stores it whole (entered by the hand, after every pick, taken back for
    // a second chance); the save that ends it marks it over. What Load found of an earlier run's:
    enum class BonusResume {
        NONE,     // nothing in progress
        RESUMED,  // the machine is back in that bonus game, picks and prize so far included
        DAMAGED,  // the record was damaged or impossible: its bonus game is prepared afresh, to be
                  // played out with default picks (logged)
        DROPPED,  // not even the game could be told, or no pick can end it: back to betting (logged)
    };
    BonusResume GetBonusResume() const { return bonusResume; }
    // The roulette (4) or die (5) screen offers its second chance on the result just drawn (paid, the
    // machine betting again): the offer is stored with the game, so that a run that dies before the
    // player answers asks again on the next start. Nothing unless that game has just ended on a first
    // spin or throw.
    void OfferSecondChance();
    // The offer was declined or not made after all: forgotten and stored as over. Nothing without one.
    void DropSecondChance();
    // The bonus id (4 or 5) whose second chance waits for the player's answer; 0 when none.
    uint32_t SecondChanceOffered() const { return secondChanceOffered; }
    // The bonus game the player is in: the machine's bonus state, or the game whose second chance waits
    // for an answer; BET when none.
    SlotState GameInProgress() const;

  private:
    // Precomputed per pay line: the row crossed on each reel, and the cell mask of every set of reels.
    struct LineCells {
        std::array<uint8_t, 5> row{};
        std::array<int32_t, 32> reelMask{};
    };

    // One icon drawn by weight, with draw(n) giving a uniform integer in [0, n).
    template <class Draw>
    uint8_t IconFor(Draw&& draw) const;
    // Fills the grid in draw order with icon(); with noRepeat, the middle row differs from its neighbours.
    template <class Icon>
    void FillGrid(bool noRepeat, Icon&& icon);
    SlotResult& DrawBuffer() { return results[1 - current]; }
    void AcceptDraw() { current = 1 - current; }
    enum class RowVerdict { NEXT, ACCEPT, CHANCE, VERTICAL };
    const std::vector<SlotConfig::RemoveRow>& RemoveTable(std::size_t which) const;
    // Inlined into the payout-control loop of every draw (it has a second, cold caller).
    [[gnu::always_inline]] inline RowVerdict JudgeRow(const SlotConfig::RemoveRow& row,
                                                      const SlotResult& res) const;
    void PrepareLosingHandShortcut();
    // True when the rows of table `which` turn `res` down whatever the draws.
    bool SurelyRejected(std::size_t which, const SlotResult& res) const;
    // Each jackpot's growth for one hand price (0: the jackpot grows by one on odd hands instead).
    void PrepareJackpotGrowth(uint32_t price);
    bool DecideByChance(uint32_t pct);
    void PrepareResult(SlotResult& res) const;
    bool GridIsValid() const;
    std::size_t EvaluatedLineCount() const;
    static void AddLineTotals(SlotResult& res, std::size_t line);
    void EvaluateLines(SlotResult& res);
    bool EvaluateLinesFromTable(SlotResult& res);
    void EvaluateVerticalLines(SlotResult& res);
    uint32_t BonusStake() const;
    // The prize of roulette field / die face `v` (bonus 4 / 5) at `stake` credits a stake, with the
    // hand's line prize `slotPrize`.
    uint32_t SpinPrize(uint32_t bonusId, uint32_t stake, uint32_t slotPrize, int32_t v) const;
    void EnterBonus(uint32_t bonusId);
    void ShuffleBonusValues(int32_t count);
    void EndBonus(uint32_t bonusId);
    // Out of line: inlined into the hand's pass it costs every machine's hands a few instructions.
    [[gnu::noinline]] void LoadBonus8Table(int32_t pass);
    int32_t RepeatBonus(uint32_t bonusId);
    void PrepareKeys();
    void Store(bool saveCred);
    void StoreBonus(SettingsStore& store);
    BonusSnapshot SnapshotBonus() const;
    void LoadBonus(const SettingsStore& store);
    // The stored game could have been left by this machine's own picks.
    bool BonusIsPossible(const BonusSnapshot& bonus) const;
    bool BoxesArePossible(const BonusSnapshot& bonus) const;
    bool OfferIsPossible(const BonusSnapshot& bonus) const;
    void ResumeBonus(const BonusSnapshot& bonus);
    void RestartBonus(const BonusSnapshot& bonus);

    SlotCredit* credit = nullptr;
    SlotConfig config;
    SlotData data;
    std::array<SlotResult, 2> results{};
    std::size_t current = 0;
    bool simulator = false;
    bool loaded = false;
    Random& random;
    // The configuration's line counts, read every hand.
    uint16_t lineMax = 0;
    std::size_t payLines = 0;
    std::vector<LineCells> lineCells;
    // Built once per prize table in the process and shared read-only (LineOutcomeTable::For).
    std::shared_ptr<const LineOutcomeTable> lineTable;
    // Per payout-control table: no row is about a hand that wins nothing.
    std::array<bool, 3> losingHandsPass{};
    uint32_t evaluations = 0;
    struct JackpotGrowth {
        uint32_t price = 0;  // no hand costs 0
        std::array<uint32_t, SlotConfig::JACKPOT_COUNT_MAX> add{};
    } jackpotGrowth;
    // Set by NextHand between its draw and the evaluation that follows it.
    bool gridDrawn = false;
    std::array<std::string, SlotConfig::JACKPOT_COUNT_MAX> jackpotKeys;
    std::string senaKey, senaMaskKey;
    std::array<std::string, SlotData::SENA_NUMBERS> senaNumberKeys;
    StoredBonus storedBonus;
    // The store holds a bonus game of this machine that has not been marked over yet.
    bool bonusStored = false;
    BonusResume bonusResume = BonusResume::NONE;
    uint32_t secondChanceOffered = 0;
};
