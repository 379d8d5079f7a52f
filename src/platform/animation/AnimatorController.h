// A data asset of an animator's parameters, its states and the transitions between them.
#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/content/DataAsset.h"
#include "platform/content/EnumTraits.h"
#include "platform/objects/Ref.h"

#include <string>
#include <utility>
#include <vector>

namespace platform {

class TypeInfo;

enum class AnimatorParameterType { Bool, Trigger };

template <>
struct EnumTraits<AnimatorParameterType> {
    static constexpr bool named = true;
    static constexpr std::pair<const char*, AnimatorParameterType> names[] = {
        {"Bool", AnimatorParameterType::Bool},
        {"Trigger", AnimatorParameterType::Trigger},
    };
};

// Whether a state loops; left out in content, the state loops as its clip does.
enum class StateLoop { Clip, Loop, Once };

template <>
struct EnumTraits<StateLoop> {
    static constexpr bool named = true;
    static constexpr std::pair<const char*, StateLoop> names[] = {
        {"true", StateLoop::Loop},
        {"false", StateLoop::Once},
    };
};

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    // A trigger that defaults to true is set when the animator starts.
    bool defaultValue = false;

    static void Describe(TypeInfo& type);
};

struct AnimatorState {
    std::string name;
    // A state without a clip lasts no time and drives nothing.
    Ref<AnimationClip> clip;
    float speed = 1;
    StateLoop loop = StateLoop::Clip;

    float ClipLength() const { return clip ? clip->length : 0; }
    // A clip of no length cannot loop.
    bool Loops() const {
        bool wanted = loop == StateLoop::Clip ? clip && clip->loop : loop == StateLoop::Loop;
        return wanted && ClipLength() > 0;
    }

    static void Describe(TypeInfo& type);
};

// Holds while the parameter has that value; a trigger condition is met while it is set.
struct AnimatorCondition {
    std::string parameter;
    bool value = true;

    static void Describe(TypeInfo& type);
};

// Leaves `from` (any state when empty) for `to` at once, when every condition holds and,
// with an exit time, once the state's normalised time reaches it (each loop, for a looping
// state). Transitions from any state come first and never lead into the state playing.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    // Negative for none.
    float exitTime = -1;

    static void Describe(TypeInfo& type);
};

class AnimatorController : public DataAsset {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    // Empty for the first state.
    std::string defaultState;
    std::vector<AnimatorTransition> transitions;

    std::optional<Fault> Check() const override;

    static void Describe(TypeInfo& type);
};

} // namespace platform
