// Registers the tutorial's types that content can name.
#pragma once

namespace platform {
class TypeRegistry;
}

void RegisterTutorialTypes(platform::TypeRegistry& types);
