/*
 * Converts YAML nodes into field values, and asset references to and from their binary form. A
 * node of the wrong shape ends in ThrowBadValue, whose error carries the node's line. Null is read
 * as an empty text, an empty list or no path, while vectors and colours refuse it.
 */
#include "platform/content/FieldCodec.h"

#include "platform/Engine.h"
#include "platform/content/ReadScalar.h"

#include <yaml-cpp/yaml.h>

namespace platform {

void ThrowBadValue(const YAML::Node& node, std::string_view expected) {
    // A scalar is quoted as written and other nodes are named by shape, giving for instance
    // "expected a text, found a list". A null node falls through to "nothing".
    std::string found = node.IsScalar()     ? "'" + node.Scalar() + "'"
                        : node.IsSequence() ? std::string("a list")
                        : node.IsMap()      ? std::string("a map")
                                            : std::string("nothing");
    throw ContentError(LoadContext::Line(node),
                       "expected " + std::string(expected) + ", found " + found);
}

template <class V>
requires std::is_arithmetic_v<V>
void LoadNumber(const YAML::Node& node, V& value) {
    // bool is tested first because is_integral holds for it as well, and it would then be read as
    // a whole number.
    if constexpr (std::is_same_v<V, bool>)
        value = ReadScalar<bool>(node, "true or false");
    else if constexpr (std::is_integral_v<V>)
        value = ReadScalar<V>(node, "a whole number in range");
    else
        value = ReadScalar<V>(node, "a finite number");
}

// The template's body is visible only here, so each number type used elsewhere needs its line in
// this list, or linking fails.
template void LoadNumber(const YAML::Node&, bool&);
template void LoadNumber(const YAML::Node&, signed char&);
template void LoadNumber(const YAML::Node&, unsigned char&);
template void LoadNumber(const YAML::Node&, short&);
template void LoadNumber(const YAML::Node&, unsigned short&);
template void LoadNumber(const YAML::Node&, int&);
template void LoadNumber(const YAML::Node&, unsigned&);
template void LoadNumber(const YAML::Node&, long&);
template void LoadNumber(const YAML::Node&, unsigned long&);
template void LoadNumber(const YAML::Node&, long long&);
template void LoadNumber(const YAML::Node&, unsigned long long&);
template void LoadNumber(const YAML::Node&, float&);
template void LoadNumber(const YAML::Node&, double&);

std::optional<std::string> ScalarText(const YAML::Node& node) {
    if (!node.IsScalar()) return std::nullopt;
    return node.Scalar();
}

std::optional<ContentPath> ReadPath(const YAML::Node& node, std::string_view expected) {
    // Null and an empty text both mean that no path is set, so they are sorted out before the
    // shape is checked.
    if (node.IsNull() || (node.IsScalar() && node.Scalar().empty())) return std::nullopt;
    if (!node.IsScalar()) ThrowBadValue(node, expected);
    return ContentPath{node.Scalar(), LoadContext::Line(node)};
}

void LoadList(const YAML::Node& node, void* list, ListResize resize, ListElementLoad load,
              LoadContext& context, std::string_view expected) {
    if (node.IsNull()) {
        resize(list, 0);
        return;
    }
    if (!node.IsSequence()) ThrowBadValue(node, expected);
    // The size is set once before loading, so the callbacks fill slots by index and the list does
    // not grow under them.
    resize(list, node.size());
    for (size_t i = 0; i < node.size(); ++i)
        load(list, i, node[i], context);
}

void WriteAsset(BinaryWriter& out, const Asset* asset) {
    // Null is written as an empty text, which ReadAsset turns back into null. An asset without a
    // resource path therefore comes back as null too.
    out.Text(asset ? asset->resourcePath() : std::string());
}

Asset* ReadAsset(BinaryReader& in) {
    std::string path = in.Text();
    return path.empty() ? nullptr : Engine::Current().resources.LoadAsset(path);
}

void FieldCodec<std::string>::Load(const YAML::Node& node, std::string& value, LoadContext&) {
    if (node.IsNull()) {
        value.clear();
        return;
    }
    if (!node.IsScalar()) ThrowBadValue(node, "a text");
    value = node.Scalar();
}

static std::vector<float> ReadNumbers(const YAML::Node& node, size_t least, size_t most,
                                      std::string_view expected) {
    if (!node.IsSequence() || node.size() < least || node.size() > most)
        ThrowBadValue(node, expected);
    std::vector<float> numbers;
    for (auto item : node)
        numbers.push_back(ReadScalar<float>(item, "a finite number"));
    return numbers;
}

void FieldCodec<Vec2>::Load(const YAML::Node& node, Vec2& value, LoadContext&) {
    // The count is checked inside, with both bounds included, so the elements used below are sure
    // to exist.
    auto n = ReadNumbers(node, 2, 2, "[x, y]");
    value = {n[0], n[1]};
}

void FieldCodec<Vec2Int>::Load(const YAML::Node& node, Vec2Int& value, LoadContext&) {
    if (!node.IsSequence() || node.size() != 2) ThrowBadValue(node, "[x, y] of whole numbers");
    value = {ReadScalar<int>(node[0], "a whole number"),
             ReadScalar<int>(node[1], "a whole number")};
}

void FieldCodec<Vec3>::Load(const YAML::Node& node, Vec3& value, LoadContext&) {
    auto n = ReadNumbers(node, 2, 3, "[x, y] or [x, y, z]");
    // Two numbers are enough for a flat position; z is then 0.
    value = {n[0], n[1], n.size() > 2 ? n[2] : 0.0f};
}

void FieldCodec<Color>::Load(const YAML::Node& node, Color& value, LoadContext&) {
    // In YAML a bare # after a space begins a comment, so a hex colour has to be quoted to arrive
    // here as a text.
    if (node.IsScalar() && node.Scalar().starts_with('#')) {
        const std::string& hex = node.Scalar();
        if (hex.size() != 7 && hex.size() != 9) ThrowBadValue(node, "#RRGGBB or #RRGGBBAA");
        // Alpha starts at 1, so the six-digit form gives an opaque colour.
        float channels[4] = {1, 1, 1, 1};
        // Pair i starts at character 1 + 2i. With 7 characters i runs from 0 to 2, and 3 * 2 + 1 =
        // 7 ends the loop before alpha is touched.
        for (size_t i = 0; i * 2 + 1 < hex.size(); ++i) {
            unsigned byte = 0;
            for (char c : hex.substr(1 + i * 2, 2)) {
                int digit = c >= '0' && c <= '9'   ? c - '0'
                            : c >= 'a' && c <= 'f' ? c - 'a' + 10
                            : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                   : -1;
                if (digit < 0) ThrowBadValue(node, "#RRGGBB or #RRGGBBAA");
                // For "80" this gives 8 and then 8 * 16 + 0 = 128, which becomes about 0.502 when
                // divided by 255.
                byte = byte * 16 + static_cast<unsigned>(digit);
            }
            channels[i] = static_cast<float>(byte) / 255.0f;
        }
        value = {channels[0], channels[1], channels[2], channels[3]};
        return;
    }
    // Listed channels are taken as they stand, neither divided by 255 nor clamped, so full red is
    // [1, 0, 0].
    auto n = ReadNumbers(node, 3, 4, "[r, g, b] or [r, g, b, a] or #RRGGBBAA");
    value = {n[0], n[1], n[2], n.size() > 3 ? n[3] : 1.0f};
}

} // namespace platform
