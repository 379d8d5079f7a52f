// Which way a pointing hint points; read by the hint's content only.
#pragma once

#include "platform/content/EnumTraits.h"

#include <string_view>
#include <utility>

enum class PointAtDirection { ToTheTop = 0, ToTheBottom = 1, ToTheLeft = 2, ToTheRight = 3 };

template <>
struct platform::EnumTraits<PointAtDirection> {
    static constexpr bool named = true;
    static constexpr std::pair<std::string_view, PointAtDirection> names[] = {
        {"ToTheTop", PointAtDirection::ToTheTop},
        {"ToTheBottom", PointAtDirection::ToTheBottom},
        {"ToTheLeft", PointAtDirection::ToTheLeft},
        {"ToTheRight", PointAtDirection::ToTheRight},
    };
};
