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

#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

class TypeInfo;
struct TypeDescriptor;

// A plain record described field by field, like components are.
template <class S>
concept DescribedRecord = !std::derived_from<S, Object> && requires(TypeInfo & info) {
    S::Describe(info);
};

template <class S>
const TypeDescriptor& RecordDescriptor();
// A described record's fields, through its descriptor; defined with TypeInfo.
template <class S>
void LoadRecord(const YAML::Node& node, S& value, LoadContext& context);
template <class S>
void CopyRecord(const S& from, S& to, const CopyContext& context);

template <class V>
struct FieldCodec;

// Codecs read content nodes only through the functions below, so that headers need no YAML.
[[noreturn]] void ThrowBadValue(const YAML::Node& node, std::string_view expected);

// Numbers and true/false; defined for every arithmetic type.
template <class V>
requires std::is_arithmetic_v<V>
void LoadNumber(const YAML::Node& node, V& value);

// The node's text when it is a single value.
std::optional<std::string> ScalarText(const YAML::Node& node);

struct ContentPath {
    std::string path;
    int line;
};
// A path to an object or asset; none for an empty value.
std::optional<ContentPath> ReadPath(const YAML::Node& node, std::string_view expected);

// Loads a list element by element, after resizing it; an empty value gives an empty list.
using ListResize = void (*)(void* list, size_t size);
using ListElementLoad = void (*)(void* list, size_t index, const YAML::Node& element,
                                 LoadContext& context);
void LoadList(const YAML::Node& node, void* list, ListResize resize, ListElementLoad load,
              LoadContext& context, std::string_view expected);

template <class V>
requires std::is_arithmetic_v<V>
struct FieldCodec<V> {
    static void Load(const YAML::Node& node, V& value, LoadContext&) { LoadNumber(node, value); }
    static void Copy(const V& from, V& to, const CopyContext&) { to = from; }
};

template <>
struct FieldCodec<std::string> {
    static void Load(const YAML::Node& node, std::string& value, LoadContext& context);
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
            if (std::optional<std::string> text = ScalarText(node)) {
                std::string names;
                for (auto& [name, entry] : EnumTraits<E>::names) {
                    if (*text == name) {
                        value = entry;
                        return;
                    }
                    names += (names.empty() ? "" : ", ") + std::string(name);
                }
                // A number still names a value; a word that is none of the names says which are.
                if (!text->empty() && !std::isdigit(static_cast<unsigned char>(text->back())))
                    ThrowBadValue(node, "one of " + names);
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
        std::optional<ContentPath> read = ReadPath(node, "a path");
        if (!read) return;
        std::string path = std::move(read->path);
        int line = read->line;
        if constexpr (std::derived_from<T, Asset>) {
            Asset* asset = context.LoadReferenced(path, line);
            if (!asset) return;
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
        LoadList(
            node, &value,
            [](void* list, size_t size) {
                auto& typed = *static_cast<std::vector<V>*>(list);
                typed.clear();
                typed.resize(size);
            },
            [](void* list, size_t index, const YAML::Node& element, LoadContext& context) {
                FieldCodec<V>::Load(element, (*static_cast<std::vector<V>*>(list))[index], context);
            },
            context, "a list");
    }
    static void Copy(const std::vector<V>& from, std::vector<V>& to, const CopyContext& context) {
        to.clear();
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i)
            FieldCodec<V>::Copy(from[i], to[i], context);
    }
};

// The packed bool vector hands out proxies, not references, so each entry goes through a bool.
template <>
struct FieldCodec<std::vector<bool>> {
    static void Load(const YAML::Node& node, std::vector<bool>& value, LoadContext& context) {
        LoadList(
            node, &value,
            [](void* list, size_t size) {
                auto& typed = *static_cast<std::vector<bool>*>(list);
                typed.assign(size, false);
            },
            [](void* list, size_t index, const YAML::Node& element, LoadContext& context) {
                bool entry = false;
                FieldCodec<bool>::Load(element, entry, context);
                (*static_cast<std::vector<bool>*>(list))[index] = entry;
            },
            context, "a list");
    }
    static void Copy(const std::vector<bool>& from, std::vector<bool>& to, const CopyContext&) {
        to = from;
    }
};

// Members defined here, not out of line: not every compiler matches an out-of-line member to a
// constrained partial specialisation.
template <DescribedRecord S>
struct FieldCodec<S> {
    static void Load(const YAML::Node& node, S& value, LoadContext& context) {
        LoadRecord(node, value, context);
    }
    static void Copy(const S& from, S& to, const CopyContext& context) {
        CopyRecord(from, to, context);
    }
};

} // namespace platform
