/*
 * RefreshState compares what the enabled flag and the object's active state call for with the live
 * flag, and runs the callbacks that close the gap; Teardown ends that cycle for good. Routines and
 * delayed calls are handed to the engine's scheduler and delayed call list, with this behaviour as
 * their owner.
 */
#include "platform/objects/Behaviour.h"

#include "platform/Engine.h"
#include "platform/objects/Guard.h"

namespace platform {

void Behaviour::SetEnabled(bool on) {
    enabledSelf = on;
    RefreshState();
}

void Behaviour::RefreshState() {
    if (tornDown) return;
    GameObject* object = gameObject();
    if (!object->activeInHierarchy()) StopAllRoutines();
    if (object->activeInHierarchy() && !awoken) {
        // Set before the call, so a refresh caused by Awake itself does not run it twice.
        awoken = true;
        Guarded(this, "Awake", [&] { Awake(); });
    }
    // Worked out after Awake, which may have disabled, deactivated or torn down this behaviour.
    bool want = enabledSelf && object->activeInHierarchy() && !tornDown;
    if (want == live) return;
    // Changed before the callbacks, so a nested refresh compares against the new state.
    live = want;
    auto& runner = Engine::Current().behaviours;
    if (want) {
        runner.Add(*this);
        Guarded(this, "OnEnable", [&] { OnEnable(); });
    } else {
        runner.Remove(*this);
        Guarded(this, "OnDisable", [&] { OnDisable(); });
    }
}

void Behaviour::Teardown() {
    if (tornDown) return;
    Engine& engine = Engine::Current();
    if (live) {
        live = false;
        engine.behaviours.Remove(*this);
        Guarded(this, "OnDisable", [&] { OnDisable(); });
    }
    // From here on RefreshState and StartRoutine do nothing, so OnDestroy cannot enable the
    // behaviour again or start a routine on it.
    tornDown = true;
    engine.behaviours.Forget(*this);
    StopAllRoutines();
    CancelInvoke();
    // A behaviour whose object was never active had no Awake and gets no OnDestroy.
    if (awoken) Guarded(this, "OnDestroy", [&] { OnDestroy(); });
    StopAllRoutines();
}

RoutineHandle Behaviour::StartRoutine(std::string name, Routine routine) {
    if (tornDown) return {};
    return Engine::Current().scheduler.Start(*this, std::move(name), std::move(routine));
}

RoutineHandle Behaviour::StartRoutine(std::string_view operation) {
    if (tornDown) return {};
    return Engine::Current().types.StartRoutineOperation(*this, operation);
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    Engine::Current().scheduler.Stop(handle);
}

void Behaviour::StopRoutine(std::string_view name) {
    Engine::Current().scheduler.Stop(*this, name);
}

void Behaviour::StopAllRoutines() {
    if (!routines.empty()) Engine::Current().scheduler.StopAll(*this);
}

bool Behaviour::IsRunning(std::string_view name) const {
    // A stopped task can still be in the list, so the name alone does not prove that it runs.
    for (const RoutineTask* task : routines)
        if (task->name == name && !task->stopped) return true;
    return false;
}

void Behaviour::AddDelayedCall(DelayedMethod method, float delay, float rate) {
    Engine::Current().delayedCalls.Add(*this, method, delay, rate);
}

void Behaviour::CancelDelayedCall(DelayedMethod method) {
    Engine::Current().delayedCalls.Cancel(*this, method);
}

void Behaviour::CancelInvoke() {
    Engine::Current().delayedCalls.CancelAll(*this);
}

bool Behaviour::IsDelayedCallPending(DelayedMethod method) const {
    return Engine::Current().delayedCalls.IsPending(*this, method);
}

} // namespace platform
