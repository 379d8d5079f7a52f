#include "platform/physics/WorldShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

Vec2 Perpendicular(Vec2 v) {
    return {-v.y, v.x};
}

// Half the width of the box's shadow on a unit axis.
float ShadowRadius(const WorldShape& box, Vec2 onAxis) {
    return box.half.x * std::abs(Dot(box.axis, onAxis)) +
           box.half.y * std::abs(Dot(Perpendicular(box.axis), onAxis));
}

// Separated along one of the four box axes, or overlapping. In 2D the turn between the boxes
// is all it takes: how much b's x runs along a's x, and along a's y.
bool BoxesOverlap(const WorldShape& a, const WorldShape& b) {
    Vec2 aY = Perpendicular(a.axis);
    Vec2 bY = Perpendicular(b.axis);
    float along = std::abs(Dot(a.axis, b.axis));
    float across = std::abs(Dot(a.axis, bY));
    Vec2 between = b.center - a.center;
    return std::abs(Dot(between, a.axis)) < a.half.x + b.half.x * along + b.half.y * across &&
           std::abs(Dot(between, aY)) < a.half.y + b.half.x * across + b.half.y * along &&
           std::abs(Dot(between, b.axis)) < b.half.x + a.half.x * along + a.half.y * across &&
           std::abs(Dot(between, bY)) < b.half.y + a.half.x * across + a.half.y * along;
}

// The square of the distance from a point in the box's own frame to the box.
float SquaredDistanceToBox(Vec2 local, Vec2 half) {
    float dx = local.x - std::clamp(local.x, -half.x, half.x);
    float dy = local.y - std::clamp(local.y, -half.y, half.y);
    return dx * dx + dy * dy;
}

// Where a ray in the box's own frame enters it: the latest entry across the two slabs, if
// that comes before the earliest exit.
std::optional<float> RayEntryBox(Vec2 origin, Vec2 direction, Vec2 half) {
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    auto slab = [&](float from, float along, float extent) {
        if (along == 0) return std::abs(from) <= extent;
        float near = (-extent - from) / along;
        float far = (extent - from) / along;
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        return enter <= leave;
    };
    if (!slab(origin.x, direction.x, half.x) || !slab(origin.y, direction.y, half.y))
        return std::nullopt;
    return enter;
}

std::optional<float> RayEntryCircle(Vec2 fromCenter, Vec2 direction, float radius) {
    float outside = Dot(fromCenter, fromCenter) - radius * radius;
    if (outside <= 0) return 0.0f;
    float along = Dot(fromCenter, direction);
    float discriminant = along * along - outside;
    if (along >= 0 || discriminant < 0) return std::nullopt;
    return -along - std::sqrt(discriminant);
}

} // namespace

WorldShape WorldShape::Box(Vec2 center, Vec2 axis, Vec2 halfSize) {
    return {Kind::Box, center, axis, {std::abs(halfSize.x), std::abs(halfSize.y)}};
}

WorldShape WorldShape::Circle(Vec2 center, float radius) {
    return {Kind::Circle, center, {1, 0}, {std::abs(radius), 0}};
}

Vec2 WorldShape::ToLocal(Vec2 point) const {
    Vec2 offset = point - center;
    return {Dot(offset, axis), Dot(offset, Perpendicular(axis))};
}

WorldShape::Bounds WorldShape::bounds() const {
    Vec2 extent = kind == Kind::Circle
                      ? Vec2{half.x, half.x}
                      : Vec2{ShadowRadius(*this, {1, 0}), ShadowRadius(*this, {0, 1})};
    return {center - extent, center + extent};
}

bool WorldShape::Overlaps(const WorldShape& other) const {
    if (kind == Kind::Box && other.kind == Kind::Box) return BoxesOverlap(*this, other);
    if (kind == Kind::Circle && other.kind == Kind::Circle) {
        Vec2 between = other.center - center;
        float reach = half.x + other.half.x;
        return Dot(between, between) < reach * reach;
    }
    const WorldShape& box = kind == Kind::Box ? *this : other;
    const WorldShape& circle = kind == Kind::Box ? other : *this;
    return SquaredDistanceToBox(box.ToLocal(circle.center), box.half) <
           circle.half.x * circle.half.x;
}

std::optional<float> WorldShape::RayEntry(Vec2 origin, Vec2 direction) const {
    if (kind == Kind::Circle) return RayEntryCircle(origin - center, direction, half.x);
    return RayEntryBox(ToLocal(origin), {Dot(direction, axis), Dot(direction, Perpendicular(axis))},
                       half);
}

} // namespace platform
