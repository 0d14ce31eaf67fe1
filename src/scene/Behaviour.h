#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "scene/Component.h"
#include "scene/NextFrame.h"
#include "scene/Routine.h"
#include "scene/WaitSeconds.h"

// Identifies a routine started by a behaviour; 0 is never used.
using RoutineId = uint64_t;

// A game controller component that can run routines. Routines belong to the behaviour that started
// them: they end when its node is deactivated (anywhere up the hierarchy) or destroyed, or on
// StopRoutine. A routine may deactivate its own node: it runs on to its next wait and ends there.
class Behaviour : public Component {
  public:
    ~Behaviour() override;

    // Runs `routine` at once up to its first wait, then the frame loop resumes it. Refused (logged,
    // returns 0) when the node is not active in a scene.
    RoutineId StartRoutine(Routine routine);
    // Ends the routine; unknown or finished ids are ignored. Safe from inside the routine itself.
    void StopRoutine(RoutineId id);
    // Ends every routine of this behaviour.
    void StopAllRoutines();
    // True while the routine has neither finished nor been stopped.
    bool IsRoutineRunning(RoutineId id) const;
    // Number of routines still running.
    int32_t RunningRoutineCount() const;

  protected:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other) {}

  private:
    friend class SceneManager;
    friend class Node;

    struct Entry {
        RoutineId id = 0;
        Routine::Handle handle;
        bool running = false;  // inside handle.resume() right now
        bool ended = false;    // finished or stopped; the frame is freed when not running
    };

    // Resumes every routine whose wait is over in `frame`, which lasted `dt` seconds.
    void ResumeDue(uint64_t frame, float dt);
    void Resume(Entry& entry);
    void Sweep();
    // Frame time still to pass before a routine of this behaviour is due: 0 when one waits for the
    // next frame, `limit` when none is running (or none is due sooner).
    float NextDueIn(float limit) const;

    std::vector<std::unique_ptr<Entry>> routines_;
    int32_t resuming_ = 0;
};
