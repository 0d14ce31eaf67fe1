#pragma once

#include <cstdint>
#include <optional>

#include "machines/SimReport.h"
#include "scene/Routine.h"

class GameTableCtrl;
class Text;

// The hidden simulator mode of a table (the --simulator option, or the table's simulator node active at
// start-up), on the table's behalf: the bar starts and stops a run, pauses it and clears the report;
// a run plays the table's machine with its hand target, bet and bonus picks and writes a report every
// 100,000 hands into txtSimulator. While it runs simRunning is set; its routine runs on the table, as
// many hands per frame as fit in GameTableCtrl::simFrameBudget.
class TableSimulator {
  public:
    explicit TableSimulator(GameTableCtrl& table) : table_(table) {}
    TableSimulator(const TableSimulator&) = delete;
    TableSimulator& operator=(const TableSimulator&) = delete;

    // Bar presses in the simulator mode: 4 start/stop, 3 pause, 2 clear.
    void OnButtonClick(int32_t id);
    // One run, to the hand target or a stop.
    Routine SimulatorRoutine();

    // The report text (of the table's simulator node), bound by the table at start-up.
    Text* txtSimulator = nullptr;
    bool simRunning = false;  // a run is going on

  private:
    void ShowText();

    GameTableCtrl& table_;
    bool simBreak = false;
    bool simPause = false;
    std::optional<SimReport> simReport_;
};
