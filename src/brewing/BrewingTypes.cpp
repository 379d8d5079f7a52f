/*
 * Ties the recipe and task assets, the level and potion making managers and the item type to the
 * names under which content refers to them.
 */
#include "brewing/BrewingTypes.h"

#include "brewing/ItemType.h"
#include "brewing/LevelManagerBase.h"
#include "brewing/MiniGameTasks.h"
#include "brewing/PotionMakingManager.h"
#include "brewing/PotionRecipe.h"

#include "platform/content/TypeRegistry.h"

void RegisterBrewingTypes(platform::TypeRegistry& types) {
    types.Register<PotionRecipe>("PotionRecipe");
    types.Register<MiniGameTasks>("MiniGameTasks");
    types.Register<LevelManagerBase>("LevelManagerBase");
    types.Register<PotionMakingManager>("PotionMakingManager");
    types.Register<ItemType>("ItemType");
}
