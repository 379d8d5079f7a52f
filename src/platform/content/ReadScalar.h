// Reads one value of a content node, refusing what does not fit the type.
#pragma once

#include "platform/content/ContentNode.h"
#include "platform/content/FieldCodec.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <type_traits>

namespace platform {

// YAML's words for true and false: true/false, yes/no, on/off, y/n, in lower case, capitalised
// or in capitals.
bool ParseBool(std::string_view text, bool& value);
// A finite number, written in decimal, with an exponent or not; the one place numbers are read.
bool ParseFloating(std::string_view text, double& value);
bool ParseFloating(std::string_view text, float& value);

// YAML allows a plus sign; from_chars takes only a minus.
inline std::string_view WithoutPlus(std::string_view text) {
    return text.size() > 1 && text.front() == '+' && text[1] != '-' ? text.substr(1) : text;
}

template <class V>
bool ParseScalar(std::string_view text, V& value) {
    if constexpr (std::is_same_v<V, bool>) {
        return ParseBool(text, value);
    } else if constexpr (std::is_floating_point_v<V>) {
        return ParseFloating(text, value) && std::isfinite(value);
    } else {
        text = WithoutPlus(text);
        auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
        return fault == std::errc() && end == text.data() + text.size();
    }
}

template <class V>
V ReadScalar(const ContentNode& node, std::string_view expected) {
    V value{};
    if (!node.IsScalar() || !ParseScalar(std::string_view(node.Scalar()), value))
        ThrowBadValue(node, expected);
    return value;
}

} // namespace platform
