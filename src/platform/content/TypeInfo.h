// Declares a type's fields and data-callable operations once, for loading, copying and checks.
// Each class describes only its own members; the registry walks the parent chain, named in each
// class by `using Super = Parent;`.
#pragma once

#include "platform/content/FieldCodec.h"
#include "platform/content/OperationArgument.h"
#include "platform/content/TypeDescriptor.h"

#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace platform {

// An operation returns nothing, or a routine to start.
template <class R>
concept OperationResult = std::is_void_v<R> || std::is_same_v<R, Routine>;

// Marks a reference field that must point at some other object than the one holding it.
struct OtherObject {};

class TypeInfo {
public:
    // Turns a pointer to the described type into a pointer to one class of its parent chain.
    using Cast = void* (*)(void*);
    struct ChainLink {
        std::type_index type;
        Cast cast;
    };

    TypeInfo(TypeDescriptor& descriptor, std::vector<ChainLink> chain)
        : descriptor(descriptor), chain(std::move(chain)) {}

    template <class M, class C>
    void Field(std::string name, M C::*member) {
        Cast cast = CastTo(typeid(C), name);
        descriptor.fields.push_back(
            {std::move(name),
             [member, cast](void* instance, const ContentNode& value, LoadContext& context) {
                 FieldCodec<M>::Load(value, static_cast<C*>(cast(instance))->*member, context);
             },
             [member, cast](const void* from, void* to, const CopyContext& context) {
                 FieldCodec<M>::Copy(static_cast<const C*>(cast(const_cast<void*>(from)))->*member,
                                     static_cast<C*>(cast(to))->*member, context);
             },
             [member, cast](const void* instance, BinaryWriter& out) {
                 FieldCodec<M>::Write(
                     static_cast<const C*>(cast(const_cast<void*>(instance)))->*member, out);
             },
             [member, cast](void* instance, BinaryReader& in) {
                 FieldCodec<M>::Read(in, static_cast<C*>(cast(instance))->*member);
             },
             FieldCodec<M>::Signature()});
    }

    // Loading reports such a field pointing at the object holding it: the type would switch or
    // move itself where it means another.
    template <class T, class C>
    void Field(std::string name, Ref<T> C::*member, OtherObject) {
        Field(name, member);
        Cast cast = CastTo(typeid(C), name);
        descriptor.fields.back().load =
            [member, cast, name](void* instance, const ContentNode& value, LoadContext& context) {
                Ref<T>& field = static_cast<C*>(cast(instance))->*member;
                FieldCodec<Ref<T>>::Load(value, field, context);
                context.CheckNotHolder(value, name, [&field]() -> const GameObject* {
                    if constexpr (std::derived_from<T, GameObject>)
                        return field.Get();
                    else
                        return field ? field->gameObject() : nullptr;
                });
            };
    }

    // An operation of no argument or one; one that returns a routine is started on the
    // behaviour under the operation's name.
    template <OperationResult R, class C>
    void Operation(std::string name, R (C::*method)()) {
        Cast cast = CastTo(typeid(C), name);
        OperationBinding binding;
        binding.name = std::move(name);
        binding.call = [method, cast](void* instance, const Argument&) -> Routine {
            C* self = static_cast<C*>(cast(instance));
            if constexpr (std::is_void_v<R>) {
                (self->*method)();
                return {};
            } else {
                return (self->*method)();
            }
        };
        descriptor.operations.push_back(std::move(binding));
    }

    template <OperationResult R, class C, class A>
    void Operation(std::string name, R (C::*method)(A)) {
        using Parameter = std::remove_cvref_t<A>;
        Cast cast = CastTo(typeid(C), name);
        OperationBinding binding;
        binding.name = std::move(name);
        binding.argument = OperationArgument<Parameter>::kind;
        binding.acceptsAsset = [](const Asset& asset) {
            return OperationArgument<Parameter>::Accepts(asset);
        };
        binding.call = [method, cast](void* instance, const Argument& argument) -> Routine {
            C* self = static_cast<C*>(cast(instance));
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

    // An object path below the scene's roots that the type looks up at run time.
    void Lookup(std::string path) { descriptor.lookups.push_back(std::move(path)); }
    // A scene the type loads by name at run time.
    void LoadsScene(std::string name) { descriptor.scenes.push_back(std::move(name)); }
    // The text argument of that operation, declared before, names a scene.
    void NamesScene(std::string_view operation) {
        for (auto& binding : descriptor.operations)
            if (binding.name == operation) binding.namesScene = true;
    }

private:
    // A member of a class off the chain is a mistake in the Describe that names it.
    Cast CastTo(std::type_index type, const std::string& member) const;

    TypeDescriptor& descriptor;
    std::vector<ChainLink> chain;
};

template <class T>
concept HasSuper = requires {
    typename T::Super;
};

template <class T>
concept HasDescribe = requires(TypeInfo& type) {
    T::Describe(type);
};

// The links from T up its parent chain, T first.
template <class T, class Link = T>
void AddChainLinks(std::vector<TypeInfo::ChainLink>& chain) {
    chain.push_back({typeid(Link), [](void* instance) -> void* {
                         return static_cast<Link*>(static_cast<T*>(instance));
                     }});
    if constexpr (HasSuper<Link>) {
        static_assert(std::is_base_of_v<typename Link::Super, Link>, "Super names a parent");
        AddChainLinks<T, typename Link::Super>(chain);
    }
}

// Describes the link's own members, then those of its parents, root first so that a type's
// fields read in the order of its classes.
template <class Link>
void DescribeChain(TypeInfo& info) {
    if constexpr (HasSuper<Link>) DescribeChain<typename Link::Super>(info);
    if constexpr (HasDescribe<Link>) {
        // A class that describes nothing of its own inherits its parent's Describe.
        if constexpr (HasSuper<Link>) {
            if constexpr (HasDescribe<typename Link::Super>)
                if (&Link::Describe == &Link::Super::Describe) return;
        }
        Link::Describe(info);
    }
}

template <class T>
void DescribeType(TypeDescriptor& descriptor) {
    std::vector<TypeInfo::ChainLink> chain;
    AddChainLinks<T>(chain);
    TypeInfo info(descriptor, std::move(chain));
    DescribeChain<T>(info);
}

template <class S>
const TypeDescriptor& RecordDescriptor() {
    static const TypeDescriptor descriptor = [] {
        TypeDescriptor made;
        made.type = typeid(S);
        DescribeType<S>(made);
        return made;
    }();
    return descriptor;
}

template <class S>
void LoadRecord(const ContentNode& node, S& value, LoadContext& context) {
    RecordDescriptor<S>().LoadFields(&value, node, context, {});
}

template <class S>
void CopyRecord(const S& from, S& to, const CopyContext& context) {
    RecordDescriptor<S>().CopyFields(&from, &to, context);
}

template <class S>
void WriteRecord(const S& value, BinaryWriter& out) {
    const TypeDescriptor& descriptor = RecordDescriptor<S>();
    out.U32(static_cast<std::uint32_t>(descriptor.fields.size()));
    descriptor.WriteFields(&value, out);
}

template <class S>
std::string RecordSignature() {
    std::string text = "{";
    for (auto& field : RecordDescriptor<S>().fields)
        text.append(field.name).append(":").append(field.signature).append(";");
    return text.append("}");
}

template <class S>
void ReadRecord(BinaryReader& in, S& value) {
    const TypeDescriptor& descriptor = RecordDescriptor<S>();
    if (in.U32() != descriptor.fields.size()) throw BinaryReader::Damaged("a record's fields");
    descriptor.ReadFields(&value, in);
}

} // namespace platform
