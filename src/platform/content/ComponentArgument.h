// Lets a data-bound operation take a component: content names its object by path, and the call
// gets that object's first component of the type.
#pragma once

#include "platform/content/OperationArgument.h"
#include "platform/objects/Component.h"

#include <concepts>
#include <stdexcept>

namespace platform {

template <class C>
requires std::derived_from<C, Component>
struct OperationArgument<C*> {
    static constexpr ArgumentKind kind = ArgumentKind::Object;
    static bool Accepts(const Asset&) { return false; }
    static C* From(const Argument& argument) {
        auto* value = std::get_if<Ref<GameObject>>(&argument);
        if (!value) throw std::invalid_argument("expected an object argument");
        return *value ? (*value)->template GetComponent<C>() : nullptr;
    }
};

} // namespace platform
