// An axis-aligned rectangle given by its lower-left and upper-right corners.
#pragma once

#include "platform/Vec2.h"

namespace platform {

struct Rect {
    Vec2 min;
    Vec2 max;

    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    // Edges count as inside, so a tap on the border of two widgets hits one of them.
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

} // namespace platform
