/*
 * Turns a level's UI-unit positions into whole cells and gathers each rule it breaks as a line of
 * text in faults. The constructor copies the walls first, then turns the placed blocks into cells,
 * and last runs CheckBlocks and CheckExit, which read those walls and blocks. A fault does not
 * throw, so a caller must look at faults before relying on the layout. The checks cover geometry
 * alone: whether other blocks bar the way to the exit is left to SolveLevel.
 */
#include "minigames/unblock/LevelLayout.h"

#include <cmath>

using platform::Vec2Int;

namespace MiniGameUnblock {

namespace {

std::string Cell(Vec2Int cell) {
    // Appended piece by piece: GCC 12 warns falsely of overlaps on "(" + string.
    std::string text = "(";
    return text.append(std::to_string(cell.x))
        .append(", ")
        .append(std::to_string(cell.y))
        .append(")");
}

} // namespace

LevelLayout::LevelLayout(const UnblockLevelData& level, const TemplateSize& templateSize)
    : boardSize(level.boardSize), exitCoords(level.exitCoords), exitPosition(level.exitPosition) {
    // Without a positive unit and size there is nothing to divide by or allocate. The board
    // becomes 0 by 0, so Inside is false for any cell and Wall answers true without touching the
    // empty walls.
    if (level.unitSize <= 0 || boardSize.x <= 0 || boardSize.y <= 0) {
        faults.push_back("its unitSize and boardSize must be above 0");
        boardSize = {};
        return;
    }
    size_t cellCount = static_cast<size_t>(boardSize.x) * static_cast<size_t>(boardSize.y);
    walls.assign(cellCount, false);
    if (level.takenPositions.size() != cellCount)
        faults.push_back("takenPositions holds " + std::to_string(level.takenPositions.size()) +
                         " entries, not one for each of its " + std::to_string(cellCount) +
                         " cells");
    // Copies as far as both lists reach: cells with no entry stay free and surplus entries are
    // dropped, so a list of the wrong length still gives a usable grid beside its fault.
    for (size_t i = 0; i < cellCount && i < level.takenPositions.size(); ++i)
        walls[i] = level.takenPositions[i];

    float unit = static_cast<float>(level.unitSize);
    for (const BlockOnBoard& placed : level.blocksOnBoard) {
        std::optional<platform::Vec2> size = templateSize(placed.templateName);
        if (!size) {
            faults.push_back("there is no block template '" + placed.templateName + "'");
            continue;
        }
        platform::Vec2 at = placed.onBoardPosition;
        // With a unit of 100, x = 300 becomes cell 3, while x = 250 gets a fault and is cut down
        // to cell 2. The block is kept either way, so the later checks can still report on it.
        if (std::fmod(at.x, unit) != 0 || std::fmod(at.y, unit) != 0)
            faults.push_back("block '" + placed.templateName + "' does not lie on a cell corner");
        blocks.push_back(
            {placed.templateName,
             {static_cast<int>(at.x) / level.unitSize, static_cast<int>(at.y) / level.unitSize},
             {static_cast<int>(size->x / unit), static_cast<int>(size->y / unit)},
             placed.isMainBlock()});
    }
    CheckBlocks();
    CheckExit();
}

bool LevelLayout::Inside(Vec2Int cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x < boardSize.x && cell.y < boardSize.y;
}

// Inside must be tested first, since it keeps the index within walls. On a board 6 wide, cell (2,
// 1) is entry 2 + 1 * 6 = 8.
bool LevelLayout::Wall(Vec2Int cell) const {
    return !Inside(cell) || walls[static_cast<size_t>(cell.x + cell.y * boardSize.x)];
}

int LevelLayout::mainIndex() const {
    int found = -1;
    for (size_t i = 0; i < blocks.size(); ++i) {
        if (!blocks[i].main) continue;
        if (found >= 0) return -1;
        found = static_cast<int>(i);
    }
    return found;
}

// Walks the cells of each block, with owner holding for each cell the index of the last block
// found there, or -1. A block with no width or height gets its fault and then claims no cell, as
// the loops do not run.
void LevelLayout::CheckBlocks() {
    std::vector<int> owner(walls.size(), -1);
    for (size_t b = 0; b < blocks.size(); ++b) {
        const Block& block = blocks[b];
        if (block.cells.x < 1 || block.cells.y < 1)
            faults.push_back("block '" + block.templateName + "' is smaller than a cell");
        for (int j = 0; j < block.cells.y; ++j)
            for (int i = 0; i < block.cells.x; ++i) {
                Vec2Int cell = block.cell + Vec2Int{i, j};
                std::string which = "block '" + block.templateName + "' at " + Cell(block.cell);
                // Leaving here ends the whole check at the first cell off the board, before that
                // cell could index owner out of range.
                if (!Inside(cell)) {
                    faults.push_back(which + " leaves the board");
                    return;
                }
                if (Wall(cell)) faults.push_back(which + " stands on the taken cell " + Cell(cell));
                int& taken = owner[static_cast<size_t>(cell.x + cell.y * boardSize.x)];
                if (taken >= 0)
                    faults.push_back(which + " overlaps block '" + blocks[taken].templateName +
                                     "' at " + Cell(cell));
                // The later block takes the cell over, so a third block on it is reported against
                // the second, not the first.
                taken = static_cast<int>(b);
            }
    }
}

void LevelLayout::CheckExit() {
    int count = 0;
    for (const Block& block : blocks)
        count += block.main ? 1 : 0;
    // Past this test there is exactly one main block, so mainIndex cannot give -1 and is fit to
    // index blocks.
    if (count != 1) {
        faults.push_back(count == 0 ? "it has no main block"
                                    : "it has " + std::to_string(count) + " main blocks");
        return;
    }
    const Block& main = blocks[mainIndex()];
    bool horizontal = main.cells.x > main.cells.y;
    bool vertical = main.cells.y > main.cells.x;
    // The corner just past the block when it rests on the exit. A block of 2 by 1 cells with its
    // exit at (4, 2) gives (6, 3), which touches the right edge of a board 6 wide.
    Vec2Int far = exitCoords + main.cells;
    // A long block never leaves its row or column, so the exit must share it. A square one can
    // slide both ways and is not held to a line.
    bool onLine = (horizontal && exitCoords.y == main.cell.y) ||
                  (vertical && exitCoords.x == main.cell.x) || (!horizontal && !vertical);
    bool fits =
        exitCoords.x >= 0 && exitCoords.y >= 0 && far.x <= boardSize.x && far.y <= boardSize.y;
    // The block must lie against the named edge and be able to slide towards it: a wide block
    // cannot use Top or Bottom, nor a tall one Left or Right. A square block may use all four. A
    // value outside the enum matches no case and ends as a fault.
    bool atEdge = false;
    switch (exitPosition) {
    case CurrentExitPosition::Top:
        atEdge = !horizontal && far.y == boardSize.y;
        break;
    case CurrentExitPosition::Bottom:
        atEdge = !horizontal && exitCoords.y == 0;
        break;
    case CurrentExitPosition::Left:
        atEdge = !vertical && exitCoords.x == 0;
        break;
    case CurrentExitPosition::Right:
        atEdge = !vertical && far.x == boardSize.x;
        break;
    }
    if (!onLine || !fits || !atEdge)
        faults.push_back("its main block cannot reach the exit " + Cell(exitCoords) + " on the " +
                         std::string(ExitName(exitPosition)) + " edge along its axis");
}

} // namespace MiniGameUnblock
