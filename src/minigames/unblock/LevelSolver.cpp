/*
 * Searches the block positions reachable from a layout, nearest first, until the main block's cell
 * equals the exit cell. Each position is packed into a short string that serves as the key in
 * visited and the entry in the queue. For each position taken from the queue, a Grid is built and
 * every block is slid in turn to all the cells it can reach. Visited also keeps the move that led
 * to each position, from which the path is read back at the end.
 */
#include "minigames/unblock/LevelSolver.h"

#include <deque>
#include <string>
#include <unordered_map>

using MiniGameUnblock::LevelLayout;
using platform::Vec2Int;

namespace {

using State = std::string; // two bytes per block: its bottom-left cell

// One byte for each coordinate, in the order of the layout's blocks. Coordinates from 0 to 127
// come back from Decode unchanged even where char is signed.
State Encode(const std::vector<Vec2Int>& cells) {
    State state;
    for (Vec2Int cell : cells) {
        state.push_back(static_cast<char>(cell.x));
        state.push_back(static_cast<char>(cell.y));
    }
    return state;
}

std::vector<Vec2Int> Decode(const State& state) {
    std::vector<Vec2Int> cells;
    for (size_t i = 0; i + 1 < state.size(); i += 2)
        cells.push_back({state[i], state[i + 1]});
    return cells;
}

// The cells covered by blocks in one position, on top of the layout's walls. It keeps a reference
// to the layout, which must outlive it, and expects one cell per block in the layout's order.
class Grid {
public:
    Grid(const LevelLayout& layout, const std::vector<Vec2Int>& cells) : layout(layout) {
        taken.assign(static_cast<size_t>(layout.boardSize.x * layout.boardSize.y), false);
        for (size_t b = 0; b < cells.size(); ++b)
            Mark(layout.blocks[b], cells[b]);
    }
    bool Taken(Vec2Int cell) const {
        // Wall is true for cells off the board, so the index into taken is reached for cells
        // inside it alone.
        return layout.Wall(cell) ||
               taken[static_cast<size_t>(cell.x + cell.y * layout.boardSize.x)];
    }
    void Mark(const LevelLayout::Block& block, Vec2Int at) { Set(block, at, true); }
    void Free(const LevelLayout::Block& block, Vec2Int at) { Set(block, at, false); }

private:
    // Freeing clears a cell whoever marked it, so blocks must not overlap.
    void Set(const LevelLayout::Block& block, Vec2Int at, bool state) {
        for (int j = 0; j < block.cells.y; ++j)
            for (int i = 0; i < block.cells.x; ++i) {
                Vec2Int cell = at + Vec2Int{i, j};
                if (layout.Inside(cell))
                    taken[static_cast<size_t>(cell.x + cell.y * layout.boardSize.x)] = state;
            }
    }

    const LevelLayout& layout;
    std::vector<bool> taken;
};

} // namespace

SolverResult SolveLevel(const LevelLayout& layout) {
    SolverResult result;
    int main = layout.mainIndex();
    // With no single main block there is no goal: the result stays unsolved with 0 states.
    if (main < 0) return result;

    std::vector<Vec2Int> start;
    for (const LevelLayout::Block& block : layout.blocks)
        start.push_back(block.cell);
    struct Visit {
        State previous;
        SolverMove move;
        int depth;
    };
    std::unordered_map<State, Visit> visited;
    std::deque<State> queue;
    State first = Encode(start);
    // The start has no previous position. The walk back along the path stops on reaching it, so
    // its empty move is never used.
    visited[first] = {{}, {}, 0};
    queue.push_back(first);

    while (!queue.empty()) {
        State state = queue.front();
        queue.pop_front();
        std::vector<Vec2Int> cells = Decode(state);
        // Positions leave the queue in order of depth, so the first one that meets the goal needs
        // the fewest drags. A level that starts solved ends here with 0 moves and an empty path.
        if (cells[main] == layout.exitCoords) {
            result.solved = true;
            result.moves = visited[state].depth;
            // The walk goes from the goal back to the start, so each move is put in front to leave
            // the path in playing order.
            for (State at = state; at != first; at = visited[at].previous)
                result.path.insert(result.path.begin(), visited[at].move);
            break;
        }
        Grid grid(layout, cells);
        int depth = visited[state].depth;
        for (size_t b = 0; b < cells.size(); ++b) {
            const LevelLayout::Block& block = layout.blocks[b];
            Vec2Int at = cells[b];
            grid.Free(block, at);
            bool square = block.cells.x == block.cells.y;
            std::vector<std::pair<Vec2Int, Vec2Int>> directions; // first cell scanned, step
            // A block 2 wide and 1 high at x = 1 scans left from x = 0 and right from x = 3, the
            // first cells beyond its ends.
            if (square || block.cells.x > block.cells.y) {
                directions.push_back({at + Vec2Int{-1, 0}, {-1, 0}});
                directions.push_back({at + Vec2Int{block.cells.x, 0}, {1, 0}});
            }
            if (square || block.cells.y > block.cells.x) {
                directions.push_back({at + Vec2Int{0, -1}, {0, -1}});
                directions.push_back({at + Vec2Int{0, block.cells.y}, {0, 1}});
            }
            for (auto [scan, step] : directions) {
                Vec2Int to = at;
                // The scanned cell and the block's new corner advance together. If cells 3 and 4
                // are free for that block, it can stop at x = 2 or x = 3, and both count as one
                // drag. The board's edge ends the loop, as it counts as taken.
                for (Vec2Int cell = scan; !grid.Taken(cell); cell = cell + step) {
                    to = to + step;
                    std::vector<Vec2Int> next = cells;
                    next[b] = to;
                    State key = Encode(next);
                    // A known position was reached in as few drags or fewer, so it keeps its
                    // entry. The scan still goes on, since a cell further along may be new.
                    if (visited.contains(key)) continue;
                    visited[key] = {state, {static_cast<int>(b), to}, depth + 1};
                    queue.push_back(key);
                }
            }
            // Puts the block back before the next one is tried, as every slide starts from the
            // same position.
            grid.Mark(block, at);
        }
    }
    // Includes positions still waiting in the queue when the goal was found.
    result.states = visited.size();
    return result;
}
