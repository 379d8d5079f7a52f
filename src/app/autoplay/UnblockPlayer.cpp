/*
 * Plays the sliding-block scene from what is on the screen. Each pass of the loop in PlayUnblock
 * reads the board afresh through Look, which turns world rectangles into a level in whole cells,
 * has SolveLevel find the moves and drags them out one by one with Slide. CellOf then tells where
 * the block really came to rest. A block that stops short adds a cell to the walls, which outlive
 * the pass, so the next reading is solved with that cell taken. The loop ends once another scene
 * is active.
 */
#include "app/autoplay/Journey.h"
#include "app/autoplay/Player.h"
#include "app/autoplay/ScenePlayers.h"

#include "minigames/unblock/LevelLayout.h"
#include "minigames/unblock/LevelSolver.h"

#include "platform/objects/GameObject.h"
#include "platform/scenes/SceneManager.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

using MiniGameUnblock::CurrentExitPosition;
using MiniGameUnblock::LevelLayout;
using platform::GameObject;
using platform::Rect;
using platform::Vec2;
using platform::Vec2Int;

namespace {

constexpr const char* scene = "09_Unblock";
constexpr const char* boardPath = "Canvas/BoardFrame/Board";

// A board read off the screen as a child sees it: the frame's cells, the blocks on them and the
// exit marker beside one edge, all in cells.
struct SeenBoard {
    // Borrowed from the board's children, so good only while those objects live; each pass of
    // PlayUnblock looks again.
    std::vector<GameObject*> blocks;
    // Sizes by block name, in cells, not positions.
    std::map<std::string, Vec2> blockCells;
    float unit = 0;
    Rect bounds;
    // Stays empty while the board shows no exit marker or no blocks, which PlayUnblock takes as a
    // sign to wait and look again.
    std::optional<LevelLayout> layout;
};

// A wall cell shows a stone, which the child knows does not move; walls the child learnt from
// blocks that stopped short count too.
SeenBoard Look(Player& player, GameObject& board, std::set<std::pair<int, int>> walls) {
    // The walls come in as a copy: stones seen here go into this reading only, while the caller's
    // set keeps just the learnt ones.
    SeenBoard seen;
    seen.bounds = player.WorldBounds(board);
    GameObject* exit = nullptr;
    std::vector<GameObject*> stones;
    for (const auto& child : board.children()) {
        if (!child->activeInHierarchy() || child->isDestroyPending() || !child->rect()) continue;
        if (child->name() == "ExitMarker")
            exit = child.get();
        else if (child->name() == "Wall")
            stones.push_back(child.get());
        else
            seen.blocks.push_back(child.get());
    }
    if (!exit || seen.blocks.empty()) return seen;
    // A block is one cell across at least one way.
    seen.unit = std::numeric_limits<float>::max();
    for (GameObject* block : seen.blocks) {
        Rect r = player.WorldBounds(*block);
        // The shortest side of any block is the cell: blocks of 200 by 100 and 100 by 300 give a
        // unit of 100.
        seen.unit = std::min({seen.unit, r.width(), r.height()});
    }
    // Rounding takes up small differences in the measured lengths: 199.6 over a unit of 100 is 2
    // cells, where cutting off would give 1.
    auto cells = [&](float length) { return static_cast<int>(std::lround(length / seen.unit)); };
    for (GameObject* stone : stones) {
        Rect r = player.WorldBounds(*stone);
        walls.insert({cells(r.min.x - seen.bounds.min.x), cells(r.min.y - seen.bounds.min.y)});
    }
    MiniGameUnblock::UnblockLevelData level;
    level.unitSize = 1;
    level.boardSize = {cells(seen.bounds.width()), cells(seen.bounds.height())};
    level.takenPositions.assign(static_cast<size_t>(level.boardSize.x * level.boardSize.y), false);
    // Cells are stored row by row, so on a board 6 wide the cell (2, 3) is entry 3 * 6 + 2 = 20. A
    // learnt wall can lie just past the edge, such as x = -1, and is left out here.
    for (auto [x, y] : walls)
        if (x >= 0 && y >= 0 && x < level.boardSize.x && y < level.boardSize.y)
            level.takenPositions[static_cast<size_t>(y * level.boardSize.x + x)] = true;
    Vec2 mainCells;
    for (GameObject* block : seen.blocks) {
        Rect r = player.WorldBounds(*block);
        Vec2 size{static_cast<float>(cells(r.width())), static_cast<float>(cells(r.height()))};
        seen.blockCells[block->name()] = size;
        Vec2 at{static_cast<float>(cells(r.min.x - seen.bounds.min.x)),
                static_cast<float>(cells(r.min.y - seen.bounds.min.y))};
        level.blocksOnBoard.push_back({block->name(), at});
        if (level.blocksOnBoard.back().isMainBlock()) mainCells = size;
    }
    Rect marker = player.WorldBounds(*exit);
    Vec2 centre = (marker.min + marker.max) * 0.5f - seen.bounds.min;
    // The marker lies outside the board, so its cell is rounded down: a centre at -0.4 cells must
    // give -1, as a plain cast would give 0 and place it on the board.
    Vec2Int cell{static_cast<int>(std::floor(centre.x / seen.unit)),
                 static_cast<int>(std::floor(centre.y / seen.unit))};
    // The main block's lower left cell when it rests against the right or top edge: 2 cells wide
    // on a board of 6, it stands at x = 4. Exit coordinates below are given for that corner, not
    // for the marker.
    Vec2Int far{level.boardSize.x - static_cast<int>(mainCells.x),
                level.boardSize.y - static_cast<int>(mainCells.y)};
    if (cell.y < 0) {
        level.exitPosition = CurrentExitPosition::Bottom;
        level.exitCoords = {cell.x, 0};
    } else if (cell.y >= level.boardSize.y) {
        level.exitPosition = CurrentExitPosition::Top;
        level.exitCoords = {cell.x, far.y};
    } else if (cell.x < 0) {
        level.exitPosition = CurrentExitPosition::Left;
        level.exitCoords = {0, cell.y};
    } else {
        level.exitPosition = CurrentExitPosition::Right;
        level.exitCoords = {far.x, cell.y};
    }
    seen.layout.emplace(level, [&](const std::string& name) -> std::optional<Vec2> {
        auto found = seen.blockCells.find(name);
        if (found == seen.blockCells.end()) return std::nullopt;
        return found->second;
    });
    return seen;
}

// Measures the block where it is now, but against the board's corner and unit from the last Look.
Vec2Int CellOf(Player& player, const SeenBoard& seen, GameObject& block) {
    Rect r = player.WorldBounds(block);
    return {static_cast<int>(std::lround((r.min.x - seen.bounds.min.x) / seen.unit)),
            static_cast<int>(std::lround((r.min.y - seen.bounds.min.y) / seen.unit))};
}

// Slides the block by the cells given, a little further than the way: the first few pixels go
// to starting the drag.
void Slide(Player& player, const SeenBoard& seen, GameObject& block, Vec2Int by) {
    Rect r = player.WorldBounds(block);
    Vec2 centre = (r.min + r.max) * 0.5f;
    Vec2 from = player.ScreenOfWorld(centre);
    Vec2 to = player.ScreenOfWorld(
        centre + Vec2{static_cast<float>(by.x) * seen.unit, static_cast<float>(by.y) * seen.unit});
    Vec2 way = to - from;
    // Twelve pixels along the way of the drag, so a way of 300 pixels is dragged 312. The way's
    // length divides here, so the cells given must not both be zero.
    Vec2 start = way * (12 / way.Length());
    player.Drag(from, to + start, 0.2);
}

} // namespace

// Solves each board by the level tool's moves, read off the board on show. A block that stops
// short shows a wall in its way; the board is then solved again around it.
void PlayUnblock(Player& player, Journey& journey) {
    player.Wait(1.5);
    if (journey.failing(2)) return;
    std::set<std::pair<int, int>> walls;
    while (platform::SceneManager::ActiveSceneName() == scene) {
        GameObject* board = player.Find(boardPath);
        SeenBoard seen = board ? Look(player, *board, walls) : SeenBoard{};
        if (!seen.layout) {
            player.Wait(0.5);
            continue;
        }
        if (!seen.layout->faults.empty())
            throw PlayFailure("the board on show does not read as a level: " +
                              seen.layout->faults.front());
        SolverResult solution = SolveLevel(*seen.layout);
        if (!solution.solved) throw PlayFailure("the board on show cannot be solved");
        if (solution.moves == 0) {
            // Solved: the next board comes once this one has gone, with walls of its own.
            walls.clear();
            player.Wait(0.5);
            continue;
        }
        for (const SolverMove& move : solution.path) {
            player.Pause();
            // The solver's block number indexes both lists, which works because Look fills the
            // level in the order of seen.blocks; the two orders must stay the same.
            GameObject& block = *seen.blocks[static_cast<size_t>(move.block)];
            const LevelLayout::Block& cells = seen.layout->blocks[static_cast<size_t>(move.block)];
            Vec2Int from = CellOf(player, seen, block);
            Slide(player, seen, block, move.to - from);
            player.Wait(0.3);
            Vec2Int at = CellOf(player, seen, block);
            if (at == move.to) continue;
            // The direction of the move as -1, 0 or 1 on each axis: from x = 1 to x = 4 gives 1 -
            // 0 = 1.
            Vec2Int step{(move.to.x > from.x) - (move.to.x < from.x),
                         (move.to.y > from.y) - (move.to.y < from.y)};
            // The cell just past the block's leading side. A block 2 wide sent right that stops at
            // x = 2 covers 2 and 3, so the wall is at 4; sent left and stopped there, it is at 1.
            Vec2Int ahead{step.x > 0   ? at.x + cells.cells.x
                          : step.x < 0 ? at.x - 1
                                       : at.x,
                          step.y > 0   ? at.y + cells.cells.y
                          : step.y < 0 ? at.y - 1
                                       : at.y};
            // A wall already in the set was known to the solver, so meeting it again teaches
            // nothing, and going on could repeat the same move for ever.
            if (!walls.insert({ahead.x, ahead.y}).second)
                throw PlayFailure("a block on the board does not move as dragged");
            // The rest of the path was worked out without this wall, so it is dropped and the
            // board read again.
            break;
        }
    }
}
