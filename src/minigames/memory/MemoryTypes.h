// Registers the memory game's behaviours.
#pragma once

namespace platform {
class TypeRegistry;
}

void RegisterMemoryTypes(platform::TypeRegistry& types);
