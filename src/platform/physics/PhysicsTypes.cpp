/*
 * Enters two collider shapes and the body in the engine's type table, each under a string equal to
 * its class name.
 */
#include "platform/physics/PhysicsTypes.h"

#include "platform/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace platform {

void RegisterPhysicsTypes(Engine& engine) {
    engine.types.Register<BoxCollider2D>("BoxCollider2D");
    engine.types.Register<CircleCollider2D>("CircleCollider2D");
    engine.types.Register<Rigidbody2D>("Rigidbody2D");
}

} // namespace platform
