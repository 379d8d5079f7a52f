// Registers the recipe and level types that content can name.
#pragma once

namespace platform {
class TypeRegistry;
}

void RegisterBrewingTypes(platform::TypeRegistry& types);
