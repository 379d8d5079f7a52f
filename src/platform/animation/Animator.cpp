/*
 * Steps a state machine through game time and turns the time passed into fired events, state
 * changes and curve values. Calls by name and each advance go through Bound first, which resolves
 * the controller's names into indices when it changed or a rebind is due, so the later steps work
 * on indices. Advance then runs in a fixed order: move the time, fire the events passed, try one
 * transition, apply the curves. Events run outside code that may switch the state or destroy the
 * animator, so the entry counter tells the step when to stop.
 */
#include "platform/animation/Animator.h"

#include "platform/Engine.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/content/TypeInfo.h"
#include "platform/math/FromChars.h"
#include "platform/objects/Guard.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The start is left out and the end included, so steps 0 to 1 and 1 to 2 pass a point at 1 just
// once, in the first step. Only a freshly entered state counts its start, or a point at exactly
// that time would be missed.
bool Passed(double point, double from, double to, bool includeStart) {
    return (includeStart ? point >= from : point > from) && point <= to;
}

// Without a length the state counts as fully played, which also avoids dividing by zero; an exit
// time up to 1 is then reached at once.
double Normalized(double time, double length) {
    return length > 0 ? time / length : 1;
}

template <class Number>
bool ParseNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    auto [stop, failure] = FromChars(text.data(), end, value);
    // The number must use up the whole text, so "12a" is refused rather than read as 12.
    return failure == std::errc() && stop == end;
}

// The event's text as the argument the operation takes; empty with the fault otherwise.
std::optional<Argument> EventArgument(const OperationBinding& operation, const std::string& text,
                                      std::string& fault) {
    switch (operation.argument) {
    case ArgumentKind::None:
        if (text.empty()) return Argument{};
        fault = "takes no argument, but the event gives '" + text + "'";
        return std::nullopt;
    case ArgumentKind::Int:
        if (int number = 0; ParseNumber(text, number)) return Argument{number};
        fault = "needs a whole number, but the event gives '" + text + "'";
        return std::nullopt;
    case ArgumentKind::Float:
        if (float number = 0; ParseNumber(text, number) && std::isfinite(number))
            return Argument{number};
        fault = "needs a number, but the event gives '" + text + "'";
        return std::nullopt;
    case ArgumentKind::String:
        return Argument{text};
    default:
        fault = std::string("takes an argument of kind ") + ArgumentKindName(operation.argument) +
                ", which events cannot give";
        return std::nullopt;
    }
}

} // namespace

void Animator::OnEnable() {
    // What was played before the first switch-on stays: a parent's creation call may play a
    // state before the animators below it have woken.
    if (wokenBefore) rebind = true;
    wokenBefore = true;
    engine().animation().Add(*this);
}

void Animator::OnDisable() {
    engine().animation().Remove(*this);
}

AnimatorController* Animator::Bound() {
    if (rebind || controller != bound) Bind();
    return bound.Get();
}

void Animator::Bind() {
    rebind = false;
    // Must come before the name lookups below, since they search the bound controller.
    bound = controller;
    // Rebinding counts as an entry too, so a FireEvents pass under way stops even when no state
    // gets entered.
    ++entries;
    state = -1;
    values.clear();
    routes.clear();
    stateCurves.clear();
    AnimatorController* source = bound.Get();
    if (!source) return;
    for (auto& parameter : source->parameters)
        values.push_back(parameter.defaultValue);
    // One empty slot for each state; this has to precede Enter, which indexes it.
    stateCurves.resize(source->states.size());
    for (auto& transition : source->transitions) {
        Route route{-1, StateIndex(transition.to, "Transition"), transition.exitTime, {}};
        if (!transition.from.empty()) route.from = StateIndex(transition.from, "Transition");
        bool known = route.to >= 0 && (transition.from.empty() || route.from >= 0);
        for (auto& condition : transition.conditions) {
            // Looked up even when a name before it was missing, so that each missing name is
            // logged. A transition with any unresolved name is then dropped, which keeps -1 out of
            // the indices TakeTransition uses.
            int parameter = ParameterIndex(condition.parameter, "Transition");
            known = known && parameter >= 0;
            route.conditions.push_back({parameter, condition.value});
        }
        if (known) routes.push_back(std::move(route));
    }
    // Routes from any state move to the front and both groups keep the controller's order, because
    // TakeTransition takes the first route that fits.
    std::stable_partition(routes.begin(), routes.end(),
                          [](const Route& route) { return route.from < 0; });
    if (source->defaultState.empty()) {
        if (!source->states.empty()) Enter(0, 0);
    } else if (int first = StateIndex(source->defaultState, "Default state"); first >= 0) {
        Enter(first, 0);
    }
}

int Animator::StateIndex(const std::string& name, std::string_view what) {
    if (AnimatorController* source = bound.Get())
        for (size_t i = 0; i < source->states.size(); ++i)
            if (source->states[i].name == name) return static_cast<int>(i);
    ReportFailure(this, what, "no state '" + name + "'");
    return -1;
}

int Animator::ParameterIndex(const std::string& name, std::string_view what,
                             std::optional<AnimatorParameterType> type) {
    if (AnimatorController* source = bound.Get())
        for (size_t i = 0; i < source->parameters.size(); ++i) {
            const AnimatorParameter& parameter = source->parameters[i];
            if (parameter.name != name) continue;
            // The first parameter of that name decides: one of the wrong type ends the search with
            // a fault, even if a later one shares the name.
            if (!type || parameter.type == *type) return static_cast<int>(i);
            ReportFailure(this, what,
                          "parameter '" + name + "' is a " +
                              (parameter.type == AnimatorParameterType::Bool ? "bool" : "trigger"));
            return -1;
        }
    ReportFailure(this, what, "no parameter '" + name + "'");
    return -1;
}

bool Animator::LayerExists(int layer, std::string_view what) {
    if (layer == 0 || layer == -1) return true;
    ReportFailure(this, what, "no layer " + std::to_string(layer));
    return false;
}

void Animator::Enter(int index, float normalizedTime) {
    AnimatorState& next = bound->states[index];
    state = index;
    ++entries;
    entered = true;
    // A negative start counts as 0. For a clip of 2 seconds, 0.5 starts at 1 second and 1.5 at 3,
    // which is halfway through the second pass if the state loops.
    time = std::max(0.0f, normalizedTime) * static_cast<double>(next.ClipLength());
    auto& curves = stateCurves[index];
    AnimationClip* clip = next.clip.Get();
    if (curves || !clip) return;
    // Sorted before binding, as bindings refer to curves by index and both playing and KeyAt rely
    // on the time order.
    clip->SortByTime();
    curves.emplace();
    for (size_t i = 0; i < clip->curves.size(); ++i) {
        if (clip->curves[i].keys.empty()) continue;
        std::string fault;
        if (auto binding = CurveBinding::Make(*clip, static_cast<int>(i), *gameObject(), fault))
            curves->push_back(std::move(*binding));
        else
            ReportFailure(this, "Curve of state '" + next.name + "'", fault);
    }
}

void Animator::Play(const std::string& name, int layer, float normalizedTime) {
    if (!LayerExists(layer, "Play")) return;
    Bound();
    if (int index = StateIndex(name, "Play"); index >= 0) Enter(index, normalizedTime);
}

void Animator::SetTrigger(const std::string& name) {
    Bound();
    if (int index = ParameterIndex(name, "SetTrigger", AnimatorParameterType::Trigger); index >= 0)
        values[index] = true;
}

void Animator::ResetTrigger(const std::string& name) {
    Bound();
    if (int index = ParameterIndex(name, "ResetTrigger", AnimatorParameterType::Trigger);
        index >= 0)
        values[index] = false;
}

void Animator::SetBool(const std::string& name, bool value) {
    Bound();
    if (int index = ParameterIndex(name, "SetBool", AnimatorParameterType::Bool); index >= 0)
        values[index] = value;
}

bool Animator::GetBool(const std::string& name) {
    Bound();
    int index = ParameterIndex(name, "GetBool");
    return index >= 0 && values[index];
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) {
    AnimatorStateInfo info;
    AnimatorController* source =
        LayerExists(layer, "GetCurrentAnimatorStateInfo") ? Bound() : nullptr;
    if (!source || state < 0) return info;
    const AnimatorState& current = source->states[state];
    double length = current.ClipLength();
    info.name = current.name;
    // A clip of 3 seconds at state speed 2 reports 1.5. A speed of 0 or less reports the plain
    // clip length, and the animator's own speed is not counted.
    info.length = static_cast<float>(current.speed > 0 ? length / current.speed : length);
    info.normalizedTime = static_cast<float>(Normalized(time, length));
    info.loop = current.Loops();
    return info;
}

void Animator::Advance(float seconds) {
    AnimatorController* source = Bound();
    if (!source || state < 0) return;
    const AnimatorState& current = source->states[state];
    double from = time;
    // Negative speeds count as 0, so time never runs backwards, which the range checks on from and
    // to depend on.
    time += static_cast<double>(seconds) * std::max(0.0f, speed) * std::max(0.0f, current.speed);
    bool includeStart = entered;
    // Cleared before the events fire: an event that calls Play sets it again for the new state,
    // and clearing it later would lose that state's events at its start time.
    entered = false;
    if (AnimationClip* clip = current.clip.Get())
        if (!FireEvents(*clip, from, time, includeStart, current.Loops())) return;
    TakeTransition(current, from, time, includeStart);
    // Looks the state up again because the transition may have changed it; the new state then
    // shows its first pose in this same frame.
    Sample(source->states[state]);
}

bool Animator::FireEvents(const AnimationClip& clip, double from, double to, bool includeStart,
                          bool loops) {
    if (clip.events.empty()) return true;
    double length = clip.length;
    // Covers each loop the step touches. With length 2, a step from 1.5 to 4.5 spans loops 0 to 2,
    // so an event at 0.5 has points 0.5, 2.5 and 4.5 and fires for the last two. Loops is true
    // only for a positive length, so the division holds.
    double firstLoop = loops ? std::floor(from / length) : 0;
    double lastLoop = loops ? std::floor(to / length) : 0;
    unsigned entry = entries;
    Ref<Animator> self(this);
    for (double loop = firstLoop; loop <= lastLoop; ++loop)
        for (size_t i = 0; i < clip.events.size(); ++i) {
            if (!Passed(loop * length + clip.events[i].time, from, to, includeStart)) continue;
            Fire(clip.events[i]);
            // The weak check on self comes first, since the event may have destroyed this animator
            // and its members could not be read. On false, Advance returns without touching them
            // either.
            if (!self || entry != entries || !isActiveAndEnabled() || bound != controller)
                return false;
        }
    return true;
}

void Animator::Fire(const AnimationEvent& event) {
    const TypeRegistry& types = engine().types;
    // Calls may add or remove components, so the receivers are gathered first.
    std::vector<Ref<Behaviour>> receivers;
    for (auto& component : gameObject()->components())
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get()))
            if (const TypeDescriptor* type = types.Find(*behaviour);
                type && type->FindOperation(event.operation))
                receivers.emplace_back(behaviour);
    if (receivers.empty()) {
        ReportFailure(this, "Animation event",
                      "no behaviour here has an operation '" + event.operation + "'");
        return;
    }
    for (auto& receiver : receivers) {
        Behaviour* behaviour = receiver.Get();
        // A receiver called earlier may have destroyed this one.
        if (!behaviour) continue;
        const OperationBinding& operation = *types.Find(*behaviour)->FindOperation(event.operation);
        std::string fault;
        // The text is read anew for each receiver, as behaviours may declare the same operation
        // with different argument kinds.
        if (auto argument = EventArgument(operation, event.arg, fault))
            types.Invoke(*behaviour, event.operation, *argument);
        else
            ReportFailure(behaviour, "Animation event", event.operation + " " + fault);
    }
}

void Animator::TakeTransition(const AnimatorState& current, double from, double to,
                              bool includeStart) {
    double length = current.ClipLength();
    double start = Normalized(from, length);
    double now = Normalized(to, length);
    auto exitReached = [&](double exitTime) {
        // Without looping, an exit time once reached stays reached, so a condition met later still
        // lets the route go.
        if (!current.Loops()) return now >= exitTime;
        // The exit time comes round once each loop.
        double point = exitTime + std::max(0.0, std::ceil(start - exitTime));
        // A start lying exactly on the point was already tested by the step that ended there, so
        // the next loop's point counts.
        if (point == start && !includeStart) point += 1;
        return point <= now;
    };
    for (auto& route : routes) {
        if (route.from < 0 ? route.to == state : route.from != state) continue;
        if (route.exitTime >= 0 && !exitReached(route.exitTime)) continue;
        bool met = std::all_of(route.conditions.begin(), route.conditions.end(),
                               [&](const Condition& c) { return values[c.parameter] == c.value; });
        if (!met) continue;
        // Triggers are used up only once the whole route is taken, so a route that fails on
        // another condition leaves them set. Conditions that want a trigger unset change nothing.
        for (auto& condition : route.conditions)
            if (condition.value &&
                bound->parameters[condition.parameter].type == AnimatorParameterType::Trigger)
                values[condition.parameter] = false;
        Enter(route.to, 0);
        return;
    }
}

void Animator::Sample(const AnimatorState& current) {
    const AnimationClip* clip = current.clip.Get();
    const auto& curves = stateCurves[state];
    if (!clip || !curves) return;
    double length = clip->length;
    // At time 5 in a clip of 2 seconds, a looping state samples 1 and any other holds the end at
    // 2.
    double at = current.Loops() ? std::fmod(time, length) : std::min(time, length);
    for (auto& binding : *curves)
        binding.Apply(*clip, static_cast<float>(at));
}

void Animator::Describe(TypeInfo& type) {
    type.Field("controller", &Animator::controller);
    type.Field("speed", &Animator::speed);
    // The cast picks the overload with one text parameter, which an event's single argument can
    // fill.
    type.Operation("Play", static_cast<void (Animator::*)(const std::string&)>(&Animator::Play));
    type.Operation("SetTrigger", &Animator::SetTrigger);
    type.Operation("ResetTrigger", &Animator::ResetTrigger);
}

} // namespace platform
