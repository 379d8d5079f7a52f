// A circle trigger shape.
#pragma once

#include "platform/physics/Collider2D.h"

namespace platform {

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    WorldShape Placed() const override;

    using Super = Collider2D;
    static void Describe(TypeInfo& type);
};

} // namespace platform
