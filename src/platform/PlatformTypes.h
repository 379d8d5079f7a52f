// Registers the engine's own types that content can name.
#pragma once

namespace platform {

class Engine;

// Types, resource loaders and the like of every engine area.
void RegisterPlatformTypes(Engine& engine);

} // namespace platform
