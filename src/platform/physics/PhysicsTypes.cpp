#include "platform/physics/PhysicsTypes.h"

#include "platform/Engine.h"

namespace platform {

void RegisterPhysicsTypes(Engine&) {}

} // namespace platform
