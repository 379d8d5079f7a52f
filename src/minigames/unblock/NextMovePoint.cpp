/*
 * Finds the next drag by turning the live board back into level data and solving it. NextMove
 * reads the active blocks, builds a LevelLayout in units of one cell and takes the first step of
 * SolveLevel's path. Spot then turns that step into a world position. The search is repeated when
 * the blocks' names or cells change; otherwise the last answer is reused.
 */
#include "minigames/unblock/NextMovePoint.h"

#include "minigames/unblock/BlockMovement.h"
#include "minigames/unblock/LevelSolver.h"

#include "platform/content/TypeInfo.h"
#include "platform/ui/RectLayout.h"

#include <map>
#include <vector>

using namespace platform;

namespace MiniGameUnblock {

void NextMovePoint::Describe(TypeInfo& type) {
    type.Field("board", &NextMovePoint::board);
    type.Field("destination", &NextMovePoint::destination);
}

// Gives no move while the board is off, a block is not settled, no block is found, the layout has
// faults, no way out exists or the main block is already on the exit.
std::optional<NextMovePoint::Move> NextMovePoint::NextMove() const {
    if (!board || !board->isActiveAndEnabled()) return std::nullopt;
    std::vector<BlockMovement*> blocks;
    std::string state;
    for (const auto& child : board->gameObject()->children()) {
        auto* block = child->GetComponent<BlockMovement>();
        if (!block || !child->activeInHierarchy() || child->isDestroyPending()) continue;
        // A block in the hand has left its cells: the board is not as it will be.
        if (!block->rePositioned || !block->isActiveAndEnabled()) return std::nullopt;
        Vec2Int cell = block->BottomLeftCell();
        blocks.push_back(block);
        // Builds a key such as "A:2,0;B:0,3;" from the children in their order on the board.
        state += child->name() + ":" + std::to_string(cell.x) + "," + std::to_string(cell.y) + ";";
    }
    if (blocks.empty()) return std::nullopt;
    if (state == solvedFor) return move;
    solvedFor = state;
    // Clearing the old move before the work means that each early return below is remembered as no
    // move, so a board without a solution is not searched again on every call.
    move.reset();

    // The level as it stands, in cells: the board's taken cells that no block covers are walls.
    UnblockLevelData level;
    // Positions and sizes below are given in cells, so a unit of 1 makes LevelLayout's division
    // leave them as they are.
    level.unitSize = 1;
    level.boardSize = board->boardSize;
    level.exitCoords = board->exitCoords;
    level.exitPosition = board->exitPosition;
    std::vector<std::vector<bool>> walls = board->takenPositions;
    std::map<std::string, Vec2> sizes;
    for (BlockMovement* block : blocks) {
        Vec2Int cell = block->BottomLeftCell();
        for (int i = 0; i < block->blockWidth; ++i)
            for (int j = 0; j < block->blockHeight; ++j) {
                size_t x = static_cast<size_t>(cell.x + i), y = static_cast<size_t>(cell.y + j);
                // The board marks the cells of resting blocks as taken too. Left in place, they
                // would make LevelLayout report each block as standing on a taken cell.
                if (x < walls.size() && y < walls[x].size()) walls[x][y] = false;
            }
        sizes[block->gameObject()->name()] = {static_cast<float>(block->blockWidth),
                                              static_cast<float>(block->blockHeight)};
        // The object's name stands in for the template's name, so it must contain "MainBlock" on
        // the main block for the solver to have a goal.
        level.blocksOnBoard.push_back({block->gameObject()->name(),
                                       {static_cast<float>(cell.x), static_cast<float>(cell.y)}});
    }
    // The board's grid is indexed [x][y], while level data runs row by row from the bottom, so y
    // must be the outer loop.
    for (int y = 0; y < level.boardSize.y; ++y)
        for (int x = 0; x < level.boardSize.x; ++x)
            level.takenPositions.push_back(static_cast<size_t>(x) < walls.size() &&
                                           static_cast<size_t>(y) < walls[x].size() && walls[x][y]);
    LevelLayout layout(
        level, [&](const std::string& name) -> std::optional<Vec2> { return sizes.at(name); });
    if (!layout.faults.empty()) return std::nullopt;
    SolverResult solution = SolveLevel(layout);
    if (!solution.solved || solution.path.empty()) return std::nullopt;
    const SolverMove& first = solution.path.front();
    // The solver's index fits this list because the layout keeps the order of blocksOnBoard and
    // every name has a size, so no block was left out.
    BlockMovement* block = blocks[static_cast<size_t>(first.block)];
    // A block at (1, 2) that the solver sends to (4, 2) gives a step of (3, 0).
    move = Move{block->gameObject(), first.to - block->BottomLeftCell()};
    return move;
}

std::optional<Vec3> NextMovePoint::Spot() const {
    std::optional<Move> next = NextMove();
    // The remembered move may point to a block that has since gone, so the reference is tested as
    // well.
    if (!next || !next->block) return std::nullopt;
    std::optional<Vec3> on = SpotOn(*next->block);
    if (!on || !destination) return on;
    auto* block = next->block->GetComponent<BlockMovement>();
    Rect world = RectLayout::WorldRect(*next->block);
    // The size of one cell is measured on the block itself. A block 2 cells wide that spans 3
    // world units gives 1.5 per cell, so a step of 2 cells moves the spot by 3.
    Vec2 cell{world.width() / static_cast<float>(block->blockWidth),
              world.height() / static_cast<float>(block->blockHeight)};
    return Vec3{on->x + cell.x * static_cast<float>(next->by.x),
                on->y + cell.y * static_cast<float>(next->by.y), on->z};
}

} // namespace MiniGameUnblock
