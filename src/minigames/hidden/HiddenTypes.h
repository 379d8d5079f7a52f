// Registers the hidden-object game's behaviours and data assets.
#pragma once

namespace platform {
class TypeRegistry;
}

void RegisterHiddenTypes(platform::TypeRegistry& types);
