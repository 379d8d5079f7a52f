// Registers the unblock game's types that content can name.
#pragma once

namespace platform {
class TypeRegistry;
}

void RegisterUnblockTypes(platform::TypeRegistry& types);
