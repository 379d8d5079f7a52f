/*
 * Live behaviours sit in one list in the order added, and each remembers its slot, so leaving
 * costs no search. Removal only blanks the slot, so callbacks can add and remove behaviours while
 * a pass walks the list by index. Compact shifts the entries, so it belongs between passes. First
 * calls go through a second queue, and the per-frame passes skip whatever RunStarts has not marked
 * as started.
 */
#include "platform/objects/BehaviourRunner.h"

#include "platform/Engine.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Guard.h"

#include <utility>

namespace platform {

void BehaviourRunner::Add(Behaviour& behaviour) {
    behaviour.runnerSlot = static_cast<int>(live.size());
    live.push_back(&behaviour);
    // A behaviour still waiting in the queue keeps its place there, so toggling it before
    // RunStarts does not queue it twice.
    if (!behaviour.started && behaviour.startSlot < 0) {
        behaviour.startSlot = static_cast<int>(pendingStart.size());
        pendingStart.push_back(&behaviour);
    }
}

void BehaviourRunner::Remove(Behaviour& behaviour) {
    if (behaviour.runnerSlot < 0) return;
    live[behaviour.runnerSlot] = nullptr;
    behaviour.runnerSlot = -1;
    ++holes;
}

void BehaviourRunner::Forget(Behaviour& behaviour) {
    Remove(behaviour);
    if (behaviour.startSlot >= 0) pendingStart[behaviour.startSlot] = nullptr;
    behaviour.startSlot = -1;
}

// Walked by index: the calls may enable more behaviours, which start in this pass too.
void BehaviourRunner::RunStarts() {
    for (size_t i = 0; i < pendingStart.size(); ++i) {
        Behaviour* behaviour = pendingStart[i];
        if (!behaviour) continue;
        // Both links are cut before the call, so a Forget from inside Start does not touch the
        // queue.
        pendingStart[i] = nullptr;
        behaviour->startSlot = -1;
        // A behaviour disabled before its first frame is queued again when re-enabled.
        if (!behaviour->live) continue;
        // Set before the call: a Start that throws is logged and not tried again.
        behaviour->started = true;
        Guarded(behaviour, "Start", [&] {
            Routine routine = behaviour->Start();
            if (routine) behaviour->StartRoutine("Start", std::move(routine));
        });
    }
    pendingStart.clear();
}

template <class Call>
void BehaviourRunner::RunStarted(Call call) {
    // Behaviours added during the pass wait for their first frame.
    size_t count = live.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = live[i];
        if (behaviour && behaviour->started) call(*behaviour);
    }
}

void BehaviourRunner::RunFixedUpdates() {
    RunStarted([](Behaviour& b) { Guarded(&b, "FixedUpdate", [&] { b.FixedUpdate(); }); });
}

void BehaviourRunner::RunUpdates() {
    RunStarted([](Behaviour& b) { Guarded(&b, "Update", [&] { b.Update(); }); });
}

void BehaviourRunner::RunLateUpdates() {
    RunStarted([](Behaviour& b) { Guarded(&b, "LateUpdate", [&] { b.LateUpdate(); }); });
}

void BehaviourRunner::Compact() {
    if (holes == 0) return;
    size_t next = 0;
    for (Behaviour* behaviour : live) {
        if (!behaviour) continue;
        behaviour->runnerSlot = static_cast<int>(next);
        // Writing never overtakes reading: A, hole, C becomes A, C with C in slot 1.
        live[next++] = behaviour;
    }
    live.resize(next);
    holes = 0;
}

} // namespace platform
