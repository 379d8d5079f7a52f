// Fills one triangle of a draw list into a 32-bit ARGB surface: the pixels whose centres lie
// inside it, with the top-left rule on its edges so that triangles sharing an edge never both
// draw a pixel nor leave one out. Texture coordinates and colour are interpolated affinely;
// the texture is read at the nearest texel (pictures are rasterised at the size they are
// drawn, so a texel is about a pixel), clamped at its edges. Corners are first snapped to a
// 256th of a pixel, as graphics cards do, so that the rounding of a turn cannot move an edge
// lying on pixel centres by a whole row.
#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/PixelRect.h"
#include "platform/sdl/Texture.h"

#include <span>

namespace platform {

class TriangleFiller {
public:
    // Inside the clip, which lies inside the surface; plain colour without a texture.
    static void Fill(SDL_Surface& target, const Texture* texture,
                     std::span<const DrawList::Vertex, 3> corners, const PixelRect& clip);
    // The first pixel whose centre lies at or past the coordinate, kept within low..high.
    static int FirstAtOrPast(double coordinate, int low, int high);
    static double Snapped(float coordinate);
    // Textures are read a hair right of and below a pixel's centre: a centre on a texel's edge
    // takes the texel on that side whichever way the picture is turned or mirrored.
    static constexpr double nudge = 1.0 / 1024;
};

} // namespace platform
