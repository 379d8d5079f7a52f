// Registers every game type that content can name: each game folder registers its own.
#pragma once

namespace platform {
class TypeRegistry;
}

void RegisterGameTypes(platform::TypeRegistry& types);
