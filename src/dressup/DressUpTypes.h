/*
 * Declares the single call that registers the dress-up types.
 */
#pragma once

namespace platform {
class TypeRegistry;
}

void RegisterDressupTypes(platform::TypeRegistry& types);
