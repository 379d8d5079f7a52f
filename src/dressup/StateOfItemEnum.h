// The lock kind of an item button, stored as an int.
#pragma once

#include "platform/content/EnumTraits.h"
#include "platform/content/OperationArgument.h"

#include <utility>

// These numbers are what gets stored, so renumbering a state changes the meaning of existing data;
// 2 names no state.
enum class StateOfItemEnum {
    Normal = 0,
    Video = 1,
    Experience = 3,
    Reward = 4,
    Currency = 5,
};

template <>
struct platform::EnumTraits<StateOfItemEnum> {
    static constexpr bool named = true;
    // A new state needs its pair here as well as its enumerator above.
    static constexpr std::pair<const char*, StateOfItemEnum> names[] = {
        {"Normal", StateOfItemEnum::Normal},         {"Video", StateOfItemEnum::Video},
        {"Experience", StateOfItemEnum::Experience}, {"Reward", StateOfItemEnum::Reward},
        {"Currency", StateOfItemEnum::Currency},
    };
};

// Animation hooks pass the state as its number.
template <>
struct platform::OperationArgument<StateOfItemEnum> {
    static constexpr ArgumentKind kind = ArgumentKind::Int;
    static bool Accepts(const Asset&) { return false; }
    // The number is cast as it stands, so 4 becomes Reward; callers must pass one of the listed
    // values.
    static StateOfItemEnum From(const Argument& argument) {
        return static_cast<StateOfItemEnum>(OperationArgument<int>::From(argument));
    }
};
