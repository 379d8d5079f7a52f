// Per-component helpers for 2D geometry: scaling, turning, and x and y handled alike by axis.
#pragma once

#include "platform/math/Vec2.h"

#include <cmath>
#include <numbers>

namespace platform {

inline Vec2 Scaled(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

// Turned anticlockwise about the origin.
inline Vec2 Rotated(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(radians);
    float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Axis 0 is x, axis 1 is y.
inline float& Along(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
inline float Along(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

} // namespace platform
