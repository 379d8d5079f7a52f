// Declares a type's fields and data-callable operations once, for loading, copying and checks.
#pragma once

#include "platform/content/FieldCodec.h"
#include "platform/content/OperationArgument.h"
#include "platform/content/TypeDescriptor.h"

#include <concepts>
#include <string>
#include <type_traits>

namespace platform {

template <class T>
class TypeInfo {
public:
    explicit TypeInfo(TypeDescriptor& descriptor) : descriptor(descriptor) {}

    template <class M, class C>
    requires std::is_base_of_v<C, T>
    void Field(std::string name, M C::*member) {
        descriptor.fields.push_back(
            {std::move(name),
             [member](void* instance, const YAML::Node& value, LoadContext& context) {
                 FieldCodec<M>::Load(value, static_cast<T*>(instance)->*member, context);
             },
             [member](const void* from, void* to, const CopyContext& context) {
                 FieldCodec<M>::Copy(static_cast<const T*>(from)->*member,
                                     static_cast<T*>(to)->*member, context);
             }});
    }

    // An operation of no argument or one; one that returns a routine is started on the
    // behaviour under the operation's name.
    template <class R, class C>
    requires std::is_base_of_v<C, T> &&
        (std::is_void_v<R> || std::is_same_v<R, Routine>)void Operation(std::string name,
                                                                        R (C::*method)()) {
        OperationBinding binding;
        binding.name = std::move(name);
        binding.call = [method](void* instance, const Argument&) -> Routine {
            T* self = static_cast<T*>(instance);
            if constexpr (std::is_void_v<R>) {
                (self->*method)();
                return {};
            } else {
                return (self->*method)();
            }
        };
        descriptor.operations.push_back(std::move(binding));
    }

    template <class R, class C, class A>
    requires std::is_base_of_v<C, T> &&
        (std::is_void_v<R> || std::is_same_v<R, Routine>)void Operation(std::string name,
                                                                        R (C::*method)(A)) {
        using Parameter = std::remove_cvref_t<A>;
        OperationBinding binding;
        binding.name = std::move(name);
        binding.argument = OperationArgument<Parameter>::kind;
        binding.acceptsAsset = [](const Asset& asset) {
            return OperationArgument<Parameter>::Accepts(asset);
        };
        binding.call = [method](void* instance, const Argument& argument) -> Routine {
            T* self = static_cast<T*>(instance);
            auto value = OperationArgument<Parameter>::From(argument);
            if constexpr (std::is_void_v<R>) {
                (self->*method)(value);
                return {};
            } else {
                return (self->*method)(value);
            }
        };
        descriptor.operations.push_back(std::move(binding));
    }

    // Takes over the fields and operations a base class declares.
    template <class B>
    requires std::is_base_of_v<B, T>
    void Base() {
        TypeDescriptor base;
        TypeInfo<B> info(base);
        B::Describe(info);
        for (auto& field : base.fields)
            descriptor.fields.push_back(
                {field.name,
                 [load = field.load](void* instance, const YAML::Node& value,
                                     LoadContext& context) {
                     load(static_cast<B*>(static_cast<T*>(instance)), value, context);
                 },
                 [copy = field.copy](const void* from, void* to, const CopyContext& context) {
                     copy(static_cast<const B*>(static_cast<const T*>(from)),
                          static_cast<B*>(static_cast<T*>(to)), context);
                 }});
        for (auto& operation : base.operations) {
            OperationBinding adapted = operation;
            adapted.call = [call = operation.call](void* instance, const Argument& argument) {
                return call(static_cast<B*>(static_cast<T*>(instance)), argument);
            };
            descriptor.operations.push_back(std::move(adapted));
        }
        for (auto& path : base.lookups)
            descriptor.lookups.push_back(path);
    }

    // An object path below the scene's roots that the type looks up at run time.
    void Lookup(std::string path) { descriptor.lookups.push_back(std::move(path)); }

private:
    TypeDescriptor& descriptor;
};

template <class S>
const TypeDescriptor& RecordDescriptor() {
    static const TypeDescriptor descriptor = [] {
        TypeDescriptor made;
        made.type = typeid(S);
        TypeInfo<S> info(made);
        S::Describe(info);
        return made;
    }();
    return descriptor;
}

template <DescribedRecord S>
void FieldCodec<S>::Load(const YAML::Node& node, S& value, LoadContext& context) {
    RecordDescriptor<S>().LoadFields(&value, node, context, {});
}

template <DescribedRecord S>
void FieldCodec<S>::Copy(const S& from, S& to, const CopyContext& context) {
    RecordDescriptor<S>().CopyFields(&from, &to, context);
}

} // namespace platform
