/*
 * Enters the hidden-object game's behaviours and data assets in the type registry, each under its
 * own class name, with the older picture layout among them.
 */
#include "minigames/hidden/HiddenTypes.h"

#include "minigames/hidden/AdvancedLevelData.h"
#include "minigames/hidden/HiddenLevelManager.h"
#include "minigames/hidden/LevelData.h"
#include "minigames/hidden/ListedObjectPoint.h"

#include "platform/content/TypeRegistry.h"

void RegisterHiddenTypes(platform::TypeRegistry& types) {
    types.Register<AdvancedLevelData>("AdvancedLevelData");
    types.Register<LevelData>("LevelData");
    types.Register<HiddenLevelManager>("HiddenLevelManager");
    types.Register<ListedObjectPoint>("ListedObjectPoint");
}
