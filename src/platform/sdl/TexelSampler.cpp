#include "platform/sdl/TexelSampler.h"

#include "platform/sdl/PixelBlend.h"
#include "platform/sdl/RowBlend.h"

#include <algorithm>

#include <cmath>

namespace platform {

TexelSampler::Fixed TexelSampler::ToFixed(double texels) {
    // Far beyond any texture, and never past what the steps along a row can add to; a value
    // that is not a number goes to the low end.
    double bounded = texels > -1e9 ? (texels < 1e9 ? texels : 1e9) : -1e9;
    return std::llround(bounded * 65536);
}

int TexelSampler::Index(Fixed at, int limit) {
    Fixed index = at >> 16;
    return static_cast<int>(index < 0 ? 0 : (index < limit ? index : limit - 1));
}

void TexelSampler::Nearest(const Texture& texture, double u, double v, double across, double down,
                           int count, Uint32* out) {
    Fixed tu = ToFixed(u);
    Fixed tv = ToFixed(v);
    Fixed du = ToFixed(across);
    Fixed dv = ToFixed(down);
    const Uint32* pixels = texture.pixels.data();
    auto inside = [](Fixed at, int limit) { return at >= 0 && at >> 16 < limit; };
    Fixed lastU = tu + du * (count - 1);
    Fixed lastV = tv + dv * (count - 1);
    // Steps are affine: with both ends inside the texture, every texel between is too.
    if (inside(tu, texture.width) && inside(lastU, texture.width) && inside(tv, texture.height) &&
        inside(lastV, texture.height)) {
        for (int i = 0; i < count; ++i, tu += du, tv += dv)
            out[i] = pixels[static_cast<size_t>(tv >> 16) * texture.width + (tu >> 16)];
        return;
    }
    for (int i = 0; i < count; ++i, tu += du, tv += dv)
        out[i] = pixels[static_cast<size_t>(Index(tv, texture.height)) * texture.width +
                        Index(tu, texture.width)];
}

void TexelSampler::Bilinear(const Texture& texture, double u, double v, double across, int count,
                            Uint32* out) {
    Fixed tv = ToFixed(v - 0.5);
    auto row = [&](Fixed at) {
        return texture.pixels.data() +
               static_cast<size_t>(Index(at, texture.height)) * texture.width;
    };
    const Uint32* upper = row(tv);
    const Uint32* lower = row(tv + 65536);
    auto down = static_cast<Uint32>(tv >> 8 & 0xff);
    Fixed tu = ToFixed(u - 0.5);
    Fixed du = ToFixed(across);
    // Texel for pixel across: only the two rows to mix.
    int start = static_cast<int>(tu >> 16);
    if (du == 65536 && (tu & 0xff00) == 0 && start >= 0 && start + count <= texture.width) {
        RowBlend::Mix(out, upper + start, lower + start, count, down);
        return;
    }
    // The two rows mixed first, over the texels the pixels reach, then across.
    int first = std::min(Index(tu, texture.width), Index(tu + du * (count - 1), texture.width));
    int last = std::max(Index(tu, texture.width), Index(tu + du * (count - 1), texture.width));
    last = std::min(last + 1, texture.width - 1);
    constexpr int room = 1024;
    Uint32 mixed[room];
    // The texel the rows read begin with: `first` for the mixed row.
    int offset = 0;
    if (last - first + 1 <= room) {
        RowBlend::Mix(mixed, upper + first, lower + first, last - first + 1, down);
        upper = lower = mixed;
        offset = first;
    }
    for (int i = 0; i < count; ++i, tu += du) {
        int left = Index(tu, texture.width) - offset;
        int right = Index(tu + 65536, texture.width) - offset;
        auto weight = static_cast<Uint32>(tu >> 8 & 0xff);
        out[i] = upper == lower
                     ? PixelBlend::Mix(upper[left], upper[right], weight)
                     : PixelBlend::Mix(PixelBlend::Mix(upper[left], upper[right], weight),
                                       PixelBlend::Mix(lower[left], lower[right], weight), down);
    }
}

} // namespace platform
