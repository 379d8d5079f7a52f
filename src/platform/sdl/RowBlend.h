// Rows of premultiplied texels blended over rows of pixels (or mixed), four at a time in 16-bit
// lanes where the processor has SSE2 (every x86-64 one), blends eight at a time where it has
// AVX2; the same arithmetic as PixelBlend, pixel by pixel, elsewhere and for the rest of a row.
#pragma once

#include <SDL_stdinc.h>

namespace platform {

class RowBlend {
public:
    static void Over(Uint32* to, const Uint32* from, int count);
    // Each texel times the tint (a premultiplied colour) first; a white tint leaves it as it is.
    static void TintedOver(Uint32* to, const Uint32* from, int count, Uint32 tint);
    // One colour over every pixel of the row.
    static void ColourOver(Uint32* to, int count, Uint32 colour);
    // Between rows a and b by weight / 256 of b.
    static void Mix(Uint32* out, const Uint32* a, const Uint32* b, int count, Uint32 weight);
};

} // namespace platform
