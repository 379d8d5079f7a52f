#include "platform/sdl/TriangleSplitter.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Half the filler's range, for the rounding of its fixed-point corners.
constexpr double areaTimesTexels = double(1u << 31) / 8 / 2;

float Area(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    return std::abs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                    (c.position.x - a.position.x) * (b.position.y - a.position.y)) /
           2;
}

Uint8 Mean(Uint8 a, Uint8 b) {
    return static_cast<Uint8>((a + b) / 2);
}

// The same from either end, so that pieces of neighbouring triangles share their corners.
SDL_Vertex Middle(const SDL_Vertex& a, const SDL_Vertex& b) {
    return {{(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
            {Mean(a.color.r, b.color.r), Mean(a.color.g, b.color.g), Mean(a.color.b, b.color.b),
             Mean(a.color.a, b.color.a)},
            {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
}

void Cut(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int times,
         std::vector<SDL_Vertex>& out) {
    if (times == 0) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    SDL_Vertex ab = Middle(a, b);
    SDL_Vertex bc = Middle(b, c);
    SDL_Vertex ca = Middle(c, a);
    Cut(a, ab, ca, times - 1, out);
    Cut(ab, b, bc, times - 1, out);
    Cut(ca, bc, c, times - 1, out);
    Cut(ab, bc, ca, times - 1, out);
}

// Six corners on two columns and two rows: a rectangle the renderer copies.
bool UprightRectangle(std::span<const SDL_Vertex> six) {
    float xs[2] = {six[0].position.x, six[0].position.x};
    float ys[2] = {six[0].position.y, six[0].position.y};
    for (const SDL_Vertex& vertex : six) {
        if (vertex.position.x != xs[0]) {
            if (xs[1] != xs[0] && vertex.position.x != xs[1]) return false;
            xs[1] = vertex.position.x;
        }
        if (vertex.position.y != ys[0]) {
            if (ys[1] != ys[0] && vertex.position.y != ys[1]) return false;
            ys[1] = vertex.position.y;
        }
    }
    return xs[0] != xs[1] && ys[0] != ys[1];
}

} // namespace

bool TriangleSplitter::Fits(float area, int textureWidth, int textureHeight) {
    return double(area) * std::max({textureWidth, textureHeight, 1}) < areaTimesTexels;
}

void TriangleSplitter::Split(std::span<const SDL_Vertex> in, int textureWidth, int textureHeight,
                             std::vector<SDL_Vertex>& out) {
    for (size_t i = 0; i + 3 <= in.size();) {
        if (i + 6 <= in.size() && UprightRectangle(in.subspan(i, 6))) {
            out.insert(out.end(), in.begin() + i, in.begin() + i + 6);
            i += 6;
            continue;
        }
        // Each cut quarters the area.
        int times = 0;
        for (float area = Area(in[i], in[i + 1], in[i + 2]);
             !Fits(area, textureWidth, textureHeight); area /= 4)
            ++times;
        Cut(in[i], in[i + 1], in[i + 2], times, out);
        i += 3;
    }
}

} // namespace platform
