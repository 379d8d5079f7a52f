// Cuts the fully transparent margins of a texture off the triangles that draw it, so that a
// renderer does not shade pixels that stay as they are: a text's box is mostly empty, and so
// are the corners of many pictures.
#pragma once

#include "platform/render/PixelRect.h"

#include <SDL.h>

#include <span>
#include <vector>

namespace platform {

class MarginTrimmer {
public:
    // Appends to `out` the parts of the triangles that sample the texture within a texel of its
    // content (filtering reaches that far); a side of the content at the texture's edge is not
    // cut, since coordinates past the edge sample the edge.
    static void Trim(std::span<const SDL_Vertex> triangles, const PixelRect& content,
                     int textureWidth, int textureHeight, std::vector<SDL_Vertex>& out);
};

} // namespace platform
