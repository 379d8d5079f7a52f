/*
 * Ties the names that content uses to the C++ classes behind them, for the global state, event
 * channels and their listeners, loading scenes, menus and game endings. One function fills the
 * registry it is given and keeps nothing itself.
 */
#include "core/CoreTypes.h"

#include "core/AnimEvents.h"
#include "core/DressUpEvent.h"
#include "core/DressUpEventListener.h"
#include "core/GameEnding.h"
#include "core/GameEvent.h"
#include "core/GameEventListener.h"
#include "core/GlobalVariables.h"
#include "core/Hourglass.h"
#include "core/IntroLoading.h"
#include "core/LoadingScene.h"
#include "core/Menu.h"
#include "core/MenuButtonsController.h"
#include "core/MenuManager.h"
#include "core/ParentGate.h"
#include "core/PopUpGameFinished.h"
#include "core/Rate.h"
#include "core/ScrollNavButtons.h"
#include "core/SplashScene.h"

#include "platform/content/TypeRegistry.h"

// Content knows a type by its string, so renaming a class must leave the string as it is. A new
// type that content should name needs its include above and a line here. Countdown has none,
// because code calls its static routine directly.
void RegisterCoreTypes(platform::TypeRegistry& types) {
    types.Register<GlobalVariables>("GlobalVariables");
    types.Register<GameEvent>("GameEvent");
    types.Register<GameEventListener>("GameEventListener");
    types.Register<DressUpEvent>("DressUpEvent");
    types.Register<DressUpEventListener>("DressUpEventListener");
    types.Register<IntroLoading>("IntroLoading");
    types.Register<SplashScene>("SplashScene");
    types.Register<LoadingScene>("LoadingScene");
    types.Register<AnimEvents>("AnimEvents");
    types.Register<Menu>("Menu");
    types.Register<MenuManager>("MenuManager");
    types.Register<PopUpGameFinished>("PopUpGameFinished");
    types.Register<GameEnding>("GameEnding");
    types.Register<Hourglass>("Hourglass");
    types.Register<Rate>("Rate");
    types.Register<ParentGate>("ParentGate");
    types.Register<MenuButtonsController>("MenuButtonsController");
    types.Register<ScrollNavButtons>("ScrollNavButtons");
}
