/*
 * Runs coroutines on behalf of a component and frees their frames. StartRoutine takes over the
 * handle and runs it to its first wait; ResumeDue then continues those whose wait is over.
 * Stopping only marks an entry as ended, and Sweep does the freeing. The `resuming_` counter,
 * shared by all of these, holds Sweep back while a routine of this behaviour is on the call stack.
 */
#include "scene/Behaviour.h"

#include <algorithm>

#include "platform/Log.h"
#include "scene/Node.h"
#include "scene/SceneManager.h"

namespace {
RoutineId NextRoutineId() {
    static RoutineId next = 0;
    return ++next;
}
}  // namespace

Behaviour::~Behaviour() {
    for (auto& entry : routines_)
        if (entry->handle) entry->handle.destroy();
}

RoutineId Behaviour::StartRoutine(Routine routine) {
    if (!routine.Valid()) return 0;
    Node& node = GetNode();
    if (!node.Manager() || !node.ActiveInHierarchy()) {
        Log::Write("Routine not started: node " + node.Name() + " is not active in a scene");
        return 0;
    }
    auto entry = std::make_unique<Entry>();
    entry->id = NextRoutineId();
    entry->handle = routine.Release();
    // The routine may start others while it runs and make the vector grow. The entry itself lives
    // on the heap, so `ref` stays valid.
    Entry& ref = *entry;
    routines_.push_back(std::move(entry));
    // Copied now because Sweep frees the entry if the routine finished without waiting.
    const RoutineId id = ref.id;
    Resume(ref);
    Sweep();
    return id;
}

void Behaviour::Resume(Entry& entry) {
    entry.running = true;
    ++resuming_;
    entry.handle.resume();
    --resuming_;
    entry.running = false;
    auto& promise = entry.handle.promise();
    // Stamps the frame of this suspension. A routine that suspends in frame 7 is passed over by
    // ResumeDue(7) and continues in frame 8 at the earliest.
    promise.suspendedInFrame = GetNode().Manager() ? GetNode().Manager()->FrameCount() : 0;
    if (entry.handle.done()) entry.ended = true;
    // Rethrown only after the counter and flags are restored and the entry is marked ended, so a
    // failed routine is not resumed again and a later Sweep can free it.
    if (promise.error) {
        entry.ended = true;
        auto error = std::exchange(promise.error, nullptr);
        std::rethrow_exception(error);
    }
}

void Behaviour::ResumeDue(uint64_t frame, float dt) {
    ++resuming_;
    // Index loop: routines started meanwhile are appended and wait for the next frame.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
        Entry& entry = *routines_[i];
        if (entry.ended || entry.running) continue;
        auto& promise = entry.handle.promise();
        if (promise.suspendedInFrame >= frame) continue;
        bool due = true;
        if (promise.wait == Routine::promise_type::Wait::Seconds) {
            // Only frames after the suspending one count. A wait of 0.05 s with frames of 0.02 s
            // reaches 0.02, 0.04, then 0.06, and is due in the third.
            promise.waited += dt;
            due = promise.waited >= promise.seconds;
        }
        if (!due) continue;
        try {
            Resume(entry);
        } catch (...) {
            // Undoes this call's own increment; without it Sweep would free nothing from then on.
            --resuming_;
            Sweep();
            throw;
        }
    }
    --resuming_;
    Sweep();
}

float Behaviour::NextDueIn(float limit) const {
    float next = limit;
    for (const auto& entry : routines_) {
        if (entry->ended) continue;
        const auto& promise = entry->handle.promise();
        if (promise.wait != Routine::promise_type::Wait::Seconds) return 0.0f;
        // With a limit of 1 s, a 1.5 s wait that has already had 1.25 s gives 0.25. The inner max
        // keeps an overdue wait from going negative.
        next = std::min(next, std::max(0.0f, promise.seconds - promise.waited));
    }
    return next;
}

void Behaviour::StopRoutine(RoutineId id) {
    for (auto& entry : routines_)
        if (entry->id == id) entry->ended = true;
    Sweep();
}

void Behaviour::StopAllRoutines() {
    for (auto& entry : routines_)
        entry->ended = true;
    Sweep();
}

bool Behaviour::IsRoutineRunning(RoutineId id) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [&](const auto& entry) { return entry->id == id && !entry->ended; });
}

int32_t Behaviour::RunningRoutineCount() const {
    return static_cast<int32_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& entry) { return !entry->ended; }));
}

void Behaviour::Sweep() {
    // A routine that is on the call stack (it stopped itself, or hid its own node) is freed later, once
    // it has suspended; the vector is not touched while any of ours is being resumed.
    if (resuming_ > 0) return;
    std::erase_if(routines_, [](const std::unique_ptr<Entry>& entry) {
        if (!entry->ended || entry->running) return false;
        // Destroying a suspended coroutine also runs the destructors of the locals it still holds.
        entry->handle.destroy();
        return true;
    });
}
