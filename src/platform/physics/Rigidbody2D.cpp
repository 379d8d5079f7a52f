#include "platform/physics/Rigidbody2D.h"

#include "platform/physics/Collider2D.h"

namespace platform {

void Rigidbody2D::RefreshState() {
    if (!gameObject()->activeInHierarchy()) return;
    for (auto& component : gameObject()->components())
        if (auto* collider = dynamic_cast<Collider2D*>(component.get())) collider->FindBody();
}

} // namespace platform
