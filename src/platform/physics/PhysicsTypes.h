// Registers the colliders and bodies that content can name.
#pragma once

namespace platform {

class Engine;

void RegisterPhysicsTypes(Engine& engine);

} // namespace platform
