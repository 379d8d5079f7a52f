/*
 * Draws a list of triangles by looking for rectangles in it. Draw limits the clip to the surface,
 * then offers six vertices at a time to UprightOf; when they make no upright rectangle, one
 * triangle goes to TriangleFiller and the search resumes three vertices further on. DrawRectangle
 * turns a rectangle into whole pixels and chooses between a flat fill, copied rows and sampling
 * into a small buffer that RowBlend lays over the target. The rectangle's edges go through
 * TriangleFiller's own snapping, so both paths agree on the pixels. Nothing is kept between calls.
 */
#include "platform/sdl/Compositor.h"

#include "platform/sdl/PixelBlend.h"
#include "platform/sdl/RowBlend.h"
#include "platform/sdl/SurfaceRow.h"
#include "platform/sdl/TexelSampler.h"
#include "platform/sdl/TriangleFiller.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace platform {

namespace {

// An upright rectangle whose texture coordinates run along its sides: u with x, v with y.
struct Upright {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    float uLeft = 0;
    float uRight = 0;
    float vTop = 0;
    float vBottom = 0;
    Color color;
};

// The rectangle two triangles make when each holds three of its corners and they leave out
// opposite ones, the texture coordinates and colour being the same at each corner.
std::optional<Upright> UprightOf(std::span<const DrawList::Vertex> six) {
    Upright r;
    r.left = r.right = six[0].position.x;
    r.top = r.bottom = six[0].position.y;
    for (const DrawList::Vertex& vertex : six) {
        r.left = std::min<double>(r.left, vertex.position.x);
        r.right = std::max<double>(r.right, vertex.position.x);
        r.top = std::min<double>(r.top, vertex.position.y);
        r.bottom = std::max<double>(r.bottom, vertex.position.y);
    }
    // Without width or height a vertex would count as left and right, or top and bottom, at once.
    if (!(r.left < r.right && r.top < r.bottom)) return std::nullopt;
    r.color = six[0].color;
    // Slots 0 and 1 hold u at the left and right, 2 and 3 hold v at the top and bottom; a bit in
    // `seen` marks a slot already filled.
    float* uv[4] = {&r.uLeft, &r.uRight, &r.vTop, &r.vBottom};
    int seen = 0;
    int corners[2] = {0, 0};
    for (size_t i = 0; i < six.size(); ++i) {
        const DrawList::Vertex& vertex = six[i];
        bool atLeft = vertex.position.x == r.left;
        bool atTop = vertex.position.y == r.top;
        // Exact comparison works because the bounds are copies of these very positions, and a
        // float widens to double unchanged.
        if ((!atLeft && vertex.position.x != r.right) ||
            (!atTop && vertex.position.y != r.bottom) || vertex.color != r.color)
            return std::nullopt;
        int su = atLeft ? 0 : 1;
        int sv = atTop ? 2 : 3;
        for (auto [slot, value] : {std::pair{su, vertex.uv.x}, std::pair{sv, vertex.uv.y}}) {
            // Later corners on a side must repeat its value. A texture turned by a quarter fails
            // here, since its u changes between the top and bottom of the left side.
            if (seen & 1 << slot) {
                if (*uv[slot] != value) return std::nullopt;
            } else {
                *uv[slot] = value;
                seen |= 1 << slot;
            }
        }
        // A corner's number is 1 for left plus 2 for top: bottom right 0, bottom left 1, top right
        // 2, top left 3. Vertices 0 to 2 go into the first mask, 3 to 5 into the second.
        corners[i / 3] |= 1 << (atLeft + 2 * atTop);
    }
    auto three = [](int mask) { return mask == 7 || mask == 11 || mask == 13 || mask == 14; };
    // Corners 0 and 3, or 1 and 2, are opposite.
    int left = (15 ^ corners[0]) | (15 ^ corners[1]);
    // Masks 14 and 7 lack corners 0 and 3, so `left` is 1 | 8 = 9; masks 13 and 11 lack 1 and 2,
    // giving 6. Two triangles that lack the same corner leave a single bit and are refused, as
    // half the box would stay uncovered.
    if (!three(corners[0]) || !three(corners[1]) || (left != 9 && left != 6)) return std::nullopt;
    // Where the triangle filler would put the edges.
    r.left = TriangleFiller::Snapped(static_cast<float>(r.left));
    r.right = TriangleFiller::Snapped(static_cast<float>(r.right));
    r.top = TriangleFiller::Snapped(static_cast<float>(r.top));
    r.bottom = TriangleFiller::Snapped(static_cast<float>(r.bottom));
    return r;
}

// Texel rows copied onto pixel rows, downwards or upside down (a step of -1): only where the
// texture has anything, copied where the row is opaque and untinted.
void DrawOneToOne(SDL_Surface& target, const Texture& texture, Uint32 tint, int left, int top,
                  int right, int bottom, int column, int row, int step) {
    for (int y = top; y < bottom; ++y, row += step) {
        const Texture::Row& span = texture.rows[row];
        // Moves the row's span from texels to pixels, `column` being the texel under pixel `left`.
        // With left 100, column 10 and a span of 12 to 20, pixels 102 to 109 are drawn if `right`
        // allows.
        int begin = std::max(left, span.begin - column + left);
        int end = std::min(right, span.end - column + left);
        if (begin >= end) continue;
        Uint32* to = SurfaceRow(target, y) + begin;
        const Uint32* from = texture.pixels.data() + static_cast<size_t>(row) * texture.width +
                             column + begin - left;
        int count = end - begin;
        if (tint == 0xffffffff && span.opaque)
            std::memcpy(to, from, count * sizeof(Uint32));
        else
            RowBlend::TintedOver(to, from, count, tint);
    }
}

// The clip must lie inside the target, because rows are written without another bounds check.
void DrawRectangle(SDL_Surface& target, const Texture* texture, const Upright& r,
                   const PixelRect& clip) {
    // All four bounds come from the same function and the right and bottom ones are exclusive, so
    // rectangles that share an edge under one clip neither overlap nor leave a gap.
    int left = TriangleFiller::FirstAtOrPast(r.left, clip.x, clip.x + clip.width);
    int right = TriangleFiller::FirstAtOrPast(r.right, clip.x, clip.x + clip.width);
    int top = TriangleFiller::FirstAtOrPast(r.top, clip.y, clip.y + clip.height);
    int bottom = TriangleFiller::FirstAtOrPast(r.bottom, clip.y, clip.y + clip.height);
    // Sides that snapped onto each other end here too, which keeps the divisions below from a zero
    // width or height.
    if (left >= right || top >= bottom) return;
    Uint32 tint = PixelBlend::Pack(r.color.r, r.color.g, r.color.b, r.color.a);
    // The colour is premultiplied, so zero alpha means zero in every channel and nothing to add.
    if (tint >> 24 == 0) return;
    if (!texture) {
        for (int y = top; y < bottom; ++y) {
            Uint32* to = SurfaceRow(target, y);
            if (tint >> 24 == 255)
                std::fill(to + left, to + right, tint);
            else
                RowBlend::ColourOver(to + left, right - left, tint);
        }
        return;
    }
    // Texels per pixel across and down, and the texel under the first pixel's centre.
    double across = (r.uRight - r.uLeft) * texture->width / (r.right - r.left);
    // Either step is negative where the texture runs backwards: u from 1 to 0 over 64 texels and
    // 64 pixels gives -1.
    double down = (r.vBottom - r.vTop) * texture->height / (r.bottom - r.top);
    // Measured from the unclipped edge, so a clipped rectangle starts further into the texture.
    // With r.left 10, left 14 and two texels a pixel, sampling starts 4.5 * 2 = 9 texels in, plus
    // the nudge.
    double u = r.uLeft * texture->width + (left + 0.5 + TriangleFiller::nudge - r.left) * across;
    double v = r.vTop * texture->height + (top + 0.5 + TriangleFiller::nudge - r.top) * down;
    // One to one while the texels drift less than half a pixel over the whole rectangle;
    // mirrored or upside down too, which the nearest texel draws as filtering would.
    bool oneToOne = std::abs(std::abs(across) - 1) * (r.right - r.left) < 0.5 &&
                    std::abs(std::abs(down) - 1) * (r.bottom - r.top) < 0.5;
    // A row copy runs forwards only, so a mirrored texture goes on to the nearest-texel sampler,
    // while an upside-down one just walks its rows backwards. At 200 pixels wide a scale of 1.002
    // drifts 0.4 texels and may be copied; 1.003 drifts 0.6 and may not.
    if (oneToOne && across > 0) {
        int column = static_cast<int>(std::floor(u));
        int row = static_cast<int>(std::floor(v));
        int step = down > 0 ? 1 : -1;
        int lastRow = row + step * (bottom - top - 1);
        // The copy indexes the texture without clamping, so its first and last texel must both
        // exist; otherwise the samplers below take over. With a step of -1 the last row is the
        // smaller one: row 63 over 64 lines ends at 0.
        if (column >= 0 && column + right - left <= texture->width && std::min(row, lastRow) >= 0 &&
            std::max(row, lastRow) < texture->height)
            return DrawOneToOne(target, *texture, tint, left, top, right, bottom, column, row,
                                step);
    }
    // Long rows are sampled in pieces, so the buffer stays on the stack whatever the width.
    constexpr int piece = 256;
    Uint32 texels[piece];
    for (int y = top; y < bottom; ++y, v += down) {
        Uint32* to = SurfaceRow(target, y);
        for (int x = left; x < right; x += piece) {
            int count = std::min(piece, right - x);
            // Taken from the row's start for each piece, so rounding does not build up from piece
            // to piece.
            double from = u + (x - left) * across;
            if (texture->smooth && !oneToOne)
                TexelSampler::Bilinear(*texture, from, v, across, count, texels);
            else
                TexelSampler::Nearest(*texture, from, v, across, 0, count, texels);
            RowBlend::TintedOver(to + x, texels, count, tint);
        }
    }
}

} // namespace

void Compositor::Draw(SDL_Surface& target, const Texture* texture,
                      std::span<const DrawList::Vertex> triangles, const PixelRect& clip) {
    // Everything below writes to the surface without checking its size; this intersection is what
    // keeps it inside.
    PixelRect area = clip.Intersection({0, 0, target.w, target.h});
    if (area.empty()) return;
    for (size_t i = 0; i + 3 <= triangles.size();) {
        if (i + 6 <= triangles.size())
            if (std::optional<Upright> upright = UprightOf(triangles.subspan(i, 6))) {
                DrawRectangle(target, texture, *upright, area);
                i += 6;
                continue;
            }
        // Stepping by one triangle rather than two still finds a rectangle that follows a loose
        // triangle: after vertices 0 to 2, the next try is 3 to 8.
        TriangleFiller::Fill(target, texture, triangles.subspan(i).first<3>(), area);
        i += 3;
    }
}

} // namespace platform
