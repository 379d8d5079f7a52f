// A callback of a scene event that content set up: target, operation and argument.
#pragma once

#include "platform/content/Argument.h"
#include "platform/content/BinaryReader.h"
#include "platform/content/BinaryWriter.h"
#include "platform/content/CopyContext.h"
#include "platform/content/LoadContext.h"
#include "platform/objects/Ref.h"

#include <string>
#include <vector>

namespace platform {

struct TypeDescriptor;
struct OperationBinding;

struct PersistentCall {
    Ref<GameObject> target;
    const TypeDescriptor* type = nullptr;
    const OperationBinding* operation = nullptr;
    Argument argument;
    // The call receives the event's own argument rather than one fixed in data.
    bool passesEventArgument = false;

    // Loads `{target: PATH, call: Type.Operation, arg: VALUE}`; eventArgument is the kind of
    // the event's own argument, None for events without one.
    static void Load(const ContentNode& node, PersistentCall& call, LoadContext& context,
                     ArgumentKind eventArgument);
    // Loads a list of calls; an empty value gives none.
    static void LoadList(const ContentNode& node, std::vector<PersistentCall>& calls,
                         LoadContext& context, ArgumentKind eventArgument);
    void CopyTo(PersistentCall& to, const CopyContext& context) const;
    // The binary form names the type and operation, which reading finds again.
    void Write(BinaryWriter& out) const;
    void Read(BinaryReader& in);
    void Call(const Argument& eventArgument) const;
};

template <class... Args>
struct EventArgumentKind {
    static constexpr ArgumentKind kind = ArgumentKind::None;
};
template <class A>
struct EventArgumentKind<A> {
    static constexpr ArgumentKind kind = std::is_same_v<A, int>           ? ArgumentKind::Int
                                         : std::is_same_v<A, float>       ? ArgumentKind::Float
                                         : std::is_same_v<A, std::string> ? ArgumentKind::String
                                         : std::is_same_v<A, bool>        ? ArgumentKind::Bool
                                         : std::is_same_v<A, GameObject*> ? ArgumentKind::Object
                                                                          : ArgumentKind::None;
};

} // namespace platform
