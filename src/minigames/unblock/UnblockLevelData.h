// One unblock level: the grid, its walls, the exit and the blocks.
#pragma once

#include "minigames/unblock/BlockOnBoard.h"
#include "minigames/unblock/CurrentExitPosition.h"

#include "platform/content/DataAsset.h"
#include "platform/content/TypeInfo.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec2Int.h"

#include <vector>

namespace MiniGameUnblock {

class UnblockLevelData : public platform::DataAsset {
public:
    int unitSize = 0;
    // Columns (x) and rows (y).
    platform::Vec2Int boardSize;
    platform::Vec2 boardScale{1, 1};
    // The cell on which the main block's bottom-left cell must come to rest.
    platform::Vec2Int exitCoords;
    CurrentExitPosition exitPosition = CurrentExitPosition::Top;
    // Cells taken from the start, row after row from the bottom row: cell (x, y) is entry
    // y * boardSize.x + x.
    std::vector<bool> takenPositions;
    std::vector<BlockOnBoard> blocksOnBoard;

    template <class T>
    static void Describe(platform::TypeInfo<T>& type) {
        type.Field("unitSize", &UnblockLevelData::unitSize);
        type.Field("boardSize", &UnblockLevelData::boardSize);
        type.Field("boardScale", &UnblockLevelData::boardScale);
        type.Field("exitCoords", &UnblockLevelData::exitCoords);
        type.Field("exitPosition", &UnblockLevelData::exitPosition);
        type.Field("takenPositions", &UnblockLevelData::takenPositions);
        type.Field("blocksOnBoard", &UnblockLevelData::blocksOnBoard);
    }
};

} // namespace MiniGameUnblock
