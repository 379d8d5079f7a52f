/*
 * Holds the parts of the field codecs that read content nodes, so that the header's templates
 * reach YAML values only through plain functions. Each loader checks the node's kind first and
 * reports a mismatch by throwing a ContentError with the node's line. Lists of every element type
 * share one loader, which works through function pointers. Assets pass through the binary form as
 * resource paths.
 */
#include "platform/content/FieldCodec.h"

#include "platform/Engine.h"
#include "platform/content/ReadScalar.h"

#include <array>

namespace platform {

void ThrowBadValue(const ContentNode& node, std::string_view expected) {
    std::string found = node.IsScalar()     ? "'" + node.Scalar() + "'"
                        : node.IsSequence() ? std::string("a list")
                        : node.IsMap()      ? std::string("a map")
                                            : std::string("nothing");
    throw ContentError(node.line(), "expected " + std::string(expected) + ", found " + found);
}

template <class V>
requires std::is_arithmetic_v<V>
void LoadNumber(const ContentNode& node, V& value) {
    if constexpr (std::is_same_v<V, bool>)
        value = ReadScalar<bool>(node, "true or false");
    else if constexpr (std::is_integral_v<V>)
        value = ReadScalar<V>(node, "a whole number in range");
    else
        value = ReadScalar<V>(node, "a finite number");
}

// The template's body is visible in this file only, so these lines make the versions that other
// files link to. Another arithmetic type needs a line here, or its use fails to link.
template void LoadNumber(const ContentNode&, bool&);
template void LoadNumber(const ContentNode&, signed char&);
template void LoadNumber(const ContentNode&, unsigned char&);
template void LoadNumber(const ContentNode&, short&);
template void LoadNumber(const ContentNode&, unsigned short&);
template void LoadNumber(const ContentNode&, int&);
template void LoadNumber(const ContentNode&, unsigned&);
template void LoadNumber(const ContentNode&, long&);
template void LoadNumber(const ContentNode&, unsigned long&);
template void LoadNumber(const ContentNode&, long long&);
template void LoadNumber(const ContentNode&, unsigned long long&);
template void LoadNumber(const ContentNode&, float&);
template void LoadNumber(const ContentNode&, double&);

std::optional<std::string> ScalarText(const ContentNode& node) {
    if (!node.IsScalar()) return std::nullopt;
    return node.Scalar();
}

// Null and an empty text both mean no path. A list, a map or a missing value is a fault.
std::optional<ContentPath> ReadPath(const ContentNode& node, std::string_view expected) {
    if (node.IsNull() || (node.IsScalar() && node.Scalar().empty())) return std::nullopt;
    if (!node.IsScalar()) ThrowBadValue(node, expected);
    return ContentPath{node.Scalar(), node.line()};
}

void LoadList(const ContentNode& node, void* list, ListResize resize, ListElementLoad load,
              LoadContext& context, std::string_view expected) {
    if (node.IsNull()) {
        resize(list, 0);
        return;
    }
    if (!node.IsSequence()) ThrowBadValue(node, expected);
    // The list gets its full size before the first element loads. References inside elements keep
    // the address of their field until they are resolved, so the elements must not move after
    // this.
    resize(list, node.size());
    size_t index = 0;
    for (ContentNode element : node)
        load(list, index++, element, context);
}

void WriteAsset(BinaryWriter& out, const Asset* asset) {
    out.Text(asset ? asset->resourcePath() : std::string());
}

// An empty path stands for a null asset, as WriteAsset wrote it, and is not looked up.
Asset* ReadAsset(BinaryReader& in) {
    std::string path = in.Text();
    return path.empty() ? nullptr : in.engine().resources.LoadAsset(path);
}

void FieldCodec<std::string>::Load(const ContentNode& node, std::string& value, LoadContext&) {
    if (node.IsNull()) {
        value.clear();
        return;
    }
    if (!node.IsScalar()) ThrowBadValue(node, "a text");
    value = node.Scalar();
}

// Up to four numbers, as vectors and colours hold.
struct Numbers {
    std::array<float, 4> values{};
    size_t count = 0;
    size_t size() const { return count; }
    float operator[](size_t index) const { return values[index]; }
};

static Numbers ReadNumbers(const ContentNode& node, size_t least, size_t most,
                           std::string_view expected) {
    // The size is checked before any number is stored, as the array has room for four; callers
    // must not pass a larger `most`.
    if (!node.IsSequence() || node.size() < least || node.size() > most)
        ThrowBadValue(node, expected);
    Numbers numbers;
    for (ContentNode item : node)
        numbers.values[numbers.count++] = ReadScalar<float>(item, "a finite number");
    return numbers;
}

void FieldCodec<Vec2>::Load(const ContentNode& node, Vec2& value, LoadContext&) {
    auto n = ReadNumbers(node, 2, 2, "[x, y]");
    value = {n[0], n[1]};
}

// Read as integers rather than through ReadNumbers, since a float cannot hold every int: 16777217
// would become 16777216.
void FieldCodec<Vec2Int>::Load(const ContentNode& node, Vec2Int& value, LoadContext&) {
    if (!node.IsSequence() || node.size() != 2) ThrowBadValue(node, "[x, y] of whole numbers");
    int numbers[2];
    int* next = numbers;
    for (ContentNode item : node)
        *next++ = ReadScalar<int>(item, "a whole number");
    value = {numbers[0], numbers[1]};
}

void FieldCodec<Vec3>::Load(const ContentNode& node, Vec3& value, LoadContext&) {
    auto n = ReadNumbers(node, 2, 3, "[x, y] or [x, y, z]");
    // Two numbers are enough for a position in the plane; z is then 0.
    value = {n[0], n[1], n.size() > 2 ? n[2] : 0.0f};
}

void FieldCodec<Color>::Load(const ContentNode& node, Color& value, LoadContext&) {
    if (node.IsScalar() && node.Scalar().starts_with('#')) {
        const std::string& hex = node.Scalar();
        if (hex.size() != 7 && hex.size() != 9) ThrowBadValue(node, "#RRGGBB or #RRGGBBAA");
        float channels[4] = {1, 1, 1, 1};
        // Takes two digits a turn after the '#': three turns for a length of 7, four for 9. With
        // three, alpha keeps its preset 1. "#FF8000" gives 255, 128 and 0, so the channels are 1,
        // about 0.502, and 0.
        for (size_t i = 0; i * 2 + 1 < hex.size(); ++i) {
            unsigned byte = 0;
            for (char c : hex.substr(1 + i * 2, 2)) {
                int digit = c >= '0' && c <= '9'   ? c - '0'
                            : c >= 'a' && c <= 'f' ? c - 'a' + 10
                            : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                   : -1;
                if (digit < 0) ThrowBadValue(node, "#RRGGBB or #RRGGBBAA");
                byte = byte * 16 + static_cast<unsigned>(digit);
            }
            channels[i] = static_cast<float>(byte) / 255.0f;
        }
        value = {channels[0], channels[1], channels[2], channels[3]};
        return;
    }
    // Numbers in a list are taken as they stand, without dividing by 255 or clamping, so full red
    // is [1, 0, 0].
    auto n = ReadNumbers(node, 3, 4, "[r, g, b] or [r, g, b, a] or #RRGGBBAA");
    value = {n[0], n[1], n[2], n.size() > 3 ? n[3] : 1.0f};
}

} // namespace platform
