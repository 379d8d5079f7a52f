// A 2D vector of whole numbers, for grid cells and sizes counted in cells.
#pragma once

namespace platform {

struct Vec2Int {
    int x = 0;
    int y = 0;

    constexpr Vec2Int operator+(Vec2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2Int operator-(Vec2Int o) const { return {x - o.x, y - o.y}; }
    constexpr bool operator==(const Vec2Int&) const = default;
};

} // namespace platform
