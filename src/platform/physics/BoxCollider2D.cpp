#include "platform/physics/BoxCollider2D.h"
#include "platform/content/TypeInfo.h"

namespace platform {

// Boxes turn with the object and stretch with its scale; a parent's skew is not followed.
WorldShape BoxCollider2D::Placed() const {
    Frame frame = WorldFrame();
    return WorldShape::Box(frame.center, frame.axis,
                           Vec2{size.x * frame.scale.x, size.y * frame.scale.y} * 0.5f);
}

void BoxCollider2D::Describe(TypeInfo& type) {
    type.Field("size", &BoxCollider2D::size);
}

} // namespace platform
