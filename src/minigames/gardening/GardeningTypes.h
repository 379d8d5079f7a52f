// Registers the gardening game's types that content can name.
#pragma once

namespace platform {
class TypeRegistry;
}

void RegisterGardeningTypes(platform::TypeRegistry& types);
