/*
 * Ties the keys that content uses to the fields of a controller and its parts, and checks the one
 * name the controller itself refers to. The names inside transitions are not checked here; an
 * animator resolves them when it binds the controller, logging and dropping those it cannot find.
 */
#include "platform/animation/AnimatorController.h"

#include "platform/content/TypeInfo.h"

#include <algorithm>

namespace platform {

void AnimatorParameter::Describe(TypeInfo& type) {
    type.Field("name", &AnimatorParameter::name);
    type.Field("type", &AnimatorParameter::type);
    type.Field("default", &AnimatorParameter::defaultValue);
}

void AnimatorState::Describe(TypeInfo& type) {
    type.Field("name", &AnimatorState::name);
    type.Field("clip", &AnimatorState::clip);
    type.Field("speed", &AnimatorState::speed);
    type.Field("loop", &AnimatorState::loop);
}

void AnimatorCondition::Describe(TypeInfo& type) {
    type.Field("parameter", &AnimatorCondition::parameter);
    type.Field("value", &AnimatorCondition::value);
}

void AnimatorTransition::Describe(TypeInfo& type) {
    type.Field("from", &AnimatorTransition::from);
    type.Field("to", &AnimatorTransition::to);
    type.Field("conditions", &AnimatorTransition::conditions);
    type.Field("exitTime", &AnimatorTransition::exitTime);
}

// An empty default passes, even with no states, since it stands for the first one. A named default
// with an empty state list is a fault, which is reported under the same key that Describe gives
// the field.
std::optional<DataAsset::Fault> AnimatorController::Check() const {
    if (defaultState.empty() ||
        std::any_of(states.begin(), states.end(),
                    [&](const AnimatorState& s) { return s.name == defaultState; }))
        return std::nullopt;
    return Fault{"defaultState", "the default state '" + defaultState + "' is none of the states"};
}

void AnimatorController::Describe(TypeInfo& type) {
    type.Field("parameters", &AnimatorController::parameters);
    type.Field("states", &AnimatorController::states);
    type.Field("defaultState", &AnimatorController::defaultState);
    type.Field("transitions", &AnimatorController::transitions);
}

} // namespace platform
