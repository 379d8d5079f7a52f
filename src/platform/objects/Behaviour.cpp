/*
 * Turns the enabled flag and the object's active state into lifecycle callbacks, and passes
 * routines and delayed calls to the engine's systems. RefreshState acts only when the wanted state
 * differs from live; Teardown ends the behaviour for good, after which refreshes and routine
 * starts do nothing.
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
    // Comes before the early return below, because a disabled behaviour can still have routines
    // running.
    if (!object->activeInHierarchy()) StopAllRoutines();
    if (object->activeInHierarchy() && !awoken) {
        // Set before the call, so a refresh from inside Awake doesn't run it again. Awake needs
        // only an active object, even if the behaviour is disabled.
        awoken = true;
        Guarded(this, "Awake", [&] { Awake(); });
    }
    // Worked out after Awake, which may itself change the flag or the object's state.
    bool want = enabledSelf && object->activeInHierarchy() && !tornDown;
    if (want == live) return;
    // Set before the callbacks, so OnEnable may call SetEnabled(false) and the nested refresh sees
    // a change to undo.
    live = want;
    auto& runner = engine().behaviours;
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
    // Asked directly because engine() throws for an object in no scene.
    Scene* scene = gameObject()->scene();
    if (!scene) {
        // Never in a scene, it joined no engine: there is nothing to leave.
        tornDown = true;
        return;
    }
    Engine& engine = scene->engine();
    if (live) {
        live = false;
        engine.behaviours.Remove(*this);
        Guarded(this, "OnDisable", [&] { OnDisable(); });
    }
    tornDown = true;
    engine.behaviours.Forget(*this);
    // Also catches routines started by OnDisable, which ran before tornDown was set.
    StopAllRoutines();
    engine.delayedCalls.CancelAll(*this);
    if (awoken) Guarded(this, "OnDestroy", [&] { OnDestroy(); });
    StopAllRoutines();
}

RoutineHandle Behaviour::StartRoutine(std::string name, Routine routine) {
    if (tornDown) return {};
    return engine().scheduler.Start(*this, std::move(name), std::move(routine));
}

RoutineHandle Behaviour::StartRoutine(std::string_view operation) {
    if (tornDown) return {};
    return engine().types.StartRoutineOperation(*this, operation);
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    engine().scheduler.Stop(handle);
}

void Behaviour::StopRoutine(std::string_view name) {
    engine().scheduler.Stop(*this, name);
}

void Behaviour::StopAllRoutines() {
    if (!routines.empty()) engine().scheduler.StopAll(*this);
}

bool Behaviour::IsRunning(std::string_view name) const {
    // A stopped task can still be in the list, so the name alone isn't enough.
    for (const RoutineTask* task : routines)
        if (task->name == name && !task->stopped) return true;
    return false;
}

void Behaviour::AddDelayedCall(DelayedMethod method, float delay, float rate) {
    engine().delayedCalls.Add(*this, method, delay, rate);
}

void Behaviour::CancelDelayedCall(DelayedMethod method) {
    engine().delayedCalls.Cancel(*this, method);
}

void Behaviour::CancelInvoke() {
    engine().delayedCalls.CancelAll(*this);
}

bool Behaviour::IsDelayedCallPending(DelayedMethod method) const {
    return engine().delayedCalls.IsPending(*this, method);
}

} // namespace platform
