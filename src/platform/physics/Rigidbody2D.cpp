/*
 * Has every collider on an active object look up its body again, and exposes the body's two
 * settings to content by name.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/content/TypeInfo.h"
#include "platform/physics/Collider2D.h"

namespace platform {

void Rigidbody2D::RefreshState() {
    if (!gameObject()->activeInHierarchy()) return;
    for (auto& component : gameObject()->components())
        if (auto* collider = dynamic_cast<Collider2D*>(component.get())) collider->FindBody();
}

void Rigidbody2D::Describe(TypeInfo& type) {
    type.Field("bodyType", &Rigidbody2D::bodyType);
    type.Field("simulated", &Rigidbody2D::simulated);
}

} // namespace platform
