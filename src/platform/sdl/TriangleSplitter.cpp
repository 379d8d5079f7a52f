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

// The corners' texture coordinates run along the other axis of the output (a picture turned by a
// quarter) and mirror it. SDL copies such a rectangle as if it were not turned.
bool TurnedAndMirrored(std::span<const SDL_Vertex> three) {
    float x1 = three[1].position.x - three[0].position.x;
    float y1 = three[1].position.y - three[0].position.y;
    float x2 = three[2].position.x - three[0].position.x;
    float y2 = three[2].position.y - three[0].position.y;
    float u1 = three[1].tex_coord.x - three[0].tex_coord.x;
    float v1 = three[1].tex_coord.y - three[0].tex_coord.y;
    float u2 = three[2].tex_coord.x - three[0].tex_coord.x;
    float v2 = three[2].tex_coord.y - three[0].tex_coord.y;
    float texture = u1 * v2 - u2 * v1;
    if (texture == 0) return false;
    // How x and y change with u and v.
    float xu = (x1 * v2 - x2 * v1) / texture;
    float xv = (x2 * u1 - x1 * u2) / texture;
    float yu = (y1 * v2 - y2 * v1) / texture;
    float yv = (y2 * u1 - y1 * u2) / texture;
    return std::abs(xu) < std::abs(yu) && xu * yv - xv * yu < 0;
}

// Two halves from the middle of the longest edge: no two of them, nor of their pieces, make an
// upright rectangle.
void Halve(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
           std::vector<SDL_Vertex>& out) {
    auto length = [](const SDL_Vertex& p, const SDL_Vertex& q) {
        return std::hypot(q.position.x - p.position.x, q.position.y - p.position.y);
    };
    float ab = length(a, b);
    float bc = length(b, c);
    float ca = length(c, a);
    if (ab >= bc && ab >= ca) {
        SDL_Vertex m = Middle(a, b);
        out.insert(out.end(), {c, a, m, c, m, b});
    } else if (bc >= ca) {
        SDL_Vertex m = Middle(b, c);
        out.insert(out.end(), {a, b, m, a, m, c});
    } else {
        SDL_Vertex m = Middle(c, a);
        out.insert(out.end(), {b, c, m, b, m, a});
    }
}

// Cut into four as often as the filler needs.
void CutToFit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int textureWidth,
              int textureHeight, std::vector<SDL_Vertex>& out) {
    // Each cut quarters the area.
    int times = 0;
    for (float area = Area(a, b, c); !TriangleSplitter::Fits(area, textureWidth, textureHeight);
         area /= 4)
        ++times;
    Cut(a, b, c, times, out);
}

} // namespace

bool TriangleSplitter::Fits(float area, int textureWidth, int textureHeight) {
    return double(area) * std::max({textureWidth, textureHeight, 1}) < areaTimesTexels;
}

void TriangleSplitter::Split(std::span<const SDL_Vertex> in, int textureWidth, int textureHeight,
                             std::vector<SDL_Vertex>& out) {
    std::vector<SDL_Vertex> halves;
    for (size_t i = 0; i + 3 <= in.size();) {
        if (i + 6 <= in.size() && UprightRectangle(in.subspan(i, 6))) {
            if (!TurnedAndMirrored(in.subspan(i, 3))) {
                out.insert(out.end(), in.begin() + i, in.begin() + i + 6);
            } else {
                // The filler draws it right, given triangles that do not pair into a rectangle.
                halves.clear();
                Halve(in[i], in[i + 1], in[i + 2], halves);
                Halve(in[i + 3], in[i + 4], in[i + 5], halves);
                for (size_t h = 0; h < halves.size(); h += 3)
                    CutToFit(halves[h], halves[h + 1], halves[h + 2], textureWidth, textureHeight,
                             out);
            }
            i += 6;
            continue;
        }
        CutToFit(in[i], in[i + 1], in[i + 2], textureWidth, textureHeight, out);
        i += 3;
    }
}

} // namespace platform
