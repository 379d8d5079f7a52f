// A box trigger shape; on a UI object its size is in the rectangle's units.
#pragma once

#include "platform/physics/Collider2D.h"

namespace platform {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};

    WorldShape Placed() const override;

    using Super = Collider2D;
    static void Describe(TypeInfo& type);
};

} // namespace platform
