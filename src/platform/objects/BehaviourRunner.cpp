#include "platform/objects/BehaviourRunner.h"

#include "platform/Engine.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Guard.h"

#include <algorithm>

namespace platform {

void BehaviourRunner::Add(Behaviour& behaviour) {
    behaviour.runnerSlot = static_cast<int>(live.size());
    live.push_back(&behaviour);
    if (!behaviour.started) pendingStart.push_back(&behaviour);
}

void BehaviourRunner::Remove(Behaviour& behaviour) {
    if (behaviour.runnerSlot < 0) return;
    live[behaviour.runnerSlot] = nullptr;
    behaviour.runnerSlot = -1;
    ++holes;
}

void BehaviourRunner::Forget(Behaviour& behaviour) {
    Remove(behaviour);
    pendingStart.erase(std::remove(pendingStart.begin(), pendingStart.end(), &behaviour),
                       pendingStart.end());
}

void BehaviourRunner::RunStarts() {
    while (!pendingStart.empty()) {
        std::vector<Behaviour*> batch;
        batch.swap(pendingStart);
        for (Behaviour* behaviour : batch) {
            // A behaviour disabled before its first frame is queued again when re-enabled.
            if (!behaviour->live || behaviour->started) continue;
            behaviour->started = true;
            Guarded(behaviour, "Start", [&] {
                Routine routine = behaviour->Start();
                if (routine) behaviour->StartRoutine("Start", std::move(routine));
            });
        }
    }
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
        live[next++] = behaviour;
    }
    live.resize(next);
    holes = 0;
}

} // namespace platform
