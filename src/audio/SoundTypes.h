// Registers the sound manager and the sound button for content.
#pragma once

namespace platform {
class TypeRegistry;
}

void RegisterSoundTypes(platform::TypeRegistry& types);
