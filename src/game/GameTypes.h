// Registers every game type that content can name: each game folder registers its own.
#pragma once

namespace platform {
class TypeRegistry;
}

void RegisterGameTypes(platform::TypeRegistry& types);

// The scene every run starts in unless told otherwise.
inline constexpr const char* startScene = "00_Startup";
