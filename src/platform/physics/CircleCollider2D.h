// A circle trigger shape.
#pragma once

#include "platform/physics/Collider2D.h"

namespace platform {

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    WorldShape Placed() const override;

    template <class T>
    static void Describe(TypeInfo<T>& type) {
        type.template Base<Collider2D>();
        type.Field("radius", &CircleCollider2D::radius);
    }
};

} // namespace platform
