// Registers the engine's own types that content can name.
#pragma once

namespace platform {

class TypeRegistry;

void RegisterPlatformTypes(TypeRegistry& types);

} // namespace platform
