#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "scene/Behaviour.h"

class Node;
class SlotMachine;
class Text;

// The small dialog that offers a rewarded interstitial in exchange for something (free credits when
// credit runs low at a table, a second spin or roll in a bonus). It shows the caller's message and a
// "video starts in 3, 2, 1, 0" caption; yes, no or the end of the countdown (which counts as yes) close
// it and report to the caller. Showing the ad and granting the reward is the caller's business.
class AskIntersRewarded : public Behaviour {
  public:
    // The outcome: yes (true, true), no (false, false), countdown ran out (true, false).
    using AskIRCallBack = std::function<void(bool accepted, bool clicked)>;

    static constexpr float WAIT_STEP = 0.1f;
    static constexpr int32_t WAITS_PER_DIGIT = 10;
    static constexpr int32_t WAITS_AT_ZERO = 4;

    // Builds the dialog under `parent` (hidden, on top of what `parent` already holds): a dimmed
    // full-screen shield, the message, the countdown caption and the yes / no buttons (nodes "yes" and
    // "no" under the panel). Returns its controller.
    static AskIntersRewarded& Build(Node& parent);

    // Whether a table should make the low-credit offer now, for the machine `slot` about to play. Needs a
    // rewarded interstitial to be loaded; remembers the offer so it is made once per low-credit spell
    // (re-armed when the credit goes above 10000), and every second press while the credit cannot pay
    // the hand.
    bool CheckCredit(const SlotMachine& slot);
    // Opens the dialog with an already translated `message` and starts the countdown; `callBack` gets
    // the outcome once, then the dialog hides.
    void Show(const std::string& message, AskIRCallBack callBack);
    // Hides the dialog (ends a running countdown without an outcome).
    void Hide();
    // Bound to the yes and no buttons; the countdown notices the answer at the end of its running wait.
    void OnYesClick();
    void OnNoClick();

    // Set by the builder.
    Text* textMessage = nullptr;
    Text* buttonTimer = nullptr;

  private:
    Routine AskRoutine(std::string baseText);

    int32_t clickedButton = 0;
    bool alreadyAsk = false;
    bool firstTimeWithouCredit = true;
    AskIRCallBack callBack;
    RoutineId routine_ = 0;
    // Counts Show calls, so that a callback that opens the next offer is not hidden by the last one.
    uint32_t shows_ = 0;
};
