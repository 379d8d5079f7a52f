// One unblock level: the grid, its walls, the exit and the blocks.
#pragma once

#include "minigames/unblock/BlockOnBoard.h"
#include "minigames/unblock/CurrentExitPosition.h"

#include "platform/content/DataAsset.h"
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

    static void Describe(platform::TypeInfo& type);
};

} // namespace MiniGameUnblock
