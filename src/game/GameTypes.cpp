/*
 * Hands one type registry to the registration function of each game folder in turn, starting with
 * the core types. The registry is only passed along, and nothing is kept here.
 */
#include "game/GameTypes.h"

#include "ads/AdsTypes.h"
#include "audio/SoundTypes.h"
#include "book/BookTypes.h"
#include "brewing/BrewingTypes.h"
#include "core/CoreTypes.h"
#include "dragdrop/DragDropTypes.h"
#include "dressup/DressUpTypes.h"
#include "minigames/gardening/GardeningTypes.h"
#include "minigames/hidden/HiddenTypes.h"
#include "minigames/memory/MemoryTypes.h"
#include "minigames/unblock/UnblockTypes.h"
#include "tutorial/TutorialTypes.h"

// A folder added to the game needs both its include above and its call here.
void RegisterGameTypes(platform::TypeRegistry& types) {
    RegisterCoreTypes(types);
    RegisterSoundTypes(types);
    RegisterAdsTypes(types);
    RegisterBrewingTypes(types);
    RegisterDressupTypes(types);
    RegisterDragDropTypes(types);
    RegisterBookTypes(types);
    RegisterUnblockTypes(types);
    RegisterHiddenTypes(types);
    RegisterMemoryTypes(types);
    RegisterGardeningTypes(types);
    RegisterTutorialTypes(types);
}
