#include "platform/sdl/Compositor.h"

#include "platform/sdl/PixelBlend.h"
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
    if (!(r.left < r.right && r.top < r.bottom)) return std::nullopt;
    r.color = six[0].color;
    float* uv[4] = {&r.uLeft, &r.uRight, &r.vTop, &r.vBottom};
    int seen = 0;
    int corners[2] = {0, 0};
    for (size_t i = 0; i < six.size(); ++i) {
        const DrawList::Vertex& vertex = six[i];
        bool atLeft = vertex.position.x == r.left;
        bool atTop = vertex.position.y == r.top;
        if ((!atLeft && vertex.position.x != r.right) ||
            (!atTop && vertex.position.y != r.bottom) || vertex.color != r.color)
            return std::nullopt;
        int su = atLeft ? 0 : 1;
        int sv = atTop ? 2 : 3;
        for (auto [slot, value] : {std::pair{su, vertex.uv.x}, std::pair{sv, vertex.uv.y}}) {
            if (seen & 1 << slot) {
                if (*uv[slot] != value) return std::nullopt;
            } else {
                *uv[slot] = value;
                seen |= 1 << slot;
            }
        }
        corners[i / 3] |= 1 << (atLeft + 2 * atTop);
    }
    auto three = [](int mask) { return mask == 7 || mask == 11 || mask == 13 || mask == 14; };
    // Corners 0 and 3, or 1 and 2, are opposite.
    int left = (15 ^ corners[0]) | (15 ^ corners[1]);
    if (!three(corners[0]) || !three(corners[1]) || (left != 9 && left != 6)) return std::nullopt;
    // Where the triangle filler would put the edges.
    r.left = TriangleFiller::Snapped(static_cast<float>(r.left));
    r.right = TriangleFiller::Snapped(static_cast<float>(r.right));
    r.top = TriangleFiller::Snapped(static_cast<float>(r.top));
    r.bottom = TriangleFiller::Snapped(static_cast<float>(r.bottom));
    return r;
}

Uint32* RowOf(SDL_Surface& target, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(target.pixels) + y * target.pitch);
}

void Blend(Uint32* to, const Uint32* from, int count) {
    for (int i = 0; i < count; ++i)
        to[i] = PixelBlend::Over(from[i], to[i]);
}

void BlendScaled(Uint32* to, const Uint32* from, int count, Uint32 k) {
    for (int i = 0; i < count; ++i)
        to[i] = PixelBlend::Over(PixelBlend::Scale(from[i], k), to[i]);
}

void BlendTinted(Uint32* to, const Uint32* from, int count, Uint32 tint) {
    for (int i = 0; i < count; ++i)
        to[i] = PixelBlend::Over(PixelBlend::Modulate(from[i], tint), to[i]);
}

// Texel rows copied onto pixel rows: only where the texture has anything, copied where the
// row is opaque and untinted.
void DrawOneToOne(SDL_Surface& target, const Texture& texture, Uint32 tint, int left, int top,
                  int right, int bottom, int column, int row) {
    bool untinted = tint == 0xffffffff;
    Uint32 alpha = tint >> 24;
    bool evenly = tint == (alpha * 0x01010101u);
    for (int y = top; y < bottom; ++y, ++row) {
        const Texture::Row& span = texture.rows[row];
        int begin = std::max(left, span.begin - column + left);
        int end = std::min(right, span.end - column + left);
        if (begin >= end) continue;
        Uint32* to = RowOf(target, y) + begin;
        const Uint32* from = texture.pixels.data() + static_cast<size_t>(row) * texture.width +
                             column + begin - left;
        int count = end - begin;
        if (untinted && span.opaque)
            std::memcpy(to, from, count * sizeof(Uint32));
        else if (untinted)
            Blend(to, from, count);
        else if (evenly)
            BlendScaled(to, from, count, alpha);
        else
            BlendTinted(to, from, count, tint);
    }
}

void DrawRectangle(SDL_Surface& target, const Texture* texture, const Upright& r,
                   const PixelRect& clip) {
    int left = TriangleFiller::FirstAtOrPast(r.left, clip.x, clip.x + clip.width);
    int right = TriangleFiller::FirstAtOrPast(r.right, clip.x, clip.x + clip.width);
    int top = TriangleFiller::FirstAtOrPast(r.top, clip.y, clip.y + clip.height);
    int bottom = TriangleFiller::FirstAtOrPast(r.bottom, clip.y, clip.y + clip.height);
    if (left >= right || top >= bottom) return;
    Uint32 tint = PixelBlend::Pack(r.color.r, r.color.g, r.color.b, r.color.a);
    if (tint >> 24 == 0) return;
    if (!texture) {
        for (int y = top; y < bottom; ++y) {
            Uint32* to = RowOf(target, y);
            if (tint >> 24 == 255)
                std::fill(to + left, to + right, tint);
            else
                for (int x = left; x < right; ++x)
                    to[x] = PixelBlend::Over(tint, to[x]);
        }
        return;
    }
    // Texels per pixel across and down, and the texel under the first pixel's centre.
    double across = (r.uRight - r.uLeft) * texture->width / (r.right - r.left);
    double down = (r.vBottom - r.vTop) * texture->height / (r.bottom - r.top);
    double u = r.uLeft * texture->width + (left + 0.5 + TriangleFiller::nudge - r.left) * across;
    double v = r.vTop * texture->height + (top + 0.5 + TriangleFiller::nudge - r.top) * down;
    // One to one while the texels drift less than half a pixel over the whole rectangle.
    if (std::abs(across - 1) * (r.right - r.left) < 0.5 &&
        std::abs(down - 1) * (r.bottom - r.top) < 0.5) {
        int column = static_cast<int>(std::floor(u));
        int row = static_cast<int>(std::floor(v));
        if (column >= 0 && row >= 0 && column + right - left <= texture->width &&
            row + bottom - top <= texture->height)
            return DrawOneToOne(target, *texture, tint, left, top, right, bottom, column, row);
    }
    for (int y = top; y < bottom; ++y, v += down) {
        Uint32* to = RowOf(target, y);
        auto tu = static_cast<float>(u);
        for (int x = left; x < right; ++x, tu += static_cast<float>(across)) {
            Uint32 source = PixelBlend::Modulate(
                TexelSampler::Sample(*texture, tu, static_cast<float>(v)), tint);
            if (source >> 24) to[x] = PixelBlend::Over(source, to[x]);
        }
    }
}

} // namespace

void Compositor::Draw(SDL_Surface& target, const Texture* texture,
                      std::span<const DrawList::Vertex> triangles, const PixelRect& clip) {
    PixelRect area = clip.Intersection({0, 0, target.w, target.h});
    if (area.empty()) return;
    for (size_t i = 0; i + 3 <= triangles.size();) {
        if (i + 6 <= triangles.size())
            if (std::optional<Upright> upright = UprightOf(triangles.subspan(i, 6))) {
                DrawRectangle(target, texture, *upright, area);
                i += 6;
                continue;
            }
        TriangleFiller::Fill(target, texture, triangles.subspan(i).first<3>(), area);
        i += 3;
    }
}

} // namespace platform
