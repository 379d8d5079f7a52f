// Reads a texture at a point in texel units (0..width across), clamped at its edges.
#pragma once

#include "platform/sdl/PixelBlend.h"
#include "platform/sdl/Texture.h"

namespace platform {

struct TexelSampler {
    // Into 0..limit - 1; a value that is not a number goes to 0.
    static int Index(float at, int limit) {
        return at > 0 ? (at < limit - 1 ? static_cast<int>(at) : limit - 1) : 0;
    }
    static Uint32 Nearest(const Texture& texture, float u, float v) {
        return texture.pixels[static_cast<size_t>(Index(v, texture.height)) * texture.width +
                              Index(u, texture.width)];
    }
    // Between the four texels around the point.
    static Uint32 Bilinear(const Texture& texture, float u, float v) {
        u -= 0.5f;
        v -= 0.5f;
        float left = std::floor(u);
        float top = std::floor(v);
        int x0 = Index(left, texture.width);
        int x1 = Index(left + 1, texture.width);
        const Uint32* upper =
            texture.pixels.data() + static_cast<size_t>(Index(top, texture.height)) * texture.width;
        const Uint32* lower = texture.pixels.data() +
                              static_cast<size_t>(Index(top + 1, texture.height)) * texture.width;
        auto across = static_cast<Uint32>(std::clamp(u - left, 0.0f, 1.0f) * 256);
        auto down = static_cast<Uint32>(std::clamp(v - top, 0.0f, 1.0f) * 256);
        return PixelBlend::Mix(PixelBlend::Mix(upper[x0], upper[x1], across),
                               PixelBlend::Mix(lower[x0], lower[x1], across), down);
    }
    static Uint32 Sample(const Texture& texture, float u, float v) {
        return texture.smooth ? Bilinear(texture, u, v) : Nearest(texture, u, v);
    }
};

} // namespace platform
