/*
 * Clips triangles in texture space against the content's box widened by one texel. Trim describes
 * the box as four sides, copies a triangle that lies within all of them, and otherwise passes it
 * through Cut once a side, two polygons taking turns as input and output. The convex polygon that
 * remains is appended as a fan of triangles.
 */
#include "platform/sdl/MarginTrimmer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace platform {

namespace {

// A side of the kept box: the points with `sign * coordinate <= limit`, on u (axis 0) or v.
struct Side {
    int axis = 0;
    float sign = 1;
    float limit = 0;

    // Negative inside, zero on the line, positive outside. An infinite limit makes this minus
    // infinity, so such a side never cuts.
    float Beyond(const SDL_Vertex& vertex) const {
        return sign * (axis == 0 ? vertex.tex_coord.x : vertex.tex_coord.y) - limit;
    }
};

// The difference is taken as an int, so it may be negative: 200 to 100 at 0.25 gives 175.
Uint8 Mix(Uint8 a, Uint8 b, float t) {
    return static_cast<Uint8>(std::lround(a + (b - a) * t));
}

// Position, colour and texture coordinate move by the same share, so the new corner shows what the
// triangle had at that point.
SDL_Vertex Between(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    auto mix = [t](float p, float q) { return p + (q - p) * t; };
    return {{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
            {Mix(a.color.r, b.color.r, t), Mix(a.color.g, b.color.g, t),
             Mix(a.color.b, b.color.b, t), Mix(a.color.a, b.color.a, t)},
            {mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)}};
}

// Each side cut adds at most one corner: a triangle cut by four sides has at most seven, held
// in place so that trimming a frame allocates nothing.
struct Polygon {
    std::array<SDL_Vertex, 7> corners;
    size_t size = 0;
};

// Walks the edges in order, keeping the corners' winding. The two polygons must differ, since the
// output is emptied first.
void Cut(const Polygon& in, const Side& side, Polygon& out) {
    out.size = 0;
    for (size_t i = 0; i < in.size; ++i) {
        const SDL_Vertex& from = in.corners[i];
        const SDL_Vertex& to = in.corners[(i + 1) % in.size];
        float a = side.Beyond(from);
        float b = side.Beyond(to);
        // A corner on the line is kept here, and the strict tests below add no second copy of it.
        // An edge from -1 to 3 is cut at -1 / -4 = 0.25 of its length.
        if (a <= 0) out.corners[out.size++] = from;
        if ((a < 0 && b > 0) || (a > 0 && b < 0))
            out.corners[out.size++] = Between(from, to, a / (a - b));
    }
}

} // namespace

void MarginTrimmer::Trim(std::span<const SDL_Vertex> triangles, const PixelRect& content,
                         int textureWidth, int textureHeight, std::vector<SDL_Vertex>& out) {
    if (content.empty()) return;
    constexpr float open = std::numeric_limits<float>::infinity();
    // For content that begins at texel 10 of 64 the limit is 9 / 64.
    auto low = [](int first, int size) { return first <= 0 ? -open : float(first - 1) / size; };
    auto high = [](int end, int size) { return end >= size ? open : float(end + 1) / size; };
    // Lower limits are negated with their sign: u >= low is the same as -u <= -low.
    const std::array<Side, 4> sides{
        Side{0, -1, -low(content.x, textureWidth)},
        Side{0, 1, high(content.x + content.width, textureWidth)},
        Side{1, -1, -low(content.y, textureHeight)},
        Side{1, 1, high(content.y + content.height, textureHeight)},
    };
    std::array<Polygon, 2> polygons;
    for (size_t i = 0; i + 3 <= triangles.size(); i += 3) {
        std::span<const SDL_Vertex> corners = triangles.subspan(i, 3);
        bool inside = true;
        for (const Side& side : sides)
            for (const SDL_Vertex& corner : corners)
                inside = inside && side.Beyond(corner) <= 0;
        if (inside) {
            out.insert(out.end(), corners.begin(), corners.end());
            continue;
        }
        Polygon* polygon = &polygons[0];
        Polygon* cut = &polygons[1];
        polygon->size = 3;
        std::copy(corners.begin(), corners.end(), polygon->corners.begin());
        for (const Side& side : sides) {
            Cut(*polygon, side, *cut);
            std::swap(polygon, cut);
        }
        const auto& kept = polygon->corners;
        // Five corners give triangles 0 1 2, 0 2 3 and 0 3 4; a polygon cut away entirely gives
        // none.
        for (size_t k = 1; k + 1 < polygon->size; ++k)
            out.insert(out.end(), {kept[0], kept[k], kept[k + 1]});
    }
}

} // namespace platform
