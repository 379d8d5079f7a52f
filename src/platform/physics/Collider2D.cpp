#include "platform/physics/Collider2D.h"

#include "platform/Engine.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace platform {

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return gameObject()->GetComponentInParent<Rigidbody2D>();
}

void Collider2D::OnEnable() {
    Engine::Current().System<Physics2D>().Add(*this);
}

// Contacts of a collider switched off end with end events at the next fixed step.
void Collider2D::OnDisable() {
    if (auto* physics = Engine::Current().GetSystem<Physics2D>()) physics->Remove(*this);
}

// A destroyed collider cannot wait for the next step: its contacts end now.
void Collider2D::OnDestroy() {
    if (auto* physics = Engine::Current().GetSystem<Physics2D>()) physics->EndContactsOf(*this);
}

} // namespace platform
