// Converts the argument of a data-bound call to an operation's parameter type.
#pragma once

#include "platform/content/Argument.h"

#include <concepts>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace platform {

// Left undefined, so an operation whose parameter type has no specialization below fails to
// compile.
template <class P>
struct OperationArgument;

template <class P, ArgumentKind K>
struct PlainArgument {
    static constexpr ArgumentKind kind = K;
    static bool Accepts(const Asset&) { return false; }
    static P From(const Argument& argument) {
        // The variant must hold exactly P: an int given to a float parameter throws rather than
        // being converted.
        if (auto* value = std::get_if<P>(&argument)) return *value;
        throw std::invalid_argument(std::string("expected an argument of kind ") +
                                    ArgumentKindName(K));
    }
};

template <>
struct OperationArgument<int> : PlainArgument<int, ArgumentKind::Int> {};
template <>
struct OperationArgument<float> : PlainArgument<float, ArgumentKind::Float> {};
template <>
struct OperationArgument<bool> : PlainArgument<bool, ArgumentKind::Bool> {};
template <>
struct OperationArgument<std::string> : PlainArgument<std::string, ArgumentKind::String> {};

template <>
struct OperationArgument<GameObject*> {
    static constexpr ArgumentKind kind = ArgumentKind::Object;
    static bool Accepts(const Asset&) { return false; }
    // An empty reference is passed on as null; only an argument of another kind throws.
    static GameObject* From(const Argument& argument) {
        if (auto* value = std::get_if<Ref<GameObject>>(&argument)) return value->Get();
        throw std::invalid_argument("expected an object argument");
    }
};

template <class A>
requires std::derived_from<A, Asset>
struct OperationArgument<A*> {
    static constexpr ArgumentKind kind = ArgumentKind::Asset;
    static bool Accepts(const Asset& asset) { return dynamic_cast<const A*>(&asset) != nullptr; }
    // An asset of another type comes out as null and not as an exception, because a failed
    // dynamic_cast of a pointer gives null. Accepts is the way to find such a mismatch beforehand.
    static A* From(const Argument& argument) {
        if (auto* value = std::get_if<Ref<Asset>>(&argument)) return dynamic_cast<A*>(value->Get());
        throw std::invalid_argument("expected an asset argument");
    }
};

} // namespace platform
