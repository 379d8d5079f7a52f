// A collider's shape placed in the world: an oriented box or a circle, with the overlap and
// ray tests that contacts and queries need.
#pragma once

#include "platform/math/Vec2.h"

#include <optional>

namespace platform {

struct WorldShape {
    enum class Kind { Box, Circle };
    struct Bounds {
        Vec2 min;
        Vec2 max;
    };

    // The axis is the box's own x direction, of unit length.
    static WorldShape Box(Vec2 center, Vec2 axis, Vec2 halfSize);
    static WorldShape Circle(Vec2 center, float radius);

    Bounds bounds() const;
    // Shapes that only touch along an edge do not overlap.
    bool Overlaps(const WorldShape& other) const;
    // The distance along the ray (a unit or zero direction) to where it enters the shape:
    // 0 when the origin is inside or on the edge, nothing when it misses.
    std::optional<float> RayEntry(Vec2 origin, Vec2 direction) const;

    Kind kind = Kind::Box;
    Vec2 center;
    // The box's own x direction, of unit length; its y direction is this turned a quarter.
    Vec2 axis{1, 0};
    // The box's half size; a circle keeps its radius in x.
    Vec2 half;

private:
    Vec2 ToLocal(Vec2 point) const;
};

} // namespace platform
