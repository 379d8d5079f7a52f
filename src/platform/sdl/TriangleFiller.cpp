/*
 * Fills one triangle into a 32-bit surface, row by row, from a texture, corner colours or both.
 * Fill snaps and sorts the corners, sets up edges that give each row's span, and planes that give
 * texel coordinates and colours at any point. Each span is then read and blended in short pieces.
 * A pixel belongs to the triangle by its centre, with half-open ranges, so triangles sharing an
 * edge neither overlap nor leave a gap.
 */
#include "platform/sdl/TriangleFiller.h"

#include "platform/sdl/PixelBlend.h"
#include "platform/sdl/RowBlend.h"
#include "platform/sdl/SurfaceRow.h"
#include "platform/sdl/TexelSampler.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {

namespace {

// Where a non-horizontal edge crosses a row's centre line, always worked out from its upper
// end, so that the two triangles sharing it find the same point.
struct Edge {
    double x = 0;
    double y = 0;
    double slope = 0;

    Edge(Vec2 upper, Vec2 lower) : x(upper.x), y(upper.y) {
        // A horizontal edge keeps slope zero instead of dividing by zero. Fill takes no row from
        // it, as no row centre lies strictly between its ends.
        if (lower.y != upper.y) slope = (static_cast<double>(lower.x) - upper.x) / (lower.y - y);
    }
    double At(double row) const { return x + (row - y) * slope; }
};

// A value interpolated across the triangle: its value at the first corner and its steps.
struct Plane {
    double origin = 0;
    double dx = 0;
    double dy = 0;
    double At(double x, double y) const { return origin + dx * x + dy * y; }
};

// Solves for the planes through three corner values. The corner differences are worked out once
// and shared by every value interpolated over the triangle.
class Planes {
public:
    Planes(const std::array<const DrawList::Vertex*, 3>& v) {
        ax = v[1]->position.x - static_cast<double>(v[0]->position.x);
        ay = v[1]->position.y - static_cast<double>(v[0]->position.y);
        bx = v[2]->position.x - static_cast<double>(v[0]->position.x);
        by = v[2]->position.y - static_cast<double>(v[0]->position.y);
        x0 = v[0]->position.x;
        y0 = v[0]->position.y;
        // Twice the signed area, zero when the corners lie on one line. Of divides by it, so it
        // has to be checked first.
        determinant = ax * by - bx * ay;
    }
    Plane Of(double f0, double f1, double f2) const {
        // With corners (0, 0), (10, 0) and (0, 10) and values 0, 1 and 0, the determinant is 100,
        // dx is 1 * 10 / 100 = 0.1 and dy is 0.
        double dx = ((f1 - f0) * by - (f2 - f0) * ay) / determinant;
        double dy = ((f2 - f0) * ax - (f1 - f0) * bx) / determinant;
        // The origin is moved from the first corner to the surface's (0, 0), so that At takes
        // surface coordinates directly.
        return {f0 - dx * x0 - dy * y0, dx, dy};
    }
    double determinant = 0;

private:
    double ax = 0;
    double ay = 0;
    double bx = 0;
    double by = 0;
    double x0 = 0;
    double y0 = 0;
};

bool Finite(const DrawList::Vertex& vertex) {
    return std::isfinite(vertex.position.x) && std::isfinite(vertex.position.y);
}

float Channel(const Color& color, int which) {
    return std::array{color.r, color.g, color.b, color.a}[which];
}

} // namespace

double TriangleFiller::Snapped(float coordinate) {
    // Rounds to 1/256 of a pixel: 10.3 becomes 2637 / 256, about 10.3008. Corners that differ only
    // by rounding noise mostly meet again on this grid.
    return std::nearbyint(coordinate * 256.0) / 256;
}

int TriangleFiller::FirstAtOrPast(double coordinate, int low, int high) {
    // The first pixel whose centre is at or past the coordinate: 2.5 gives 2, 2.6 gives 3. The
    // limits are compared as doubles, so a huge coordinate is never cast to int.
    double pixel = std::ceil(coordinate - 0.5);
    return pixel > low ? (pixel < high ? static_cast<int>(pixel) : high) : low;
}

void TriangleFiller::Fill(SDL_Surface& target, const Texture* texture,
                          std::span<const DrawList::Vertex, 3> corners, const PixelRect& clip) {
    // A corner that is not a number would break the ordering that the sort below needs.
    if (!Finite(corners[0]) || !Finite(corners[1]) || !Finite(corners[2])) return;
    std::array<DrawList::Vertex, 3> snapped{corners[0], corners[1], corners[2]};
    for (DrawList::Vertex& corner : snapped)
        corner.position = {static_cast<float>(Snapped(corner.position.x)),
                           static_cast<float>(Snapped(corner.position.y))};
    std::array<const DrawList::Vertex*, 3> v{&snapped[0], &snapped[1], &snapped[2]};
    // By height, then from left to right, so the result does not depend on the order or winding
    // the corners came in.
    std::sort(v.begin(), v.end(), [](const DrawList::Vertex* a, const DrawList::Vertex* b) {
        return a->position.y < b->position.y ||
               (a->position.y == b->position.y && a->position.x < b->position.x);
    });
    Planes planes(v);
    if (planes.determinant == 0 || !std::isfinite(planes.determinant)) return;
    Vec2 top = v[0]->position;
    Vec2 middle = v[1]->position;
    Vec2 bottom = v[2]->position;
    // The long edge runs from top to bottom; the middle corner lies on one side of it.
    bool longOnLeft = (static_cast<double>(bottom.x) - top.x) * (middle.y - top.y) <
                      (static_cast<double>(middle.x) - top.x) * (bottom.y - top.y);
    // Each edge is given its upper end first, as Edge expects.
    Edge along(top, bottom);
    Edge upper(top, middle);
    Edge lower(middle, bottom);

    // Without a texture the size of 1 only keeps the planes defined; nothing is read through them.
    int width = texture ? texture->width : 1;
    int height = texture ? texture->height : 1;
    Plane u = planes.Of(v[0]->uv.x * width, v[1]->uv.x * width, v[2]->uv.x * width);
    Plane w = planes.Of(v[0]->uv.y * height, v[1]->uv.y * height, v[2]->uv.y * height);
    // A single colour lets whole pieces be blended at once, without working out a colour for each
    // pixel.
    bool plain = v[0]->color == v[1]->color && v[1]->color == v[2]->color;
    Uint32 tint = PixelBlend::Pack(v[0]->color.r, v[0]->color.g, v[0]->color.b, v[0]->color.a);
    std::array<Plane, 4> colour;
    for (int c = 0; c < 4; ++c)
        colour[c] =
            planes.Of(Channel(v[0]->color, c), Channel(v[1]->color, c), Channel(v[2]->color, c));

    int right = clip.x + clip.width;
    // The same rounding gives the first row and the row past the last, so a triangle ending at
    // this height and one starting there share no row.
    int rowEnd = FirstAtOrPast(bottom.y, clip.y, clip.y + clip.height);
    for (int y = FirstAtOrPast(top.y, clip.y, clip.y + clip.height); y < rowEnd; ++y) {
        double centre = y + 0.5;
        double a = along.At(centre);
        // The short side changes edge at the middle corner. Where the top is flat no centre lies
        // above that corner, so only the lower edge is used.
        double b = (centre < middle.y ? upper : lower).At(centre);
        int begin = FirstAtOrPast(longOnLeft ? a : b, clip.x, right);
        int end = FirstAtOrPast(longOnLeft ? b : a, clip.x, right);
        Uint32* row = SurfaceRow(target, y);
        // Texels and colours are read at the centre moved by nudge; which pixels are covered is
        // decided by the centre itself.
        double down = centre + nudge;
        // In pieces of a row, each read into texels first and then blended.
        constexpr int piece = 256;
        // A fixed buffer on the stack, however wide the span: 600 pixels go in pieces of 256, 256
        // and 88.
        Uint32 texels[piece];
        for (int x = begin; x < end; x += piece) {
            int count = std::min(piece, end - x);
            double first = x + 0.5 + nudge;
            // Both texel coordinates step along the row, as a rotated picture crosses texture rows
            // within one span.
            if (texture)
                TexelSampler::Nearest(*texture, u.At(first, down), w.At(first, down), u.dx, w.dx,
                                      count, texels);
            Uint32* to = row + x;
            if (plain && !texture)
                RowBlend::ColourOver(to, count, tint);
            else if (plain)
                RowBlend::TintedOver(to, texels, count, tint);
            else
                for (int i = 0; i < count; ++i) {
                    // Worked out from the plane for each pixel instead of added up, so no error
                    // builds up along the row.
                    double at = first + i;
                    Uint32 shade = PixelBlend::Pack(static_cast<float>(colour[0].At(at, down)),
                                                    static_cast<float>(colour[1].At(at, down)),
                                                    static_cast<float>(colour[2].At(at, down)),
                                                    static_cast<float>(colour[3].At(at, down)));
                    // The texel is tinted first and the result laid over what the surface already
                    // holds.
                    to[i] = PixelBlend::Over(
                        texture ? PixelBlend::Modulate(texels[i], shade) : shade, to[i]);
                }
        }
    }
}

} // namespace platform
