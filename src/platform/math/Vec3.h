// A 3D vector: transforms keep z so content can order and scale in depth.
#pragma once

#include "platform/math/Vec2.h"

#include <cmath>

namespace platform {

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
    // Deliberately usable as an implicit conversion, with z left at 0: Input::mousePosition
    // returns a Vec2 this way. Going back drops z and needs an explicit xy().
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y) {}

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    // The factor is not clamped, so values outside 0..1 go past the ends: from 0 to 10, 1.5 gives
    // 15.
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

} // namespace platform
