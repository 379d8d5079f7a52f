/*
 * Ties each game class to the name under which the type registry knows it. The names are plain
 * strings, so the compiler does not check them against the classes: renaming a class leaves its
 * string, and content that uses it, as they were. A new type that content names needs a line here
 * or in one of the two group functions called at the end.
 */
#include "app/GameTypes.h"

#include "audio/SoundManager.h"
#include "audio/SoundSettings.h"
#include "brewing/LevelManagerBase.h"
#include "brewing/MiniGameTasks.h"
#include "brewing/PotionRecipe.h"
#include "core/AnimEvents.h"
#include "core/DressUpEvent.h"
#include "core/DressUpEventListener.h"
#include "core/GameEvent.h"
#include "core/GameEventListener.h"
#include "core/GlobalVariables.h"
#include "core/IntroLoading.h"
#include "core/LoadingScene.h"
#include "core/Menu.h"
#include "core/MenuManager.h"
#include "core/SplashScene.h"
#include "dragdrop/DragDropTypes.h"
#include "minigames/unblock/UnblockTypes.h"

#include "platform/content/TypeRegistry.h"

void RegisterGameTypes(platform::TypeRegistry& types) {
    types.Register<GlobalVariables>("GlobalVariables");
    types.Register<GameEvent>("GameEvent");
    types.Register<GameEventListener>("GameEventListener");
    types.Register<DressUpEvent>("DressUpEvent");
    types.Register<DressUpEventListener>("DressUpEventListener");
    types.Register<PotionRecipe>("PotionRecipe");
    types.Register<MiniGameTasks>("MiniGameTasks");

    types.Register<SoundManager>("SoundManager");
    types.Register<SoundSettings>("SoundSettings");
    types.Register<IntroLoading>("IntroLoading");
    types.Register<SplashScene>("SplashScene");
    types.Register<LoadingScene>("LoadingScene");
    types.Register<AnimEvents>("AnimEvents");
    types.Register<Menu>("Menu");
    types.Register<MenuManager>("MenuManager");

    types.Register<LevelManagerBase>("LevelManagerBase");
    // The drag-and-drop and unblock types are registered by their own functions, into the same
    // registry.
    RegisterDragDropTypes(types);
    RegisterUnblockTypes(types);
}
