/*
 * Handles a call stored as data: a target object, an operation of a type on it, and an argument
 * that is either fixed or passed on from the event. Loading from content checks the names at once
 * but queues the target and object arguments in the LoadContext, as their objects may not exist
 * yet. A loaded call must therefore stay at its address until the context has resolved. Copying
 * remaps object references, Write and Read carry the call through a binary form, and Call finds
 * the receiver anew each time and runs the operation.
 */
#include "platform/content/PersistentCall.h"

#include "platform/Engine.h"
#include "platform/content/ReadScalar.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Guard.h"

#include <filesystem>

namespace platform {

const char* ArgumentKindName(ArgumentKind kind) {
    switch (kind) {
    case ArgumentKind::None:
        return "none";
    case ArgumentKind::Int:
        return "int";
    case ArgumentKind::Float:
        return "float";
    case ArgumentKind::String:
        return "string";
    case ArgumentKind::Bool:
        return "bool";
    case ArgumentKind::Object:
        return "object";
    case ArgumentKind::Asset:
        return "asset";
    }
    // Reached only by a value that is none of the enumerators.
    return "?";
}

// The operation, not the content, decides the kind: the text 1 becomes an int for one operation
// and a float for another. The operation must be set before this runs.
static void LoadArgument(const ContentNode& node, PersistentCall& call, LoadContext& context) {
    switch (call.operation->argument) {
    case ArgumentKind::None:
        break;
    case ArgumentKind::Int:
        call.argument = ReadScalar<int>(node, "a whole number in range");
        break;
    case ArgumentKind::Float:
        call.argument = ReadScalar<float>(node, "a finite number");
        break;
    case ArgumentKind::Bool:
        call.argument = ReadScalar<bool>(node, "true or false");
        break;
    case ArgumentKind::String:
        if (!node.IsScalar()) ThrowBadValue(node, "a text");
        call.argument = node.Scalar();
        // Such a call only fails when it is made; say so as the file loads.
        if (call.operation->namesScene) {
            const Content& content = context.engine.content;
            std::string file = content.SceneFile(node.Scalar());
            // Noted before the check that the file exists, so a scene that is missing is noted as
            // well.
            if (!file.empty()) content.NoteRead(file);
            if (file.empty() || !std::filesystem::is_regular_file(file))
                context.engine.log.Write(
                    LogLevel::Error, context.file + ":" + std::to_string(node.line()) +
                                         ": no scene '" + node.Scalar() + "' in the scenes folder");
        }
        break;
    case ArgumentKind::Object: {
        if (!node.IsScalar()) ThrowBadValue(node, "an object path");
        // Gives the argument its kind at once, with a null reference that the closure fills in
        // later.
        call.argument = Ref<GameObject>();
        // The closure writes through this address and uses the context by reference, so neither
        // the call nor the context may move or go away before the references resolve.
        Argument* slot = &call.argument;
        GameObject* holder = context.holder;
        std::string path = node.Scalar();
        int line = node.line();
        context.Defer([slot, holder, path, line, &context] {
            *slot = Ref<GameObject>(context.ResolveObject(path, holder, line));
        });
        break;
    }
    case ArgumentKind::Asset: {
        if (!node.IsScalar()) ThrowBadValue(node, "a resource path");
        Asset* asset = context.LoadAsset(node.Scalar(), node.line());
        // Checked while the content line is still known, so a wrong kind of asset stops the load
        // and not the later call.
        if (!call.operation->acceptsAsset(*asset))
            throw ContentError(node.line(), "'" + node.Scalar() + "' is not the asset type " +
                                                call.operation->name + " takes");
        call.argument = Ref<Asset>(asset);
        break;
    }
    }
}

// Works in a fixed order: the type gives the operation, the operation gives the kind of argument,
// and the target comes last because it waits for the tree.
void PersistentCall::Load(const ContentNode& node, PersistentCall& call, LoadContext& context,
                          ArgumentKind eventArgument) {
    int line = node.line();
    if (!node.IsMap()) throw ContentError(line, "expected {target: PATH, call: Type.Operation}");
    for (auto entry : node) {
        std::string key = entry.first.Scalar();
        if (key != "target" && key != "call" && key != "arg")
            throw ContentError(entry.first.line(), "unknown key '" + key + "' in a call");
    }
    if (!node["target"] || !node["call"])
        throw ContentError(line, "a call needs a target and a call");
    std::string name = node["call"].Scalar();
    // Splits at the last dot, so a type name may hold dots itself: "A.B.Play" gives the type "A.B"
    // and the operation "Play".
    size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        throw ContentError(line, "call '" + name + "' is not Type.Operation");
    call.type = context.engine.types.Find(std::string_view(name).substr(0, dot));
    if (!call.type || !call.type->findOn)
        throw ContentError(line, "unknown type '" + name.substr(0, dot) + "'");
    call.operation = call.type->FindOperation(std::string_view(name).substr(dot + 1));
    if (!call.operation)
        throw ContentError(line, "unknown operation '" + name.substr(dot + 1) + "' of " +
                                     call.type->name);
    // A written argument wins even where the event offers one of the same kind. Without it the
    // event's kind must match exactly: an operation that takes an int does not accept an event
    // that sends a float.
    if (node["arg"]) {
        if (call.operation->argument == ArgumentKind::None)
            throw ContentError(line, name + " takes no argument");
        LoadArgument(node["arg"], call, context);
    } else if (call.operation->argument != ArgumentKind::None) {
        if (call.operation->argument != eventArgument)
            throw ContentError(line, name + " needs an argument of kind " +
                                         ArgumentKindName(call.operation->argument));
        call.passesEventArgument = true;
    }
    std::string path = node["target"].Scalar();
    GameObject* holder = context.holder;
    PersistentCall* slot = &call;
    context.Defer([slot, holder, path, line, &context] {
        slot->target = context.ResolveObject(path, holder, line);
        // Whether the target has the needed component can only be told now, when all components
        // are in place. ResolveObject throws when it finds nothing, so the target is not null
        // here.
        if (!slot->type->findOn(*slot->target.Get()))
            throw ContentError(line, "the object at '" + path + "' has no " + slot->type->name);
    });
}

void PersistentCall::LoadList(const ContentNode& node, std::vector<PersistentCall>& calls,
                              LoadContext& context, ArgumentKind eventArgument) {
    calls.clear();
    if (node.IsNull()) return;
    if (!node.IsSequence()) ThrowBadValue(node, "a list of calls");
    // Sized once before any entry loads: growing the vector entry by entry would move earlier
    // calls away from the addresses their closures hold.
    calls.resize(node.size());
    size_t index = 0;
    for (ContentNode entry : node)
        Load(entry, calls[index++], context, eventArgument);
}

// References to objects go through the context, so that a call inside a copied tree aims at the
// copy. Type, operation and the other kinds of argument, assets included, are taken over as they
// are.
void PersistentCall::CopyTo(PersistentCall& to, const CopyContext& context) const {
    to.target = context.Remap(target.Get());
    to.type = type;
    to.operation = operation;
    to.passesEventArgument = passesEventArgument;
    if (auto* object = std::get_if<Ref<GameObject>>(&argument))
        to.argument = Ref<GameObject>(context.Remap(object->Get()));
    else
        to.argument = argument;
}

// The order is a contract with Read: target, type name, operation name, the event flag, the kind,
// then the value. Type and operation go out by name because their pointers mean nothing in another
// run.
void PersistentCall::Write(BinaryWriter& out) const {
    out.ObjectIndex(target.Get());
    out.Text(type ? type->name : std::string());
    out.Text(operation ? operation->name : std::string());
    out.U8(passesEventArgument ? 1 : 0);
    // The position in the variant is the kind itself, so changing the order of the alternatives
    // would change the meaning of data already written.
    out.U8(static_cast<std::uint8_t>(argument.index()));
    // An empty argument matches no branch and writes nothing, just as Read takes nothing for kind
    // 0.
    std::visit(
        [&](const auto& value) {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, int>)
                out.I64(value);
            else if constexpr (std::is_same_v<V, float>)
                out.F64(value);
            else if constexpr (std::is_same_v<V, std::string>)
                out.Text(value);
            else if constexpr (std::is_same_v<V, bool>)
                out.U8(value ? 1 : 0);
            else if constexpr (std::is_same_v<V, Ref<GameObject>>)
                out.ObjectIndex(value.Get());
            else if constexpr (std::is_same_v<V, Ref<Asset>>)
                WriteAsset(out, value.Get());
        },
        argument);
}

void PersistentCall::Read(BinaryReader& in) {
    target = in.Object();
    type = in.engine().types.Find(in.Text());
    // With an unknown type the operation's name is left unread, which does no harm because the
    // next line throws.
    operation = type && type->findOn ? type->FindOperation(in.Text()) : nullptr;
    if (!operation) throw BinaryReader::Damaged("a call of an operation that is not there");
    passesEventArgument = in.Bool();
    std::uint8_t kind = in.U8();
    // The kinds are the argument's alternatives in order; a call passing the event's own holds
    // none.
    auto expected = passesEventArgument ? ArgumentKind::None : operation->argument;
    // Compared before any value is read, since the kind decides how the next bytes are taken. An
    // operation that takes a text expects 3, or 0 when the call passes the event's argument.
    if (kind != static_cast<std::uint8_t>(expected))
        throw BinaryReader::Damaged("an argument its operation does not take");
    switch (kind) {
    case 0:
        argument = {};
        break;
    case 1: {
        int value = 0;
        ReadNumber(in, value);
        argument = value;
        break;
    }
    case 2: {
        float value = 0;
        ReadNumber(in, value);
        argument = value;
        break;
    }
    case 3:
        argument = in.Text();
        break;
    case 4:
        argument = in.Bool();
        break;
    case 5:
        argument = Ref<GameObject>(in.Object());
        break;
    case 6: {
        Asset* asset = ReadAsset(in);
        // A null asset is accepted; only one that is there must be of a type the operation takes.
        if (asset && !operation->acceptsAsset(*asset))
            throw BinaryReader::Damaged("an asset its operation does not take");
        argument = Ref<Asset>(asset);
        break;
    }
    default:
        throw BinaryReader::Damaged("an argument of no kind");
    }
}

// A call with no target, type or operation does nothing and reports nothing; a target that lacks
// the component is reported.
void PersistentCall::Call(const Argument& eventArgument) const {
    GameObject* object = target.Get();
    if (!object || !type || !operation) return;
    // Looked up at each call and not stored, as the component may have been removed or replaced
    // since the last one.
    Object* receiver = type->findOn(*object);
    if (!receiver) {
        ReportFailure(object, "Event call", "no " + type->name + " for " + operation->name);
        return;
    }
    // Hides the member of the same name, so the code below uses whichever argument applies. It is
    // a reference, so the event's argument must last until the operation returns.
    const Argument& argument = passesEventArgument ? eventArgument : this->argument;
    Guarded(receiver, operation->name, [&] {
        Routine routine = operation->call(type->fromObject(receiver), argument);
        // An operation may hand back a routine that still has to run. Only a Behaviour can start
        // it; with any other receiver it ends with this block.
        if (auto* behaviour = dynamic_cast<Behaviour*>(receiver); routine && behaviour)
            behaviour->StartRoutine(operation->name, std::move(routine));
    });
}

} // namespace platform
