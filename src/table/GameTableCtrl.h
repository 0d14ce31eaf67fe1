#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "machines/SimReport.h"
#include "reels/SlotCtrlConfig.h"
#include "scene/Behaviour.h"
#include "scene/Color.h"
#include "scene/Sound.h"
#include "scene/Sprite.h"
#include "table/BonusHandOver.h"
#include "table/TableAdBreaks.h"
#include "table/TableSimulator.h"
#include "theme/Palette.h"

class AskIntersRewarded;
class BonusCtrl;
class ButtonsCtrl;
class DontDestroy;
class Image;
class Node;
class ResourcesCtrl;
class SlotCtrl;
class SlotMachine;
class SoundPlayer;
class TableComforts;
class Text;
struct MachineSpec;
struct SlotData;
struct SlotResult;

// The sequence every machine table plays, written once: start-up, the displays, the bar buttons, a
// hand (spin, prize display, panel counts such as the jackpot, bonus hand-over, payment), the help
// pages and the how-to-bet hint. A machine's table (Game01Ctrl, and the Amazon, Halloween and Turf
// tables) fills in its machine, sprites, sounds and the hooks below where it differs.
class GameTableCtrl : public Behaviour {
  public:
    // Bar ids.
    static constexpr int32_t ID_HELP = 0;
    static constexpr int32_t ID_BET_MAX = 1;
    static constexpr int32_t ID_BET = 2;
    static constexpr int32_t ID_LINES = 3;
    static constexpr int32_t ID_PLAY = 4;
    // Seconds a winning hand is shown before it is counted (ten ticks of PRIZE_TICK).
    static constexpr float PRIZE_TICK = 0.12f;
    static constexpr float COUNT_TICK = 0.04f;
    static constexpr float SPIN_POLL = 0.05f;
    // A jackpot count cannot be hurried before this many steps.
    static constexpr int32_t TAKE_AFTER_STEPS = 40;

    // Tables start with their simulator node active (the --simulator option).
    static inline bool simulatorOption = false;
    // The first hands at each table enter these bonus games (1..9) in turn, each when the machine can
    // (empty: off); for reviewing the bonus screens.
    static inline std::vector<int32_t> forceBonusOption;
    // Longest stretch of simulator hands per frame, seconds (keeps the screen and the bar responsive).
    static inline double simFrameBudget = 0.012;

    // ---- Scene references (set by the scene builder) ------------------------------------------
    Sprite noLabels;                // background without painted labels (English)
    Image* backImage = nullptr;     // the table background
    Node* labels = nullptr;         // overlay with English labels
    Node* display = nullptr;        // children 0..5: credit, prize, total bet, bet, paid, jackpot
    Node* helpPagesObj = nullptr;   // children: the help pages in order
    Node* jackpotWinObj = nullptr;  // jackpot-win panel; child 0 its amount
    Node* bonusHolder = nullptr;    // children: the bonus screens
    Node* simulator = nullptr;      // active only for the hidden simulator mode; child 0's child 0 text
    SlotCtrl* slotCtrl = nullptr;   // reel window
    ButtonsCtrl* buttonsCtrl = nullptr;
    Node* betIconHold = nullptr;      // per pay line two texts (children 0, 1) with that line's bet
    Node* msgHowBet = nullptr;        // hint: child 0 image, child 1 image whose child 0 is a text
    Node* interstitialObj = nullptr;  // interstitial countdown panel; child 3 its text
    AskIntersRewarded* askIntersRewarded = nullptr;  // the rewarded-interstitial offer dialog
    const Node* dontDestroyTemplate = nullptr;

    // ---- State (read by the ad breaks and by tests) --------------------------------------------
    DontDestroy* dontDestroy = nullptr;
    SlotMachine* slot = nullptr;
    Text* txtCredit = nullptr;
    Text* txtPrize = nullptr;
    Text* txtBetTotal = nullptr;
    Text* txtBet = nullptr;
    Text* txtPaid = nullptr;
    Text* txtJackpot = nullptr;
    // Every jackpot's text (display children from 5 on); txtJackpot is the first.
    std::vector<Text*> txtJackpots;
    Text* txtJackpotWin = nullptr;
    std::string commaChar = ".";
    bool animating = false;
    bool isHelping = false;
    bool stopAnimating = false;
    std::array<Text*, 10> txtBetLine{};
    std::vector<Node*> helpPages;
    // Bonus screens by the BonusIndex of the bonus game whose state opens them; the classic machine registers
    // none.
    std::array<BonusCtrl*, 10> bonus{};
    Image* msgHowBetImg01 = nullptr;
    Image* msgHowBetImg02 = nullptr;
    Text* msgHowBetText = nullptr;
    float msgHowBetFade = 1.0f;
    // Seconds per countdown digit after the first countdown of a visit (TableAdBreaks::interSec the first).
    float interSecAfter = 0.7f;
    int32_t showHowBetCount = 0;

    // Binds the scene, takes the machine from the persistent object (none: logged, the table stays
    // idle), sets up the bar (or the simulator's), the displays and the bonus screens, and resumes a
    // hand the machine was left in (a bonus state reopens its screen).
    void Start() override;
    // The how-to-bet hint fades here.
    void Update(float dt) override;

    // The bar's callback: in the simulator mode every press goes to TableSimulator; under the offer
    // dialog or the countdown only the exit counts; otherwise by id (help, bet max, bet, lines, play;
    // EXIT_ID: the exit sound).
    void OnButtonClick(int32_t id);
    // Play: while the reels spin, stops them at once; while a hand animates, hurries it; otherwise the
    // ad breaks may take the press, else a hand is played (nothing without a machine or during help).
    void OnPlayClick();
    // The next help page; after the last one the table again, with the bar enabled.
    void OnHelpClick();
    // The highest bet on every line (or the flat bet), with its sound and the displays; not while a hand
    // animates.
    virtual void OnBetMaxClick();
    // line < 0: every line's bet (the bar); line >= 0: that line only (a control bound in the scene).
    virtual void OnBetUpClick(int32_t line);
    // One more line played (after the last, one again), with its sound and the displays.
    virtual void OnPlayLineUp();
    // Reel `rolId` stopped.
    virtual void OnSPinStopRol(int32_t rolId);

    // ---- The bonus hand-over --------------------------------------------------------------------
    // Registers the screens of the table's bonus holder rows (end of start-up).
    void GetBonus();
    // Shows the screen of bonus state `state` and starts its music row, if any; a state without a
    // screen is played with the default picks and paid (logged).
    void GoToBonus(SlotState state);
    // True while one of the table's bonus screens is shown (it may still show a result the machine has
    // already paid).
    bool BonusScreenShown() const;
    // A screen closed: the next screen when the machine is still in a bonus state, else the payment.
    void OnBonusEnd();
    // A screen's sound request (bonus id 1..9, sound): its clip, then the loop check.
    void OnBonusSound(int32_t bonusId, int32_t soundId);

    // Credit, an empty prize, the jackpots and the bet displays from the machine.
    virtual void UpdateDisplay();
    // Credit and paid texts, and the rest still to count in the prize text (tables with
    // countsPrizeText only; the others keep showing the whole prize).
    void UpdateCreditAndPaid(uint32_t credit, uint32_t paid, uint32_t prize);
    // Bet, total bet and each line's bet texts, then the jackpots' colour.
    virtual void UpdateBetDisplay();
    // Jackpot texts in jackpotOpenColor when the bet can win one, else dimmed grey.
    virtual void UpdateJackpotOpen();
    // Every jackpot's amount (JackpotString of the stored value / 100).
    virtual void UpdateJackpotDisplay();
    // value / 100 with two decimals after commaChar (7 -> "0.07"); no thousands separators.
    virtual std::string JackpotString(uint32_t value) const;

    // The bar in each phase of a hand: buttons 0..3 (table, bet max, bet, lines) enabled or dimmed, and
    // the main button PLAY (betting), STOP (spinning), TAKE (paying) or a dimmed WAIT (jackpot count).
    void SetButtonsCommon4(bool on);
    void SetButtonsBet();
    void SetButtonsStop();
    void SetButtonsPay();
    void SetButtonsJackpot();
    // Shows the how-to-bet hint (at most six times a visit); it fades in Update.
    void ShowHowBet();

    // Credits were added by a reward (the ad breaks' rewarded interstitial): its sound.
    void PlayCashIn();

    // The ad breaks before a hand and the hidden simulator mode, each a component of its own.
    TableAdBreaks& AdBreaks() { return adBreaks_; }
    TableSimulator& Simulator() { return simulator_; }

    // The translated texts of the bar.
    static std::string Tr(const char* text);

  protected:
    // One amount counted from a panel into the credit display after the prize display (the jackpot;
    // the Amazon table's lottery prize first).
    struct PanelCount {
        uint32_t amount = 0;
        uint32_t firstStep = 7;
        // Steps grow by 3 once this many count waits have passed (0: from the first step).
        int32_t growAfterWaits = 0;
        Sound sound;
        int32_t kind = 0;
    };
    static constexpr int32_t COUNT_JACKPOT = 0;

    // ---- What a machine's table supplies --------------------------------------------------------
    virtual SlotMachine* Machine(DontDestroy& persistent) = 0;
    virtual SlotCtrlConfig ReelConfig(ResourcesCtrl& resources) = 0;
    virtual SoundPlayer& Audio() = 0;
    // Clips the shared sequence plays.
    struct Clips {
        Sound spin, rolStop, pay, jackpotWin, noCredit, help, bet, betMax, line, cashIn;
    };
    virtual Clips SequenceClips() = 0;
    // The prize sound of a winning hand.
    virtual Sound PrizeClip(const SlotResult& result) = 0;

    // ---- Hooks with the classic table's behaviour -----------------------------------------------
    // Language: labels overlay and decimal separator.
    virtual void ApplyLanguage();
    // Binds the scene objects (display texts, help pages, panels, hint).
    virtual void GetObjects();
    // ---- What a table changes as data (set by its constructor) -----------------------------------
    // Jackpot displays (display children 5, 6, ...).
    int32_t jackpotDisplays = 1;
    // Colour of a jackpot text the bet can win (a dimmed grey when it cannot).
    Color jackpotOpenColor = palette::tables::jackpotOpen;
    // The paid text starts with the translated "PAID: ".
    bool paidPrefix = true;
    // The prize text counts down during the payment (else it keeps the whole prize).
    bool countsPrizeText = true;
    // The bet and bet-max buttons set one bet for every line (the machine data), without the hint.
    bool flatBet = false;
    // A flat-bet button refreshes the displays before the change and only the bet texts after it
    // (the Halloween and Turf order), instead of everything once after it.
    bool flatBetRefreshFirst = false;
    // The exit to the menu plays the menu button sound.
    bool exitSound = true;

    // The table's rows of the bonus hand-over (none: no bonus screens).
    virtual BonusHandOver HandOver() { return {}; }
    // A hand left the machine in bonus state `state` after its prize display and counts.
    virtual void OnHandEndsInBonus(SlotState state) { GoToBonus(state); }
    // The cell period of the prize animation (lines always blink every 0.5 s).
    virtual float PrizeCellPeriod() const { return 0.5f; }
    // Called when the reels start and when they have all stopped.
    virtual void OnSpinStarted() {}
    virtual void OnReelsStopped(const SlotResult& result) { (void)result; }
    // The prize display: after each of its 0.12 s ticks (1..10), and when it ends.
    virtual void OnPrizeTick(const SlotResult& result, int32_t tick) {
        (void)result;
        (void)tick;
    }
    virtual void OnPrizeShown(const SlotResult& result) { (void)result; }
    // The payment count starts (there is a prize to count) / the table is back in betting.
    virtual void OnPayStarted() {}
    virtual void OnBackToBetting() {}
    // The panel counts of a hand, in order.
    virtual std::vector<PanelCount> PanelCounts(const SlotResult& result);
    // A count is about to start (title, sound) / has reached 0.
    virtual void OnPanelCountStart(const PanelCount& count) { (void)count; }
    virtual void OnPanelCountDone(const PanelCount& count);
    // The exit button's sound.
    virtual void OnExitClick();
    // How the hidden simulator plays this table (default: its machine's catalogue entry).
    virtual const MachineSpec* SimulatorSpec() const;
    // The bar in the hidden simulator mode: clear, pause (while running) and start / stop.
    virtual void SetButtonSimulator(bool running);

    Routine SpinRoutine();
    Routine PayPrizeRoutine();

  private:
    void PlayHand();
    // A flat-bet button: its sound, the prize animation stopped, `change` made, the displays redrawn.
    void FlatBet(Sound clip, const std::function<void(SlotData&)>& change);
    void PlayBonusWithoutScreen(SlotState state);

    friend class TableSimulator;  // runs the table's machine with its SimulatorSpec and bar
    // Autoplay, quick spin and the statistics panel (on a child of this node; none in simulator mode).
    TableComforts* comforts_ = nullptr;
    BonusHandOver handOver_;
    std::size_t forcedHands_ = 0;  // entries of forceBonusOption used at this table
    TableAdBreaks adBreaks_{*this};
    TableSimulator simulator_{*this};
};
