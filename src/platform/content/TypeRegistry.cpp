/*
 * Keeps descriptors under two keys: the name map owns them and serves content, and the type map
 * points at the same ones and serves live objects. Calls by name go from the object to its
 * descriptor, then to the operation's binding, and run inside Guarded. A routine that comes back
 * is started on the target under the operation's name.
 */
#include "platform/content/TypeRegistry.h"

#include "platform/objects/Behaviour.h"
#include "platform/objects/Guard.h"
#include "platform/services/Log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

namespace platform {

const TypeDescriptor& TypeRegistry::Add(std::unique_ptr<TypeDescriptor> descriptor) {
    // Taken before the pointer is moved into the map; the descriptor itself stays at its address,
    // so the type map can point to it.
    const TypeDescriptor& added = *descriptor;
    byType[added.type] = &added;
    byName[added.name] = std::move(descriptor);
    return added;
}

// Extending changes the descriptor in place, so references handed out by Add see the new members
// too.
TypeDescriptor& TypeRegistry::Registered(std::type_index type) {
    auto found = byType.find(type);
    if (found == byType.end())
        throw std::logic_error(std::string("extending the unregistered type ") + type.name());
    return const_cast<TypeDescriptor&>(*found->second);
}

const TypeDescriptor* TypeRegistry::Find(std::string_view name) const {
    auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second.get();
}

const TypeDescriptor* TypeRegistry::Find(const Object& object) const {
    // Matches the exact dynamic type: an object of an unregistered subclass is not found under its
    // registered parent.
    auto found = byType.find(typeid(object));
    return found == byType.end() ? nullptr : found->second;
}

std::string TypeRegistry::NameOf(const Object& object) const {
    if (const TypeDescriptor* descriptor = Find(object)) return descriptor->name;
    int status = 0;
    const char* mangled = typeid(object).name();
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    // The demangler allocates its result with malloc; after a failure the pointer is null, which
    // free accepts.
    std::free(demangled);
    return name;
}

bool TypeRegistry::Invoke(Object& target, std::string_view operation,
                          const Argument& argument) const {
    const TypeDescriptor* descriptor = Find(target);
    const OperationBinding* binding = descriptor ? descriptor->FindOperation(operation) : nullptr;
    if (!binding) {
        ReportFailure(&target, "Call", "no operation '" + std::string(operation) + "'");
        return false;
    }
    return Guarded(&target, operation, [&] {
        // The binding expects a pointer to the described type, whose address can differ from that
        // of its Object base.
        Routine routine = binding->call(descriptor->fromObject(&target), argument);
        if (routine)
            if (auto* behaviour = dynamic_cast<Behaviour*>(&target))
                behaviour->StartRoutine(std::string(operation), std::move(routine));
    });
}

RoutineHandle TypeRegistry::StartRoutineOperation(Behaviour& target,
                                                  std::string_view operation) const {
    const TypeDescriptor* descriptor = Find(target);
    const OperationBinding* binding = descriptor ? descriptor->FindOperation(operation) : nullptr;
    if (!binding || binding->argument != ArgumentKind::None) {
        ReportFailure(&target, "StartRoutine",
                      "no routine operation '" + std::string(operation) + "' without argument");
        return {};
    }
    // Stays empty when the operation returns no routine, although the operation has still been
    // called.
    RoutineHandle handle;
    Guarded(&target, operation, [&] {
        Routine routine = binding->call(descriptor->fromObject(&target), {});
        if (routine) handle = target.StartRoutine(std::string(operation), std::move(routine));
    });
    return handle;
}

} // namespace platform
