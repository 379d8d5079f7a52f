#include "platform/physics/CircleCollider2D.h"
#include "platform/content/TypeInfo.h"

#include <algorithm>
#include <cmath>

namespace platform {

// A circle stays round: an uneven scale grows it by the larger of the two.
WorldShape CircleCollider2D::Placed() const {
    Frame frame = WorldFrame();
    return WorldShape::Circle(frame.center,
                              radius * std::max(std::abs(frame.scale.x), std::abs(frame.scale.y)));
}

void CircleCollider2D::Describe(TypeInfo& type) {
    type.Field("radius", &CircleCollider2D::radius);
}

} // namespace platform
