// A rectangle of an object as it lands on the output: a parallelogram from a corner along two
// edges, so rotation, scale and mirroring all come with it.
#pragma once

#include "platform/math/Vec2.h"

namespace platform {

struct Quad {
    // Where the rectangle's lower-left corner lands, and the pixels its full width and height
    // span.
    Vec2 origin;
    Vec2 across;
    Vec2 up;

    // The point at fractions of the width and height (0..1 from the lower-left corner).
    Vec2 At(Vec2 fraction) const { return origin + across * fraction.x + up * fraction.y; }
    float width() const { return across.Length(); }
    float height() const { return up.Length(); }
};

} // namespace platform
