#include "platform/physics/BoxCollider2D.h"

namespace platform {

// Boxes turn with the object and stretch with its scale; a parent's skew is not followed.
WorldShape BoxCollider2D::Placed() const {
    const GameObject& object = *gameObject();
    Vec3 scale = object.lossyScale();
    return WorldShape::Box(object.TransformPoint(offset).xy(), object.rotation(),
                           Vec2{size.x * scale.x, size.y * scale.y} * 0.5f);
}

} // namespace platform
