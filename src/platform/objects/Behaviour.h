// A component with an enabled flag that the engine calls at fixed moments of each frame.
#pragma once

#include "platform/objects/Component.h"
#include "platform/time/DelayedCalls.h"
#include "platform/time/Routine.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

struct RoutineTask;
class Collider2D;

class Behaviour : public Component {
public:
    bool enabled() const { return enabledSelf; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const { return live; }

    // Runs the routine at once up to its first wait; it stops when stopped or when the
    // object is deactivated or destroyed, not when the behaviour is disabled.
    RoutineHandle StartRoutine(Routine routine) { return StartRoutine({}, std::move(routine)); }
    RoutineHandle StartRoutine(std::string name, Routine routine);
    // Starts the data-callable operation of that name, which returns a routine.
    RoutineHandle StartRoutine(std::string_view operation);
    void StopRoutine(RoutineHandle handle);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool IsRunning(std::string_view name) const;

    // Delayed and repeated calls of a method of this behaviour, `Invoke<&Type::Method>(delay)`;
    // a delay of 0 waits a frame.
    template <auto Method>
    void Invoke(float delay) {
        AddDelayedCall(&CallMethod<Method>, delay, -1);
    }
    template <auto Method>
    void InvokeRepeating(float delay, float rate) {
        AddDelayedCall(&CallMethod<Method>, delay, rate);
    }
    template <auto Method>
    void CancelInvoke() {
        CancelDelayedCall(&CallMethod<Method>);
    }
    void CancelInvoke();
    template <auto Method>
    bool IsInvoking() const {
        return IsDelayedCallPending(&CallMethod<Method>);
    }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual Routine Start() { return {}; }
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // 2D trigger contacts of this object's colliders, reported in fixed steps.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

    void RefreshState() override;
    void Teardown() override;

private:
    template <class M>
    struct MethodOf;
    template <class C>
    struct MethodOf<void (C::*)()> {
        using Class = C;
    };
    // One function per method: delayed calls run it and are cancelled by it.
    template <auto Method>
    static void CallMethod(Behaviour& self) {
        using Class = typename MethodOf<decltype(Method)>::Class;
        static_assert(std::is_base_of_v<Behaviour, Class>, "a method of a behaviour");
        (static_cast<Class&>(self).*Method)();
    }
    void AddDelayedCall(DelayedMethod method, float delay, float rate);
    void CancelDelayedCall(DelayedMethod method);
    bool IsDelayedCallPending(DelayedMethod method) const;

    friend class BehaviourRunner;
    friend class Scheduler;
    friend class Physics2D;

    bool enabledSelf = true;
    bool awoken = false;
    bool live = false;
    bool started = false;
    bool tornDown = false;
    int runnerSlot = -1;
    // Its place in the runner's queue of behaviours waiting for their first frame.
    int startSlot = -1;
    std::vector<RoutineTask*> routines;
};

} // namespace platform
