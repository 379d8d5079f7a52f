#include "platform/physics/PhysicsTypes.h"

#include "platform/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace platform {

void RegisterPhysicsTypes(Engine& engine) {
    engine.types.Register<BoxCollider2D>("BoxCollider2D");
    engine.types.Register<CircleCollider2D>("CircleCollider2D");
    engine.types.Register<Rigidbody2D>("Rigidbody2D");
    // Made now, so that a collider first switched on inside a system's own pass does not add a
    // system while the engine walks through them.
    engine.System<Physics2D>();
}

} // namespace platform
