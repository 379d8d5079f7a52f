#include "app/GameTypes.h"

#include "platform/TypeRegistry.h"

void RegisterGameTypes(platform::TypeRegistry&) {}
