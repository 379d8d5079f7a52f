// Reads a texture along a row of pixels, in texel units (0..width across) stepped in fixed
// point: exact steps, and no rounding noise that would pick the texel beside. Clamped at the
// texture's edges; bilinear for a smooth texture where asked, the nearest texel otherwise.
#pragma once

#include "platform/sdl/Texture.h"

namespace platform {

class TexelSampler {
public:
    // Texel coordinates in 1/65536ths.
    using Fixed = long long;
    static Fixed ToFixed(double texels);
    // The texel at that coordinate, kept within 0..limit - 1.
    static int Index(Fixed at, int limit);

    // The texels under `count` pixels from (u, v) on, u stepping by `across` and v by `down`.
    static void Nearest(const Texture& texture, double u, double v, double across, double down,
                        int count, Uint32* out);
    // Between the four texels around each point, along a row of constant v.
    static void Bilinear(const Texture& texture, double u, double v, double across, int count,
                         Uint32* out);
};

} // namespace platform
