// Space kept free inside a rectangle's edges, in its own units.
#pragma once

namespace platform {

template <class T>
class TypeInfo;

struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }

    template <class T>
    static void Describe(TypeInfo<T>& type) {
        type.Field("left", &RectOffset::left);
        type.Field("right", &RectOffset::right);
        type.Field("top", &RectOffset::top);
        type.Field("bottom", &RectOffset::bottom);
    }
};

} // namespace platform
