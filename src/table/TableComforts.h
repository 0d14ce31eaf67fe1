#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "scene/Behaviour.h"

class Button;
class GameTableCtrl;
class Node;
class SceneManager;
class Text;
struct SlotResult;

// The player's comforts at every table, written once for the shared table sequence and beside it:
//   autoplay (A, or the AUTO button; Start on a pad): a choice of 10, 25, 50 or 100 hands, pressed as
//     the player would press PLAY whenever the table is back to betting; it stops on a bonus game, a
//     jackpot or lottery count, a win of 50 times the total bet or more, credit below the total bet, the
//     low-credit offer, any key or press, or leaving the table, and waits through an ad break;
//   quick spin (Q): every hand's reels stop as the player's STOP press stops them (kept in the store);
//   the session statistics (S): this run's hands, bets and wins at this machine next to the
//     machine's long-run figures from the simulator;
//   the credits disclosure and the long-run return on the first help page.
// With autoplay and quick spin off the table plays exactly as without this component.
class TableComforts : public Behaviour {
  public:
    static constexpr std::array<int32_t, 4> AUTOPLAY_CHOICES{10, 25, 50, 100};
    static constexpr uint32_t BIG_WIN_TIMES = 50;
    // Tables get their comforts (tests switch them off to compare).
    static inline bool enabled = true;

    // What this run has seen at one machine: its counters when the run first met it, and the biggest
    // win of a single hand since.
    struct Session {
        int64_t hands = 0;
        int64_t creditIn = 0;
        int64_t creditOut = 0;
        int64_t bonusGames = 0;
        uint32_t biggestWin = 0;
    };
    // The session figures shown in the panel.
    struct Figures {
        int64_t hands = 0;
        int64_t bet = 0;
        int64_t won = 0;
        uint32_t biggestWin = 0;
        int64_t bonusGames = 0;
    };
    // Per game id, for the whole run (scene loads keep it).
    static inline std::map<std::string, Session, std::less<>> sessions;

    // Builds the buttons and panels on a new child of `table`'s node and the disclosure on its first
    // help page; called at the end of the table's start-up.
    static TableComforts& Attach(GameTableCtrl& table);

    TableComforts() = default;
    TableComforts(const TableComforts&) = delete;
    TableComforts& operator=(const TableComforts&) = delete;
    ~TableComforts() override;

    void Update(float dt) override;

    // ---- Called by the table sequence -----------------------------------------------------------
    // The reels of a hand started turning.
    void OnSpinStarted();
    // The reels of a hand stopped on `result`; `panelCount`: a jackpot or lottery count follows.
    void OnReelsShown(const SlotResult& result, bool panelCount);

    // ---- Buttons --------------------------------------------------------------------------------
    void OnAutoClick();
    // Starts autoplay for `hands` hands (the choice panel's buttons).
    void OnAutoChoice(int32_t hands);
    void OnQuickClick();
    void OnStatsClick();
    void StopAutoplay();

    bool AutoplayRunning() const { return running_; }
    int32_t HandsLeft() const { return left_; }
    bool QuickSpin() const { return quick_; }
    Figures SessionFigures() const;

    // Set by Attach.
    Node* buttons = nullptr;
    Text* txtAuto = nullptr;
    Text* txtQuick = nullptr;
    Node* choicePanel = nullptr;
    Node* statsPanel = nullptr;
    Text* txtSessionValues = nullptr;
    Text* txtMachineValues = nullptr;

  private:
    // Between hands, with nothing in front of the table: a press of PLAY would play a hand.
    bool TableIdle() const;
    void PressPlay();
    void RefreshLabels();
    void RefreshStats();
    Session& MySession() const;

    GameTableCtrl* table_ = nullptr;
    SceneManager* manager_ = nullptr;
    int32_t listener_ = 0;
    bool running_ = false;
    int32_t left_ = 0;
    bool inputSeen_ = false;
    bool quick_ = false;
    bool wasBusy_ = false;
    int64_t creditOutWhenIdle_ = 0;
};
