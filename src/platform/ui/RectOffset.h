// Space kept free inside a rectangle's edges, in its own units.
#pragma once

namespace platform {

class TypeInfo;

struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }

    static void Describe(TypeInfo& type);
};

} // namespace platform
