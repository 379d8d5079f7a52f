// A component with an enabled flag that the engine calls at fixed moments of each frame.
#pragma once

#include "platform/objects/Component.h"
#include "platform/time/Routine.h"

#include <string>
#include <string_view>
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

    // Delayed and repeated calls of a data-callable operation; a delay of 0 waits a frame.
    void Invoke(std::string_view operation, float delay);
    void InvokeRepeating(std::string_view operation, float delay, float rate);
    void CancelInvoke(std::string_view operation);
    void CancelInvoke();
    bool IsInvoking(std::string_view operation) const;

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
    friend class BehaviourRunner;
    friend class Scheduler;
    friend class Physics2D;

    bool enabledSelf = true;
    bool awoken = false;
    bool live = false;
    bool started = false;
    bool tornDown = false;
    int runnerSlot = -1;
    std::vector<RoutineTask*> routines;
};

} // namespace platform
