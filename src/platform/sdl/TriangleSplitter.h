// Cuts triangles that SDL's software renderer cannot fill correctly into smaller ones. Its
// triangle filler (SDL 2.26) multiplies a texture coordinate by eight times the triangle's area
// in 32 bits: past that range the picture comes out streaked or wrapped, or is read from outside
// the texture and the program crashes. Upright rectangles it copies as blocks, without the
// filler, and they stay whole; but one turned by a quarter and mirrored it would copy unturned,
// so that one goes to the filler in halves.
#pragma once

#include <SDL.h>

#include <span>
#include <vector>

namespace platform {

class TriangleSplitter {
public:
    // Appends the triangles of `in` to `out`, cut into four at their edges' midpoints as often as
    // needed for a texture of that size (the two halves of a parallelogram are cut alike, so
    // their pieces meet exactly).
    static void Split(std::span<const SDL_Vertex> in, int textureWidth, int textureHeight,
                      std::vector<SDL_Vertex>& out);
    // A triangle of that area in pixels is filled correctly from a texture of that size.
    static bool Fits(float area, int textureWidth, int textureHeight);
};

} // namespace platform
