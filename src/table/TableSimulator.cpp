/*
 * Runs a table's machine as a simulation inside a coroutine, steered by three bar buttons. The
 * buttons mostly just set flags, which the routine reads between passes, so a run ends at a point
 * the routine picks. The report object outlives the run, which lets its text be shown or cleared
 * afterwards.
 */
#include "table/TableSimulator.h"

#include <chrono>
#include <string>

#include "engine/SlotMachine.h"
#include "machines/MachineCatalog.h"
#include "machines/SimTotals.h"
#include "machines/SimulatorPlayer.h"
#include "scene/NextFrame.h"
#include "scene/Text.h"
#include "scene/WaitSeconds.h"
#include "table/GameTableCtrl.h"

namespace {
void SetText(Text* text, const std::string& value) {
    if (text) text->text = value;
}
}  // namespace

void TableSimulator::OnButtonClick(int32_t id) {
    switch (id) {
        case 4:
            if (simRunning) {
                // Only asks for the stop; simRunning stays true until the routine has closed its
                // report.
                simBreak = true;
            } else {
                table_.StartRoutine(SimulatorRoutine());
            }
            break;
        case 3:
            simPause = !simPause;
            if (simRunning && simReport_) {
                simReport_->Append(simPause ? "\nPAUSED" : " CONTINUE");
                ShowText();
            }
            break;
        case 2:
            if (simReport_) simReport_->Clear();
            SetText(txtSimulator, "");
            break;
        default:
            break;
    }
}

void TableSimulator::ShowText() {
    if (simReport_) SetText(txtSimulator, simReport_->Output());
}

// Plays the machine as its table's simulator: the table's hand target and bet, its bonus picks, a report
// every 100,000 hands. As many hands per frame as fit in GameTableCtrl::simFrameBudget, so the bar stays
// alive.
Routine TableSimulator::SimulatorRoutine() {
    const MachineSpec* machineSpec = table_.SimulatorSpec();
    // Leaves before any state or button changes, so there is nothing to undo.
    if (!machineSpec) co_return;
    simRunning = true;
    simBreak = false;
    table_.SetButtonSimulator(true);
    co_await WaitSeconds(0.01f);

    SimulatorPlayer player(*table_.slot, *machineSpec);
    player.Prepare();
    SlotData& data = table_.slot->GetData();
    if (!simReport_) simReport_.emplace(machineSpec->reportKind, table_.slot->UseSena());
    simReport_->Begin(machineSpec->handTarget, data.bet, data.lines);
    ShowText();
    int64_t lastHand = 0;
    auto frameStart = std::chrono::steady_clock::now();
    for (int64_t pass = 1; data.hands < machineSpec->handTarget; ++pass) {
        if (simPause) {
            co_await WaitSeconds(0.001f);
            if (simBreak) break;
            continue;
        }
        player.Pass();
        // A pass need not complete a hand. Comparing with lastHand prints the line for hand
        // 100,000 once, even if several passes go by at that count.
        if (data.hands != lastHand) {
            if (data.hands % 100000 == 0) {
                simReport_->SimPrintLine(SimTotals::From(data));
                ShowText();
            }
            lastHand = data.hands;
        }
        if (simBreak) break;
        // The clock is read only every 256 passes to keep its cost low. frameStart is taken again
        // after resuming, so time spent outside the routine doesn't count against the budget.
        if (pass % 256 == 0 &&
            std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStart).count() >=
                GameTableCtrl::simFrameBudget) {
            co_await NextFrame();
            frameStart = std::chrono::steady_clock::now();
        }
    }
    simReport_->End(simBreak);
    ShowText();
    simRunning = false;
    table_.SetButtonSimulator(false);
}
