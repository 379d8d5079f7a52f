/*
 * Ties each type of the unblock game to the string by which content names it, given without the
 * C++ namespace. Changing a string here leaves content that still uses the old one without its
 * type.
 */
#include "minigames/unblock/UnblockTypes.h"

#include "minigames/unblock/BlockMovement.h"
#include "minigames/unblock/NextMovePoint.h"
#include "minigames/unblock/UnblockBoard.h"
#include "minigames/unblock/UnblockLevelData.h"
#include "minigames/unblock/UnblockLevelManager.h"

#include "platform/content/TypeRegistry.h"

void RegisterUnblockTypes(platform::TypeRegistry& types) {
    types.Register<MiniGameUnblock::UnblockLevelData>("UnblockLevelData");
    types.Register<MiniGameUnblock::UnblockBoard>("UnblockBoard");
    types.Register<MiniGameUnblock::BlockMovement>("BlockMovement");
    types.Register<MiniGameUnblock::NextMovePoint>("NextMovePoint");
    types.Register<UnblockLevelManager>("UnblockLevelManager");
}
