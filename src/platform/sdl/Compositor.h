// Our software drawing: a run of a draw list's triangles over a 32-bit ARGB surface, blended
// over what is there (premultiplied). Pairs of triangles that make an upright rectangle with an
// upright texture, as most pictures and every text are, are drawn a row at a time: copied
// where the texture maps one to one onto the pixels and is opaque, fully transparent texels
// skipped, scaled ones sampled bilinearly; everything else goes to the triangle filler. Both
// give a pixel to the same rectangle, so which one draws it does not show.
#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/PixelRect.h"
#include "platform/sdl/Texture.h"

#include <span>

namespace platform {

class Compositor {
public:
    // Three vertices a triangle; plain colour without a texture.
    static void Draw(SDL_Surface& target, const Texture* texture,
                     std::span<const DrawList::Vertex> triangles, const PixelRect& clip);
};

} // namespace platform
