// Registers every game type that content can name.
#pragma once

namespace platform {
class TypeRegistry;
}

void RegisterGameTypes(platform::TypeRegistry& types);
