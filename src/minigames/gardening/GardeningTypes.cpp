/*
 * Maps type names used in content to the garden's classes; the strings must match the names that
 * the content uses.
 */
#include "minigames/gardening/GardeningTypes.h"

#include "minigames/gardening/GardenPoint.h"
#include "minigames/gardening/GardeningLevelManager.h"
#include "minigames/gardening/Plant.h"

#include "platform/content/TypeRegistry.h"

void RegisterGardeningTypes(platform::TypeRegistry& types) {
    types.Register<Plant>("Plant");
    types.Register<GardeningLevelManager>("GardeningLevelManager");
    types.Register<GardenPoint>("GardenPoint");
}
