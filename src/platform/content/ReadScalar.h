// Reads one value of a content node, refusing what does not fit the type.
#pragma once

#include "platform/content/FieldCodec.h"

#include <yaml-cpp/yaml.h>

#include <cmath>
#include <string_view>
#include <type_traits>

namespace platform {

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

} // namespace platform
