// Registers the game state, scene flow and event channel types that content can name.
#pragma once

namespace platform {
class TypeRegistry;
}

void RegisterCoreTypes(platform::TypeRegistry& types);
