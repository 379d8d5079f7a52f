// Registers the spell book types that content can name.
#pragma once

namespace platform {
class TypeRegistry;
}

void RegisterBookTypes(platform::TypeRegistry& types);
