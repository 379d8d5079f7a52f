// An axis-aligned rectangle given by its lower-left and upper-right corners.
#pragma once

#include "platform/math/Vec2.h"

#include <algorithm>
#include <limits>

namespace platform {

struct Rect {
    Vec2 min;
    Vec2 max;

    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vec2 size() const { return max - min; }
    // Edges count as inside, so a tap on the border of two widgets hits one of them.
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Rect Union(const Rect& other) const {
        return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
                {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
    }
    bool operator==(const Rect&) const = default;

    // Contains nothing, and adds nothing to a union.
    static constexpr Rect Empty() {
        constexpr float far = std::numeric_limits<float>::infinity();
        return {{far, far}, {-far, -far}};
    }
    static constexpr Rect Everything() {
        constexpr float far = std::numeric_limits<float>::infinity();
        return {{-far, -far}, {far, far}};
    }
};

} // namespace platform
