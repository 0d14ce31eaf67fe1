/*
 * Pins down when coroutine routines on scene components start, resume and end. The helper
 * components append to a trace or count live objects, and the tests start their routines, advance
 * frames and compare. A routine runs at once up to its first wait and is then resumed by the frame
 * loop. Hiding or destroying its node, stopping it or throwing ends it, and its local objects are
 * released with it. Expected times are given as frame counts relative to the start, since the
 * fixture has already run a frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "scene/Behaviour.h"
#include "scene/SceneDriver.h"

namespace {

// Marks the frames on which its routines ran, for the timing cases.
class Script : public Behaviour {
  public:
    // Entries are added in execution order; a "never" entry stands behind a wait that must not
    // return.
    std::vector<std::string> trace;
    int32_t updates = 0;

    void Update(float) override { ++updates; }

    // "begin" is recorded before the first wait, so it shows up during StartRoutine itself, and
    // its absence proves that the body was never entered.
    Routine Waits(float seconds, int32_t times) {
        trace.push_back("begin");
        for (int32_t i = 0; i < times; ++i) {
            co_await WaitSeconds(seconds);
            trace.push_back("frame " + std::to_string(GetNode().Manager()->FrameCount()));
        }
        trace.push_back("end");
    }
    Routine Frames() {
        co_await NextFrame();
        trace.push_back("next " + std::to_string(GetNode().Manager()->FrameCount()));
    }
    // Hiding the node doesn't cut the running code short: the body goes on to its next co_await
    // and is dropped there.
    Routine HidesItsNode() {
        trace.push_back("hide");
        GetNode().SetActive(false);
        trace.push_back("still running");
        co_await NextFrame();
        trace.push_back("never");
    }
    // Takes a pointer because the id is known only after StartRoutine has returned. The first wait
    // gives the caller time to store it before it is read.
    Routine StopsItself(RoutineId* id) {
        co_await NextFrame();
        StopRoutine(*id);
        trace.push_back("stopped");
        co_await NextFrame();
        trace.push_back("never");
    }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("routine failed");
    }
    Routine StartsAnother() {
        co_await NextFrame();
        StartRoutine(Frames());
        trace.push_back("started inner");
    }
};

// Counts live instances, to see that an ended routine's locals are released.
struct Guard {
    // The count goes up on construction and down on destruction, so it returns to its old value
    // only when the coroutine frame is really destroyed.
    explicit Guard(int32_t& c) : count(c) { ++count; }
    ~Guard() { --count; }
    int32_t& count;
};

class Holder : public Behaviour {
  public:
    int32_t own = 0;
    // Points to the component's own field by default. A test that destroys the component has to
    // redirect it to a variable that outlives it.
    int32_t* counter = &own;
    // The loop never finishes by itself, so the guard is released only when the routine is ended
    // from outside.
    Routine HoldsGuard() {
        Guard guard(*counter);
        for (;;)
            co_await NextFrame();
    }
};

class RoutineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        driver.Manager().RegisterBuilder("S", [this](Node& root) {
            node = &root.AddChild("scripted");
            script = &node->AddComponent<Script>();
        });
        driver.Load("S");
        // Completes a first frame, so the tests begin in a scene that is already running.
        driver.Step();
    }
    SceneDriver driver;
    Node* node = nullptr;
    Script* script = nullptr;
};

TEST_F(RoutineTest, StartRunsToTheFirstWait) {
    script->StartRoutine(script->Waits(1.0f, 1));
    EXPECT_EQ(script->trace, (std::vector<std::string>{"begin"}));
}

// A wait of s seconds resumes on the first frame whose summed frame time since the wait is >= s.
TEST_F(RoutineTest, WaitSecondsResumesOnTheFirstFrameReachingTheSum) {
    struct Case {
        float wait;
        float dt;
        uint64_t framesAfterStart;
    };
    // With frames of 0.02 s the sums are 0.02, 0.04 and 0.06, so a wait of 0.05 takes 3 frames and
    // one of 0.04 takes 2. A wait of zero still costs one frame. At 1/60 s seven frames reach
    // about 0.117 s, so 0.12 needs the eighth.
    for (const Case& c : {Case{0.05f, 0.02f, 3}, Case{0.04f, 0.02f, 2}, Case{0.0f, 0.02f, 1},
                          Case{0.45f, 0.1f, 5}, Case{0.12f, 1.0f / 60.0f, 8}}) {
        script->trace.clear();
        // The frame counter runs on from case to case, so each case measures from its own start.
        const uint64_t startFrame = driver.Manager().FrameCount();
        const RoutineId id = script->StartRoutine(script->Waits(c.wait, 1));
        driver.Step(20, c.dt);
        EXPECT_FALSE(script->IsRoutineRunning(id));
        ASSERT_EQ(script->trace.size(), 3u) << c.wait;
        EXPECT_EQ(script->trace[1], "frame " + std::to_string(startFrame + c.framesAfterStart))
            << "wait " << c.wait << " dt " << c.dt;
    }
}

// Frames of 2 s count as 0.1 s each, so a wait of 0.3 s takes three of them. Without the limit it
// would end on the first.
TEST_F(RoutineTest, LongFramesAreClampedSoWaitsCountAtMostATenthPerFrame) {
    const uint64_t startFrame = driver.Manager().FrameCount();
    script->StartRoutine(script->Waits(0.3f, 1));
    driver.Step(5, 2.0f);
    EXPECT_EQ(script->trace[1], "frame " + std::to_string(startFrame + 3));
}

// The outer routine resumes in frame f + 1 and starts the inner one there. The inner wait must not
// be served within that same frame, so it resumes in f + 2.
TEST_F(RoutineTest, NextFrameAndRoutinesStartedByRoutinesWaitForTheNextFrame) {
    const uint64_t f = driver.Manager().FrameCount();
    script->StartRoutine(script->StartsAnother());
    driver.Step(3);
    EXPECT_EQ(script->trace, (std::vector<std::string>{"started inner", "next " + std::to_string(f + 2)}));
}

// Hiding a node also ends routines on its children. Showing it again revives nothing: the trace
// keeps its single "begin" through 30 more frames.
TEST_F(RoutineTest, HidingTheNodeEndsItsRoutinesForGood) {
    int32_t before = 0;
    auto& holder = node->AddChild("child").AddComponent<Holder>();
    const RoutineId guarded = holder.StartRoutine(holder.HoldsGuard());
    const RoutineId waiting = script->StartRoutine(script->Waits(0.05f, 3));
    EXPECT_EQ(holder.own, 1);
    before = static_cast<int32_t>(script->trace.size());
    node->SetActive(false);
    EXPECT_FALSE(script->IsRoutineRunning(waiting));
    EXPECT_FALSE(holder.IsRoutineRunning(guarded));
    EXPECT_EQ(holder.own, 0);  // the frame and its locals are gone
    node->SetActive(true);
    driver.Step(30);
    EXPECT_EQ(static_cast<int32_t>(script->trace.size()), before);
}

TEST_F(RoutineTest, ARoutineMayHideItsOwnNode) {
    const RoutineId id = script->StartRoutine(script->HidesItsNode());
    // The node was hidden during StartRoutine, before the first wait, so the returned id already
    // belongs to an ended routine.
    EXPECT_FALSE(script->IsRoutineRunning(id));
    EXPECT_FALSE(node->ActiveSelf());
    node->SetActive(true);
    driver.Step(3);
    EXPECT_EQ(script->trace, (std::vector<std::string>{"hide", "still running"}));
    EXPECT_EQ(script->RunningRoutineCount(), 0);
}

TEST_F(RoutineTest, ARoutineMayHideItsNodeWhenResumedByTheLoop) {
    class Hider : public Behaviour {
      public:
        int32_t after = 0;
        Routine Run() {
            co_await WaitSeconds(0.1f);
            // Hides the parent, so the routine is ended through its ancestor while the frame loop
            // is in the middle of resuming it. The code up to the next wait still runs, which
            // leaves `after` at 1.
            GetNode().Parent()->SetActive(false);
            ++after;
            co_await NextFrame();
            ++after;
        }
    };
    auto& hider = node->AddChild("inner").AddComponent<Hider>();
    hider.StartRoutine(hider.Run());
    driver.Step(20);
    EXPECT_EQ(hider.after, 1);
    EXPECT_EQ(hider.RunningRoutineCount(), 0);
}

TEST_F(RoutineTest, StopRoutineFromInsideTheRoutine) {
    RoutineId id = 0;
    id = script->StartRoutine(script->StopsItself(&id));
    driver.Step(5);
    EXPECT_EQ(script->trace, (std::vector<std::string>{"stopped"}));
    EXPECT_FALSE(script->IsRoutineRunning(id));
}

TEST_F(RoutineTest, DestroyingTheNodeEndsTheRoutineAtTheEndOfTheFrame) {
    int32_t live = 0;
    auto& holder = node->AddChild("doomed").AddComponent<Holder>();
    // Set before the routine starts, since the guard binds to the counter on entry. `holder` no
    // longer exists when the count is read for the last time.
    holder.counter = &live;
    holder.StartRoutine(holder.HoldsGuard());
    EXPECT_EQ(live, 1);
    holder.GetNode().Destroy();
    EXPECT_EQ(node->ChildCount(), 1);  // still there until the frame ends
    EXPECT_EQ(live, 1);
    driver.Step();
    EXPECT_EQ(node->ChildCount(), 0);
    EXPECT_EQ(live, 0);
}

// The exception leaves Step, but the failed routine is already removed, so the following step runs
// normally.
TEST_F(RoutineTest, AnExceptionInARoutineReachesTheFrameLoop) {
    script->StartRoutine(script->Throws());
    EXPECT_THROW(driver.Step(), std::runtime_error);
    EXPECT_EQ(script->RunningRoutineCount(), 0);
    driver.Step();
}

TEST_F(RoutineTest, RoutinesCannotStartOnAHiddenNode) {
    LogCapture log;
    node->SetActive(false);
    // An id of 0 means that nothing was started. The trace stays empty, so not even the part
    // before the first wait was run.
    EXPECT_EQ(script->StartRoutine(script->Waits(0.1f, 1)), 0u);
    EXPECT_TRUE(script->trace.empty());
    EXPECT_TRUE(log.Contains("Routine not started: node scripted is not active in a scene"));
}

// The component on a hidden node gets no call for two frames. Once shown it gets a single start,
// then updates with the frame time limited to 0.1, although 0.25 was passed.
TEST_F(RoutineTest, StartComesOnceBeforeTheFirstUpdateAndOnlyWhenActive) {
    class Order : public Behaviour {
      public:
        std::vector<std::string>* out = nullptr;
        void Start() override { out->push_back("start"); }
        void Update(float dt) override { out->push_back("update " + std::to_string(dt)); }
    };
    std::vector<std::string> calls;
    Node& hidden = node->AddChild("hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Order>().out = &calls;
    driver.Step(2, 0.5f);
    EXPECT_TRUE(calls.empty());
    hidden.SetActive(true);
    driver.Step(2, 0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update 0.100000", "update 0.100000"}));

    auto& disabled = node->AddComponent<Order>();
    disabled.out = &calls;
    // Disabled before its first frame, this component gets neither Start nor Update. Both
    // components write to the same list, so the one expected entry comes from the node shown
    // earlier.
    disabled.enabled = false;
    calls.clear();
    driver.Step(1, 0.05f);
    EXPECT_EQ(calls, (std::vector<std::string>{"update 0.050000"}));
}

}  // namespace
