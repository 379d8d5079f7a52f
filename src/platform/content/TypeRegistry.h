// Every type content can name: how to make it, its fields and its data-callable operations.
#pragma once

#include "platform/content/TypeDescriptor.h"
#include "platform/content/TypeInfo.h"
#include "platform/time/Routine.h"

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace platform {

class Behaviour;

class TypeRegistry {
public:
    template <class T>
    const TypeDescriptor& Register(std::string name) {
        auto descriptor = std::make_unique<TypeDescriptor>();
        descriptor->name = std::move(name);
        descriptor->type = typeid(T);
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T> &&
                      !std::is_same_v<T, GameObject>)
            descriptor->create = [] { return std::make_unique<T>(); };
        if constexpr (std::derived_from<T, Component>)
            descriptor->findOn = [](GameObject& object) -> Object* {
                return object.GetComponent<T>();
            };
        else if constexpr (std::is_same_v<T, GameObject>)
            descriptor->findOn = [](GameObject& object) -> Object* { return &object; };
        descriptor->fromObject = [](Object* object) -> void* { return static_cast<T*>(object); };
        DescribeType<T>(*descriptor);
        return Add(std::move(descriptor));
    }

    // Adds to a registered type members that a library above it defines, as an operation that
    // needs that library's types.
    template <class T>
    void Extend(void (*describe)(TypeInfo& type)) {
        std::vector<TypeInfo::ChainLink> chain;
        AddChainLinks<T>(chain);
        TypeInfo info(Registered(typeid(T)), std::move(chain));
        describe(info);
    }

    const TypeDescriptor* Find(std::string_view name) const;
    // The descriptor of the object's own dynamic type, if registered.
    const TypeDescriptor* Find(const Object& object) const;
    // The registered name of the object's type, or its C++ name.
    std::string NameOf(const Object& object) const;
    const std::map<std::string, std::unique_ptr<TypeDescriptor>, std::less<>>& All() const {
        return byName;
    }

    // Calls the operation by name inside the engine's guard; a missing operation is logged.
    // An operation that returns a routine is started when the target is a behaviour.
    bool Invoke(Object& target, std::string_view operation, const Argument& argument = {}) const;
    RoutineHandle StartRoutineOperation(Behaviour& target, std::string_view operation) const;

private:
    const TypeDescriptor& Add(std::unique_ptr<TypeDescriptor> descriptor);
    TypeDescriptor& Registered(std::type_index type);

    std::map<std::string, std::unique_ptr<TypeDescriptor>, std::less<>> byName;
    std::unordered_map<std::type_index, const TypeDescriptor*> byType;
};

} // namespace platform
