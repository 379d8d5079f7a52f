// Where something sits in a box: rows from the top, columns from the left.
#pragma once

#include "platform/content/EnumTraits.h"

#include <utility>

namespace platform {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// How far along the free space the box sits: 0 at the left or top, 1 at the right or bottom.
inline float AlignmentAlong(TextAnchor anchor, int axis) {
    int index = static_cast<int>(anchor);
    return (axis == 0 ? index % 3 : index / 3) * 0.5f;
}

template <>
struct EnumTraits<TextAnchor> {
    static constexpr bool named = true;
    static constexpr std::pair<const char*, TextAnchor> names[] = {
        {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
        {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
        {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
        {"LowerRight", TextAnchor::LowerRight}};
};

} // namespace platform
