// Plays an animator controller on its object: parameters, the current state, its curves and
// events. The animation system advances it once a frame while it is enabled and active.
#pragma once

#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorStateInfo.h"
#include "platform/animation/CurveBinding.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Ref.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Animator : public Behaviour {
public:
    Ref<AnimatorController> controller;
    float speed = 1;

    void Play(const std::string& state) { Play(state, -1, 0); }
    // Enters the state at once, that far into its clip. There is one layer: 0, or -1.
    void Play(const std::string& state, int layer, float normalizedTime = 0);
    // A trigger stays set until a transition that needs it is taken, or it is reset.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    // Reads bools and triggers alike.
    bool GetBool(const std::string& name);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0);

    // Moves the state on by that much game time: its events fire, one transition may be
    // taken, and the curves of the state then playing are applied.
    void Advance(float seconds);

    static void Describe(TypeInfo& type);

protected:
    // Each time it is switched on again, the animator starts afresh in the default state.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;

    struct Condition {
        int parameter;
        bool value;
    };
    // A transition with its names resolved; `from` is -1 for any state.
    struct Route {
        int from;
        int to;
        float exitTime;
        std::vector<Condition> conditions;
    };

    // Takes up the controller afresh when it changed or the animator was switched on.
    void Bind();
    AnimatorController* Bound();
    void Enter(int index, float normalizedTime);
    // Logs a fault naming this animator's object and the missing name, and returns -1.
    int StateIndex(const std::string& name, std::string_view what);
    int ParameterIndex(const std::string& name, std::string_view what,
                       std::optional<AnimatorParameterType> type = std::nullopt);
    bool LayerExists(int layer, std::string_view what);
    // False when a fired event switched the state or the animator off.
    bool FireEvents(const AnimationClip& clip, double from, double to, bool includeStart,
                    bool loops);
    void Fire(const AnimationEvent& event);
    void TakeTransition(const AnimatorState& current, double from, double to, bool includeStart);
    void Sample(const AnimatorState& current);

    Ref<AnimatorController> bound;
    bool rebind = true;
    bool wokenBefore = false;
    std::vector<bool> values;
    std::vector<Route> routes;
    // Made on a state's first entry.
    std::vector<std::optional<std::vector<CurveBinding>>> stateCurves;
    int state = -1;
    double time = 0;
    // The first advance after entering a state includes its start time.
    bool entered = false;
    // Counts entries, so a step can tell that an event it fired switched the state.
    unsigned entries = 0;
    // The place in the animation system's list, or -1 when not in it.
    int slot = -1;
};

} // namespace platform
