/*
 * Enters the memory game's behaviours in the type registry under their bare class names, so those
 * from the MiniGameMemoryGame namespace are registered without its prefix.
 */
#include "minigames/memory/MemoryTypes.h"

#include "minigames/memory/CardPoint.h"
#include "minigames/memory/MemoryGameBoard.h"
#include "minigames/memory/MemoryGameCard.h"
#include "minigames/memory/MemoryGameManager.h"

#include "platform/content/TypeRegistry.h"

void RegisterMemoryTypes(platform::TypeRegistry& types) {
    types.Register<MiniGameMemoryGame::MemoryGameBoard>("MemoryGameBoard");
    types.Register<MiniGameMemoryGame::MemoryGameCard>("MemoryGameCard");
    types.Register<MiniGameMemoryGame::CardPoint>("CardPoint");
    types.Register<MemoryGameManager>("MemoryGameManager");
}
