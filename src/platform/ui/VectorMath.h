// Per-component helpers for UI geometry, where x and y are handled alike by axis number.
#pragma once

#include "platform/Vec2.h"

namespace platform {

inline Vec2 Scaled(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

// Axis 0 is x, axis 1 is y.
inline float& Along(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
inline float Along(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

} // namespace platform
