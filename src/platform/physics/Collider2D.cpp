#include "platform/physics/Collider2D.h"

#include "platform/Engine.h"
#include "platform/content/TypeInfo.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

#include <cmath>
#include <numbers>

namespace platform {

void Collider2D::FindBody() {
    body = GetComponent<Rigidbody2D>();
}

// The offset turns and scales with the object, as TransformPoint would place it, reusing the one
// turn the shape needs anyway: contacts place every collider at every step.
Collider2D::Frame Collider2D::WorldFrame() const {
    const GameObject& object = *gameObject();
    if (float degrees = object.rotation(); degrees != turnDegrees) {
        float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        turnDegrees = degrees;
        turnAxis = {std::cos(radians), std::sin(radians)};
    }
    Vec2 axis = turnAxis;
    Vec3 scale = object.lossyScale();
    Vec2 reach{offset.x * scale.x, offset.y * scale.y};
    Vec2 turned{axis.x * reach.x - axis.y * reach.y, axis.y * reach.x + axis.x * reach.y};
    return {object.position().xy() + turned, axis, {scale.x, scale.y}};
}

void Collider2D::OnEnable() {
    FindBody();
    engine().physics().Add(*this);
}

// Contacts of a collider switched off end with end events at the next fixed step.
void Collider2D::OnDisable() {
    engine().physics().Remove(*this);
}

// A destroyed collider cannot wait for the next step: its contacts end now.
void Collider2D::OnDestroy() {
    engine().physics().EndContactsOf(*this);
}

void Collider2D::Describe(TypeInfo& type) {
    type.Field("isTrigger", &Collider2D::isTrigger);
    type.Field("offset", &Collider2D::offset);
}

} // namespace platform
