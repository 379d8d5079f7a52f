/*
 * Registers each of a level's fields, from the grid and exit to the taken cells and blocks, under
 * its own name in the type description, so a new field needs an entry here.
 */
#include "minigames/unblock/UnblockLevelData.h"

#include "platform/content/TypeInfo.h"

namespace MiniGameUnblock {

void UnblockLevelData::Describe(platform::TypeInfo& type) {
    type.Field("unitSize", &UnblockLevelData::unitSize);
    type.Field("boardSize", &UnblockLevelData::boardSize);
    type.Field("boardScale", &UnblockLevelData::boardScale);
    type.Field("exitCoords", &UnblockLevelData::exitCoords);
    type.Field("exitPosition", &UnblockLevelData::exitPosition);
    type.Field("takenPositions", &UnblockLevelData::takenPositions);
    type.Field("blocksOnBoard", &UnblockLevelData::blocksOnBoard);
}

} // namespace MiniGameUnblock
