// Breadth-first search over an unblock level's block positions: the fewest drags that bring
// the main block to rest on the exit cell. A drag slides one block along its axis (a square
// block along either) over any number of free cells, counted as the game counts them: along
// the block's bottom row and left column, stopping at the first taken cell or the edge.
#pragma once

#include "minigames/unblock/LevelLayout.h"

#include "platform/math/Vec2Int.h"

#include <cstddef>
#include <vector>

struct SolverMove {
    int block = 0;        // index in the layout's blocks
    platform::Vec2Int to; // the block's bottom-left cell after the drag
};

struct SolverResult {
    bool solved = false;
    int moves = 0;          // the fewest drags; 0 when the level starts solved
    std::size_t states = 0; // block positions visited
    std::vector<SolverMove> path;
};

// Expects a layout without faults.
SolverResult SolveLevel(const MiniGameUnblock::LevelLayout& layout);
