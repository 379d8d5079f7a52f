// How a field's value is read from content and copied with a template.
#pragma once

#include "platform/content/Asset.h"
#include "platform/content/ContentError.h"
#include "platform/content/CopyContext.h"
#include "platform/content/EnumTraits.h"
#include "platform/content/LoadContext.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec2Int.h"
#include "platform/math/Vec3.h"
#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"

#include <yaml-cpp/yaml.h>

#include <cmath>
#include <concepts>
#include <string>
#include <type_traits>
#include <vector>

namespace platform {

template <class T>
class TypeInfo;
struct TypeDescriptor;

// A plain record described field by field, like components are.
template <class S>
concept DescribedRecord = !std::derived_from<S, Object> && requires(TypeInfo<S> & info) {
    S::Describe(info);
};

template <class S>
const TypeDescriptor& RecordDescriptor();

template <class V>
struct FieldCodec;

[[noreturn]] void ThrowBadValue(const YAML::Node& node, std::string_view expected);

template <class V>
V ReadScalar(const YAML::Node& node, std::string_view expected) {
    if (!node.IsScalar()) ThrowBadValue(node, expected);
    try {
        V value = node.as<V>();
        if constexpr (std::is_floating_point_v<V>)
            if (!std::isfinite(value)) ThrowBadValue(node, expected);
        return value;
    } catch (const YAML::Exception&) {
        ThrowBadValue(node, expected);
    }
}

template <class V>
requires std::is_arithmetic_v<V>
struct FieldCodec<V> {
    static void Load(const YAML::Node& node, V& value, LoadContext&) {
        if constexpr (std::is_same_v<V, bool>)
            value = ReadScalar<bool>(node, "true or false");
        else if constexpr (std::is_integral_v<V>)
            value = ReadScalar<V>(node, "a whole number in range");
        else
            value = ReadScalar<V>(node, "a finite number");
    }
    static void Copy(const V& from, V& to, const CopyContext&) { to = from; }
};

template <>
struct FieldCodec<std::string> {
    static void Load(const YAML::Node& node, std::string& value, LoadContext&) {
        if (node.IsNull()) {
            value.clear();
            return;
        }
        if (!node.IsScalar()) ThrowBadValue(node, "a text");
        value = node.Scalar();
    }
    static void Copy(const std::string& from, std::string& to, const CopyContext&) { to = from; }
};

template <>
struct FieldCodec<Vec2> {
    static void Load(const YAML::Node& node, Vec2& value, LoadContext& context);
    static void Copy(const Vec2& from, Vec2& to, const CopyContext&) { to = from; }
};

template <>
struct FieldCodec<Vec2Int> {
    static void Load(const YAML::Node& node, Vec2Int& value, LoadContext& context);
    static void Copy(const Vec2Int& from, Vec2Int& to, const CopyContext&) { to = from; }
};

template <>
struct FieldCodec<Vec3> {
    static void Load(const YAML::Node& node, Vec3& value, LoadContext& context);
    static void Copy(const Vec3& from, Vec3& to, const CopyContext&) { to = from; }
};

template <>
struct FieldCodec<Color> {
    static void Load(const YAML::Node& node, Color& value, LoadContext& context);
    static void Copy(const Color& from, Color& to, const CopyContext&) { to = from; }
};

template <class E>
requires std::is_enum_v<E>
struct FieldCodec<E> {
    static void Load(const YAML::Node& node, E& value, LoadContext& context) {
        if constexpr (EnumTraits<E>::named) {
            if (node.IsScalar())
                for (auto& [name, entry] : EnumTraits<E>::names)
                    if (node.Scalar() == name) {
                        value = entry;
                        return;
                    }
        }
        std::underlying_type_t<E> number{};
        FieldCodec<std::underlying_type_t<E>>::Load(node, number, context);
        value = static_cast<E>(number);
    }
    static void Copy(const E& from, E& to, const CopyContext&) { to = from; }
};

template <class T>
struct FieldCodec<Ref<T>> {
    static void Load(const YAML::Node& node, Ref<T>& value, LoadContext& context) {
        value = nullptr;
        if (node.IsNull() || (node.IsScalar() && node.Scalar().empty())) return;
        if (!node.IsScalar()) ThrowBadValue(node, "a path");
        std::string path = node.Scalar();
        int line = LoadContext::Line(node);
        if constexpr (std::derived_from<T, Asset>) {
            Asset* asset = context.LoadAsset(path, line);
            T* typed = dynamic_cast<T*>(asset);
            if (!typed)
                throw ContentError(line, "'" + path + "' is not the asset type this field holds");
            value = typed;
        } else {
            static_assert(std::derived_from<T, GameObject> || std::derived_from<T, Component>,
                          "references point to objects, components or assets");
            GameObject* holder = context.holder;
            Ref<T>* field = &value;
            context.Defer([field, path, holder, line, &context] {
                GameObject* object = context.ResolveObject(path, holder, line);
                if constexpr (std::derived_from<T, GameObject>) {
                    *field = object;
                } else {
                    T* component = object->GetComponent<T>();
                    if (!component)
                        throw ContentError(line, "the object at '" + path +
                                                     "' has no component of the expected type");
                    *field = component;
                }
            });
        }
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, const CopyContext& context) {
        to = context.Remap(from.Get());
    }
};

template <class V>
struct FieldCodec<std::vector<V>> {
    static void Load(const YAML::Node& node, std::vector<V>& value, LoadContext& context) {
        if (node.IsNull()) {
            value.clear();
            return;
        }
        if (!node.IsSequence()) ThrowBadValue(node, "a list");
        value.clear();
        value.resize(node.size());
        for (size_t i = 0; i < node.size(); ++i)
            FieldCodec<V>::Load(node[i], value[i], context);
    }
    static void Copy(const std::vector<V>& from, std::vector<V>& to, const CopyContext& context) {
        to.clear();
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i)
            FieldCodec<V>::Copy(from[i], to[i], context);
    }
};

// The packed bool vector hands out proxies, not references, so it is read entry by entry.
template <>
struct FieldCodec<std::vector<bool>> {
    static void Load(const YAML::Node& node, std::vector<bool>& value, LoadContext&) {
        value.clear();
        if (node.IsNull()) return;
        if (!node.IsSequence()) ThrowBadValue(node, "a list");
        for (auto item : node)
            value.push_back(ReadScalar<bool>(item, "true or false"));
    }
    static void Copy(const std::vector<bool>& from, std::vector<bool>& to, const CopyContext&) {
        to = from;
    }
};

template <DescribedRecord S>
struct FieldCodec<S> {
    static void Load(const YAML::Node& node, S& value, LoadContext& context);
    static void Copy(const S& from, S& to, const CopyContext& context);
};

} // namespace platform
