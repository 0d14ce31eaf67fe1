#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "bar/ButtonsCtrl.h"
#include "scene/Behaviour.h"

class ResourcesCtrl;
class SlotMachine;
struct SlotData;

// A bonus game's screen: a node under the table's bonus holder carrying one BonusCtrl. The table
// registers it once (Init), shows it when a hand leaves the machine in its bonus state (ShowScreen);
// while shown the screen owns the five-button bar, turns the player's choices into the engine's pick
// calls, animates what the engine wrote into the machine's data, asks the table for sounds, and
// finally hides itself and tells the table (HideScreen). Screens never write engine data.
//
// The conventions every screen shares live here once: the running flag, the animation tick, the end
// timer, the choice and action buttons of the bar. A screen adds its own fields, GetObjects, Clear,
// OnClickPick, its animation step and its end operation.
class BonusCtrl : public Behaviour {
  public:
    // The table's handler for a closed screen.
    using EndCallBack = std::function<void()>;
    // The table's sound handler: (bonus id, sound id) pairs, see the tables' sound rows.
    using BonusSoundCallBack = std::function<void(int32_t bonusId, int32_t soundId)>;

    // The three word parts of the choice buttons: English word + "\n", then "|" + Portuguese + "\n",
    // then "|" + Spanish + "\n" (the button's number follows each).
    struct ChoiceWords {
        std::string en, pt, es;
    };

    // Registers the screen with its table: stores the references, then GetObjects(). The table hides
    // the screen's node afterwards.
    void Init(ResourcesCtrl& res, SlotMachine& machine, ButtonsCtrl& bc, EndCallBack endCb,
              BonusSoundCallBack sndCallback);
    // Takes the bar (the exit is disabled), Restart(), shows the node. Nothing when already shown.
    void ShowScreen();
    // A new game on this screen: running, no end pending, then the screen's own Clear(). Every start
    // goes through here (a showing, the next race, a second chance).
    void Restart();
    // Gives the bar back, hides the node, then calls the table's end handler (which may show this
    // screen again at once).
    void HideScreen();
    // Asks the table to play sound `snd` of bonus `bns`; nothing without a handler.
    void BonusSound(int32_t bns, int32_t snd);

    // ---- What every screen defines -------------------------------------------------------------
    // The player's choice: a position 0..4 (or a box 0..11, or 100 for the box under the cursor).
    virtual void OnClickPick(int32_t pos) = 0;
    // Resets the screen's own fields and displays for a new game (Restart has reset the running flag
    // and the end timer).
    virtual void Clear() = 0;
    // A bar press while the screen owns the bar.
    virtual void OnButtonClick(int32_t id) = 0;
    // Finds the screen's child nodes, labels and images; called once by Init.
    virtual void GetObjects() = 0;

    // While running: the animation tick, then the end timer (screens with another rhythm override).
    void Update(float dt) override;

    bool IsShown() const;
    bool IsRunning() const { return spinning; }

  protected:
    // Ids 0..4 go to OnClickPick; every other id (compared as unsigned, so negatives too) is ignored.
    void PassPickIds(int32_t id);
    // Choice buttons: id k reads the word and k + 1 in the player's language, label scaled to
    // (0.79, 1), enabled or dimmed.
    void SetChoiceButtons(const ChoiceWords& words, bool on);
    // Action button: ids 0..3 empty and disabled, id 4 `label` ("EN|PT|ES", translated).
    void SetActionButton(const std::string& label, bool on);
    // Every bar label back to scale (1, 1).
    void ResetButtonScale();
    // Arms the end timer: the end operation runs `seconds` from now (replacing an armed timer).
    void StartEndTimer(float seconds);

    // Seconds per animation step; 0 for a screen without a tick.
    virtual float TickLength() const { return 0.0f; }
    // One animation step, every tick while running.
    virtual void AnimationStep() {}
    // The end operation: labels back to scale 1, not running, HideScreen. Screens add their own.
    virtual void EndBonus();
    // Runs the end timer for one frame; true when it expired and the end operation ran.
    bool RunEndTimer(float dt);
    // Runs the animation tick for one frame: adds dt, and past TickLength() restarts from 0 and steps.
    void RunTick(float dt);

    ResourcesCtrl* resources = nullptr;
    SlotMachine* slot = nullptr;
    SlotData* data = nullptr;
    EndCallBack endCallBack;
    ButtonsCtrl* buttonsCtrl = nullptr;

    // The running flag: set by Restart, cleared by the end operation; nothing moves while clear.
    bool spinning = false;
    float frameTimer = 0.0f;
    bool bonusEnd = false;
    float bonusEndTimer = 0.0f;

  private:
    ButtonCallBack originalCallBack;
    BonusSoundCallBack onBonusSoundCallback;
};
