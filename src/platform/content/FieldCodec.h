// How a field's value is read from content and copied with a template.
#pragma once

#include "platform/content/Asset.h"
#include "platform/content/BinaryReader.h"
#include "platform/content/BinaryWriter.h"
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
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

// Declared only: the concept below needs no more than a reference to TypeInfo, which keeps its
// header out of this one.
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
void LoadRecord(const ContentNode& node, S& value, LoadContext& context);
template <class S>
void CopyRecord(const S& from, S& to, const CopyContext& context);
template <class S>
void WriteRecord(const S& value, BinaryWriter& out);
template <class S>
void ReadRecord(BinaryReader& in, S& value);
template <class S>
std::string RecordSignature();

// Left undefined, so a field of a type without a codec does not compile. A codec's Write and Read
// must handle the same values in the same order, and Signature must change whenever that form
// does, because it is what tells one binary form from another. Load reads content, and Copy
// carries a value from an original to its copy.
template <class V>
struct FieldCodec;

// Codecs read content nodes only through the functions below, so that headers need no YAML.
[[noreturn]] void ThrowBadValue(const ContentNode& node, std::string_view expected);

// Numbers and true/false; defined for every arithmetic type.
template <class V>
requires std::is_arithmetic_v<V>
void LoadNumber(const ContentNode& node, V& value);

// The node's text when it is a single value.
std::optional<std::string> ScalarText(const ContentNode& node);

// The line travels with the text, because a reference may be resolved long after its node was read
// and a fault must still name the place.
struct ContentPath {
    std::string path;
    int line;
};
// A path to an object or asset; none for an empty value.
std::optional<ContentPath> ReadPath(const ContentNode& node, std::string_view expected);

// Loads a list element by element, after resizing it; an empty value gives an empty list.
using ListResize = void (*)(void* list, size_t size);
using ListElementLoad = void (*)(void* list, size_t index, const ContentNode& element,
                                 LoadContext& context);
void LoadList(const ContentNode& node, void* list, ListResize resize, ListElementLoad load,
              LoadContext& context, std::string_view expected);

// An asset as its resource path; read back through the resources, empty when it is gone.
void WriteAsset(BinaryWriter& out, const Asset* asset);
Asset* ReadAsset(BinaryReader& in);

// Every number but a bool is widened to 64 bits, so a short and a long, or a float and a double,
// share one binary form. The width is therefore absent from the signature, and ReadNumber has to
// check the range.
template <class V>
requires std::is_arithmetic_v<V>
void WriteNumber(BinaryWriter& out, V value) {
    if constexpr (std::is_same_v<V, bool>)
        out.U8(value ? 1 : 0);
    else if constexpr (std::is_floating_point_v<V>)
        out.F64(static_cast<double>(value));
    else if constexpr (std::is_signed_v<V>)
        out.I64(static_cast<std::int64_t>(value));
    else
        out.U64(static_cast<std::uint64_t>(value));
}

// Undoes WriteNumber, with the branch chosen by the same traits of the type. A value that does not
// fit the field throws instead of being cut down.
template <class V>
requires std::is_arithmetic_v<V>
void ReadNumber(BinaryReader& in, V& value) {
    if constexpr (std::is_same_v<V, bool>) {
        value = in.Bool();
    } else if constexpr (std::is_floating_point_v<V>) {
        // The test is written as "not within" so that a NaN, for which every comparison is false,
        // is refused as well. The lower bound is lowest(), as min() of a floating type is its
        // smallest positive normal number.
        double raw = in.F64();
        // Content holds finite numbers only, and one beyond the type's range would not convert.
        if (!(raw >= std::numeric_limits<V>::lowest() && raw <= std::numeric_limits<V>::max()))
            throw BinaryReader::Damaged("a number out of its range");
        value = static_cast<V>(raw);
    } else {
        using Wide = std::conditional_t<std::is_signed_v<V>, std::int64_t, std::uint64_t>;
        // Both arms are cast to Wide because a conditional expression needs one common type, and
        // mixing signed with unsigned would turn negatives into huge values.
        Wide raw = std::is_signed_v<V> ? static_cast<Wide>(in.I64()) : static_cast<Wide>(in.U64());
        // A stored 300 read into an unsigned char exceeds 255 and throws. For a 64-bit field the
        // bounds are those of Wide itself, so nothing is refused.
        if (raw < static_cast<Wide>(std::numeric_limits<V>::min()) ||
            raw > static_cast<Wide>(std::numeric_limits<V>::max()))
            throw BinaryReader::Damaged("a number out of its range");
        value = static_cast<V>(raw);
    }
}

// Each codec names the binary form it writes in words of its own, not in the compiler's names of
// types: a file written by one build is read by any other whose fields are the same.
template <class V>
requires std::is_arithmetic_v<V>
struct FieldCodec<V> {
    // Names only the family of the number: all signed widths are "int". Changing a field from int
    // to long long thus keeps its form readable.
    static std::string Signature() {
        if constexpr (std::is_same_v<V, bool>)
            return "bool";
        else if constexpr (std::is_floating_point_v<V>)
            return "real";
        else
            return std::is_signed_v<V> ? "int" : "unsigned";
    }
    static void Load(const ContentNode& node, V& value, LoadContext&) { LoadNumber(node, value); }
    // The context matters only to values that hold references; plain values are assigned.
    static void Copy(const V& from, V& to, const CopyContext&) { to = from; }
    static void Write(const V& value, BinaryWriter& out) { WriteNumber(out, value); }
    static void Read(BinaryReader& in, V& value) { ReadNumber(in, value); }
};

template <>
struct FieldCodec<std::string> {
    static std::string Signature() { return "text"; }
    static void Load(const ContentNode& node, std::string& value, LoadContext& context);
    static void Copy(const std::string& from, std::string& to, const CopyContext&) { to = from; }
    static void Write(const std::string& value, BinaryWriter& out) { out.Text(value); }
    static void Read(BinaryReader& in, std::string& value) { value = in.Text(); }
};

template <>
struct FieldCodec<Vec2> {
    static std::string Signature() { return "Vec2"; }
    static void Load(const ContentNode& node, Vec2& value, LoadContext& context);
    static void Copy(const Vec2& from, Vec2& to, const CopyContext&) { to = from; }
    // The numbers carry no names in the binary form, so x and y are told apart by order alone, and
    // Read must follow it.
    static void Write(const Vec2& value, BinaryWriter& out) {
        WriteNumber(out, value.x);
        WriteNumber(out, value.y);
    }
    static void Read(BinaryReader& in, Vec2& value) {
        ReadNumber(in, value.x);
        ReadNumber(in, value.y);
    }
};

template <>
struct FieldCodec<Vec2Int> {
    // Laid out as two numbers like Vec2, but named apart from it, since whole numbers and reals
    // are written differently.
    static std::string Signature() { return "Vec2Int"; }
    static void Load(const ContentNode& node, Vec2Int& value, LoadContext& context);
    static void Copy(const Vec2Int& from, Vec2Int& to, const CopyContext&) { to = from; }
    static void Write(const Vec2Int& value, BinaryWriter& out) {
        WriteNumber(out, value.x);
        WriteNumber(out, value.y);
    }
    static void Read(BinaryReader& in, Vec2Int& value) {
        ReadNumber(in, value.x);
        ReadNumber(in, value.y);
    }
};

template <>
struct FieldCodec<Vec3> {
    static std::string Signature() { return "Vec3"; }
    static void Load(const ContentNode& node, Vec3& value, LoadContext& context);
    static void Copy(const Vec3& from, Vec3& to, const CopyContext&) { to = from; }
    // z is written even when the content gave only [x, y], so the binary form has a fixed three
    // numbers.
    static void Write(const Vec3& value, BinaryWriter& out) {
        WriteNumber(out, value.x);
        WriteNumber(out, value.y);
        WriteNumber(out, value.z);
    }
    static void Read(BinaryReader& in, Vec3& value) {
        ReadNumber(in, value.x);
        ReadNumber(in, value.y);
        ReadNumber(in, value.z);
    }
};

template <>
struct FieldCodec<Color> {
    static std::string Signature() { return "Color"; }
    static void Load(const ContentNode& node, Color& value, LoadContext& context);
    static void Copy(const Color& from, Color& to, const CopyContext&) { to = from; }
    static void Write(const Color& value, BinaryWriter& out) {
        for (float channel : {value.r, value.g, value.b, value.a})
            WriteNumber(out, channel);
    }
    static void Read(BinaryReader& in, Color& value) {
        // Goes through pointers so that the numbers land in the colour itself; a list of values,
        // as Write uses, would fill copies. The order r, g, b, a must match Write.
        for (float* channel : {&value.r, &value.g, &value.b, &value.a})
            ReadNumber(in, *channel);
    }
};

template <class E>
requires std::is_enum_v<E>
struct FieldCodec<E> {
    // A named enum's names and numbers too: renumbered values are another form.
    static std::string Signature() {
        // An enum over int with the names Off=0 and On=1 gives "enum int Off=0 On=1". Renaming,
        // reordering or renumbering an entry changes the text, and so does changing the underlying
        // type's family.
        std::string text = "enum " + FieldCodec<std::underlying_type_t<E>>::Signature();
        if constexpr (EnumTraits<E>::named)
            for (auto& [name, entry] : EnumTraits<E>::names)
                text.append(" ").append(name).append("=").append(
                    std::to_string(static_cast<std::underlying_type_t<E>>(entry)));
        return text;
    }
    static void Load(const ContentNode& node, E& value, LoadContext& context) {
        if constexpr (EnumTraits<E>::named) {
            // Names are tried before numbers and must match exactly, including case. The names
            // passed on the way are gathered, so that a word matching none can be answered with
            // the full list.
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
        // Reached by an enum without names, by a node that is no scalar, and by a text that is
        // empty or ends in a digit. The number codec decides whether it is a number at all; 2
        // becomes the enum value 2 whether or not a name stands for it.
        std::underlying_type_t<E> number{};
        FieldCodec<std::underlying_type_t<E>>::Load(node, number, context);
        value = static_cast<E>(number);
    }
    static void Copy(const E& from, E& to, const CopyContext&) { to = from; }
    static void Write(const E& value, BinaryWriter& out) {
        // Stored as its number, not its name, which is why the signature has to hold both.
        WriteNumber(out, static_cast<std::underlying_type_t<E>>(value));
    }
    static void Read(BinaryReader& in, E& value) {
        std::underlying_type_t<E> number{};
        ReadNumber(in, number);
        value = static_cast<E>(number);
    }
};

// An asset reference is settled while its field loads, by path. A reference to an object or
// component is only noted then and looked up later, since the target may stand further down in the
// file. In the binary form assets are paths, while objects and components are indexes.
template <class T>
struct FieldCodec<Ref<T>> {
    // Reading checks the type of what a reference finds, so the kind is all the form holds.
    static std::string Signature() {
        if constexpr (std::derived_from<T, Asset>)
            return "asset";
        else if constexpr (std::derived_from<T, GameObject>)
            return "object";
        else
            return "component";
    }
    static void Load(const ContentNode& node, Ref<T>& value, LoadContext& context) {
        // Cleared first, so that an empty path, an asset that was not loaded or a lookup still to
        // come leaves null and not the field's earlier target.
        value = nullptr;
        std::optional<ContentPath> read = ReadPath(node, "a path");
        if (!read) return;
        std::string path = std::move(read->path);
        int line = read->line;
        if constexpr (std::derived_from<T, Asset>) {
            // A null asset does not stop the loading; the reference just stays empty. An asset
            // that loads but has the wrong type throws.
            Asset* asset = context.LoadReferenced(path, line);
            if (!asset) return;
            T* typed = dynamic_cast<T*>(asset);
            if (!typed)
                throw ContentError(line, "'" + path + "' is not the asset type this field holds");
            value = typed;
        } else {
            static_assert(std::derived_from<T, GameObject> || std::derived_from<T, Component>,
                          "references point to objects, components or assets");
            // The holder is copied now, because the context's own may have moved on when the
            // lookup runs. The path is resolved with this holder as its starting object.
            GameObject* holder = context.holder;
            // The lookup writes through this address, so the field must stay where it is until
            // then: a vector holding it must not grow or be replaced in between. The context is
            // captured by reference and must live as long.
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
        // A target within the copied tree is replaced by its copy. One that was not mapped, such
        // as an object outside the tree or an asset, is kept, so original and copy share it.
        to = context.Remap(from.Get());
    }
    static void Write(const Ref<T>& value, BinaryWriter& out) {
        if constexpr (std::derived_from<T, Asset>)
            WriteAsset(out, value.Get());
        else if constexpr (std::derived_from<T, GameObject>)
            out.ObjectIndex(value.Get());
        else
            out.ComponentIndex(value.Get());
    }
    static void Read(BinaryReader& in, Ref<T>& value) {
        if constexpr (std::derived_from<T, Asset>) {
            // A null asset, from an empty path or one the resources cannot give, leaves the
            // reference empty. The cast also gives null for a wrong type, so the asset itself is
            // tested to tell the two cases apart.
            Asset* asset = ReadAsset(in);
            T* typed = dynamic_cast<T*>(asset);
            if (asset && !typed) throw BinaryReader::Damaged("an asset of another type");
            value = typed;
        } else if constexpr (std::derived_from<T, GameObject>) {
            value = in.Object();
        } else {
            // As with assets, a null component is allowed, and only one of another type counts as
            // damage.
            Object* component = in.Component();
            T* typed = dynamic_cast<T*>(component);
            if (component && !typed) throw BinaryReader::Damaged("a component of another type");
            value = typed;
        }
    }
};

template <class V>
struct FieldCodec<std::vector<V>> {
    // Appended piece by piece: GCC 12 warns falsely of overlaps on "[" + string.
    static std::string Signature() {
        // Nests with the element type: a vector of int gives "[int]", and a vector of such vectors
        // "[[int]]".
        return std::string("[").append(FieldCodec<V>::Signature()).append("]");
    }
    static void Load(const ContentNode& node, std::vector<V>& value, LoadContext& context) {
        // LoadList takes plain function pointers, so these lambdas cannot capture; each gets the
        // vector back by casting the pointer passed along.
        LoadList(
            node, &value,
            [](void* list, size_t size) {
                // Clearing before resizing makes every element start from its defaults. Resizing
                // alone would keep old elements, and a record's fields that the content leaves out
                // would show their earlier values.
                auto& typed = *static_cast<std::vector<V>*>(list);
                typed.clear();
                typed.resize(size);
            },
            [](void* list, size_t index, const ContentNode& element, LoadContext& context) {
                FieldCodec<V>::Load(element, (*static_cast<std::vector<V>*>(list))[index], context);
            },
            context, "a list");
    }
    // Copies entry by entry, not by assignment, so that references inside the entries are remapped
    // to the copied tree.
    static void Copy(const std::vector<V>& from, std::vector<V>& to, const CopyContext& context) {
        to.clear();
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i)
            FieldCodec<V>::Copy(from[i], to[i], context);
    }
    static void Write(const std::vector<V>& value, BinaryWriter& out) {
        // The count comes before the entries, as Read must size the vector before it can read the
        // first one. An empty vector is just a count of 0.
        out.U32(static_cast<std::uint32_t>(value.size()));
        for (const V& entry : value)
            FieldCodec<V>::Write(entry, out);
    }
    static void Read(BinaryReader& in, std::vector<V>& value) {
        value.clear();
        // Sized once, after the clear, so each entry is read in place into a fresh value.
        value.resize(in.Count());
        for (V& entry : value)
            FieldCodec<V>::Read(in, entry);
    }
};

// The packed bool vector hands out proxies, not references, so each entry goes through a bool.
template <>
struct FieldCodec<std::vector<bool>> {
    static std::string Signature() { return "[bool]"; }
    static void Load(const ContentNode& node, std::vector<bool>& value, LoadContext& context) {
        LoadList(
            node, &value,
            [](void* list, size_t size) {
                auto& typed = *static_cast<std::vector<bool>*>(list);
                // Sets the size and resets every entry in one step, which takes the place of the
                // clear and resize used for other vectors.
                typed.assign(size, false);
            },
            [](void* list, size_t index, const ContentNode& element, LoadContext& context) {
                // The bool codec needs a real bool to refer to; the result is then stored through
                // the proxy.
                bool entry = false;
                FieldCodec<bool>::Load(element, entry, context);
                (*static_cast<std::vector<bool>*>(list))[index] = entry;
            },
            context, "a list");
    }
    // Bools hold no references, so the whole vector can be assigned and the context is not needed.
    static void Copy(const std::vector<bool>& from, std::vector<bool>& to, const CopyContext&) {
        to = from;
    }
    // Writes the same form as the general vector codec would, a count and then one byte for each
    // entry, and its signature matches that too.
    static void Write(const std::vector<bool>& value, BinaryWriter& out) {
        out.U32(static_cast<std::uint32_t>(value.size()));
        for (bool entry : value)
            out.U8(entry ? 1 : 0);
    }
    static void Read(BinaryReader& in, std::vector<bool>& value) {
        value.assign(in.Count(), false);
        for (size_t i = 0; i < value.size(); ++i)
            value[i] = in.Bool();
    }
};

// Members defined here, not out of line: not every compiler matches an out-of-line member to a
// constrained partial specialisation.
template <DescribedRecord S>
struct FieldCodec<S> {
    // A record's codec only forwards to its descriptor's functions. Being a codec like the others,
    // it lets records stand in vectors or inside other records, with the context passed down so
    // that references in them are resolved and remapped as well.
    static std::string Signature() { return RecordSignature<S>(); }
    static void Load(const ContentNode& node, S& value, LoadContext& context) {
        LoadRecord(node, value, context);
    }
    static void Copy(const S& from, S& to, const CopyContext& context) {
        CopyRecord(from, to, context);
    }
    static void Write(const S& value, BinaryWriter& out) { WriteRecord(value, out); }
    static void Read(BinaryReader& in, S& value) { ReadRecord(in, value); }
};

} // namespace platform
