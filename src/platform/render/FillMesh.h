// The triangles that show the filled part of a picture: all of it, a strip from the left or
// the bottom, or a sector turning clockwise from the top (progress rings).
#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/Quad.h"
#include "platform/ui/Image.h"

#include <vector>

namespace platform {

class FillMesh {
public:
    // Appends the triangles of the amount (0..1) of the quad that the method fills.
    static void Append(const Quad& quad, Image::FillMethod method, float amount, Color color,
                       std::vector<DrawList::Vertex>& vertices);
};

} // namespace platform
