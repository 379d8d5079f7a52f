#include "platform/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace platform {

// A circle stays round: an uneven scale grows it by the larger of the two.
WorldShape CircleCollider2D::Placed() const {
    const GameObject& object = *gameObject();
    Vec3 scale = object.lossyScale();
    return WorldShape::Circle(object.TransformPoint(offset).xy(),
                              radius * std::max(std::abs(scale.x), std::abs(scale.y)));
}

} // namespace platform
