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
    bool IsSenaOpen() const;
    void ShuffleSena();
    int32_t GetSenaPos(uint16_t sena) const;
    void NextSenaNumber();
    void NextSena(int32_t bet);

    // ---- Bonus outcomes --------------------------------------------------------------------
    void SetStateBonus(uint32_t bonusId);
    void InitBonus01();
    void InitBonus02();
    void InitBonus03();
    void InitBonus04();
    void InitBonus05();
    void InitBonus06();
    void InitBonus07();
    void InitBonus08();
    void InitBonus09();
    int32_t Bonus01Pick(int32_t pos);
    int32_t Bonus02Pick(int32_t pos);
    int32_t Bonus03Pick(int32_t pos);
    int32_t Bonus04Pick();
    int32_t Bonus05Pick();
    int32_t Bonus06Pick();
    int32_t Bonus07Pick();
    int32_t Bonus08Pick();
    int32_t RepeatBonus4();
    int32_t RepeatBonus5();
    int32_t GetBonusDifficult(int32_t pos) const;
    void BonusTradeValueRand(int32_t pos, int32_t count, bool hasToBeZero);
    void BonusFindValueRand(int32_t pos, int32_t count, int32_t toFind, bool hasToBeZero);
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
    void EnterBonus(uint32_t bonusId);
    void ShuffleBonusValues(int32_t count);
    void EndBonus(int32_t bonusIndex);
    void LoadBonus8Table(int32_t pass);
    int32_t RepeatBonus(uint32_t bonusId);
    void PrepareKeys();
    void Store(bool saveCred);
    void StoreBonus(SettingsStore& store);
    BonusSnapshot SnapshotBonus() const;
    void LoadBonus(const SettingsStore& store);
    // The stored game could have been left by this machine's own picks.
    bool BonusIsPossible(const BonusSnapshot& bonus) const;
    bool BoxesArePossible(const BonusSnapshot& bonus) const;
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
};
