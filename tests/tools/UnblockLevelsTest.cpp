/*
 * Checks the sliding block puzzle in three layers: the solver and the layout rules on small boards
 * written here, the levels the game ships with, and the command line tool that lists levels and
 * their faults. Small boards are written in cells and turned into the game's level data, which
 * LevelLayout checks for faults before SolveLevel looks for the shortest list of drags. The
 * shipped levels are held to the number of drags that a comment in each file gives, so a changed
 * board needs its comment changed too.
 */
#include "minigames/unblock/LevelSolver.h"
#include "unblock_levels/LevelCheck.h"

#include "game/GameTypes.h"
#include "minigames/unblock/LevelLayout.h"
#include "minigames/unblock/UnblockLevelData.h"
#include "support/RunProgram.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

using MiniGameUnblock::BlockOnBoard;
using MiniGameUnblock::CurrentExitPosition;
using MiniGameUnblock::LevelLayout;
using MiniGameUnblock::UnblockLevelData;
using platform::Vec2;
using platform::Vec2Int;

namespace {

// Block sizes in cells of 1 unit: H2 and H3 lie, V2 and V3 stand, S is one cell.
std::optional<Vec2> Size(const std::string& name) {
    static const std::map<std::string, Vec2> sizes = {
        {"MainBlock", {2, 1}}, {"MainBlockVertical", {1, 2}},
        {"H2", {2, 1}},        {"H3", {3, 1}},
        {"V2", {1, 2}},        {"V3", {1, 3}},
        {"S", {1, 1}}};
    auto found = sizes.find(name);
    // No size means that no such template exists, which the layout must report as a fault of the
    // level.
    if (found == sizes.end()) return std::nullopt;
    return found->second;
}

struct Level {
    Vec2Int size;
    // The cell where the main block's lower left cell ends up, not the gap in the edge: on a board
    // 4 wide, a block 2 wide leaves to the right from x = 2, covering cells 2 and 3.
    Vec2Int exit;
    CurrentExitPosition edge;
    // Template name and lower left cell. Rows count upwards from 0 at the floor, so a V2 at (2, 1)
    // covers (2, 1) and (2, 2).
    std::vector<std::pair<std::string, Vec2Int>> blocks;
    // The empty default lets a case without walls leave them out.
    std::vector<Vec2Int> walls{};

    LevelLayout Layout() const {
        UnblockLevelData data;
        // With cells of one unit, positions on the board and cell numbers are the same figures,
        // and the sizes above need no scaling.
        data.unitSize = 1;
        data.boardSize = size;
        data.exitCoords = exit;
        data.exitPosition = edge;
        data.takenPositions.assign(static_cast<size_t>(size.x * size.y), false);
        // Cells are stored row by row from the floor: on a board 4 wide, the wall at (3, 1) is
        // entry 1 * 4 + 3 = 7.
        for (Vec2Int wall : walls)
            data.takenPositions[static_cast<size_t>(wall.y * size.x + wall.x)] = true;
        for (auto& [name, cell] : blocks)
            data.blocksOnBoard.push_back(
                {name, {static_cast<float>(cell.x), static_cast<float>(cell.y)}});
        return LevelLayout(data, Size);
    }
};

TEST(LevelSolver, FindsTheFewestDragsOrNone) {
    using enum CurrentExitPosition;
    struct Case {
        const char* what;
        Level level;
        bool solved;
        int moves;
    };
    // In the three-drag case the V3 covers rows 0 to 2 of the last column and has to rise by one
    // to clear the floor. The H2 lies in the way at (3, 3), so it slides left first, then the V3
    // goes up, then the main block leaves.
    const std::vector<Case> cases = {
        {"a free way out is one drag", {{4, 3}, {2, 1}, Right, {{"MainBlock", {0, 1}}}}, true, 1},
        {"a plank across the way goes up first: down it still blocks",
         {{4, 4}, {2, 1}, Right, {{"MainBlock", {0, 1}}, {"V2", {2, 1}}}},
         true,
         2},
        {"a long plank on the floor must go and a short one make room for it",
         {{4, 4}, {2, 0}, Right, {{"MainBlock", {0, 0}}, {"V3", {3, 0}}, {"H2", {2, 3}}}},
         true,
         3},
        {"a candy cube steps aside either way",
         {{3, 3}, {1, 1}, Top, {{"MainBlockVertical", {1, 0}}, {"S", {1, 2}}}},
         true,
         2},
        {"a wall on the exit row shuts it",
         {{4, 3}, {2, 1}, Right, {{"MainBlock", {0, 1}}}, {{3, 1}}},
         false,
         0},
        {"a plank with no room to move shuts it",
         {{4, 3}, {2, 1}, Right, {{"MainBlock", {0, 1}}, {"V3", {2, 0}}}},
         false,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelLayout layout = c.level.Layout();
        // The solver is only given boards without faults; a mistake in a case shows here rather
        // than as a wrong number of drags.
        ASSERT_TRUE(layout.faults.empty()) << layout.faults.front();
        SolverResult result = SolveLevel(layout);
        EXPECT_EQ(result.solved, c.solved);
        if (!c.solved) continue;
        EXPECT_EQ(result.moves, c.moves);
        // Comes before the reads of the last drag, which need a path that is not empty.
        ASSERT_EQ(static_cast<int>(result.path.size()), c.moves);
        // The drag that takes the main block to the exit is part of the count, so a free way out
        // is one drag and not none.
        EXPECT_EQ(result.path.back().block, layout.mainIndex());
        EXPECT_EQ(result.path.back().to, c.level.exit);
    }
}

TEST(LevelLayout, NamesEveryWayALevelBreaksTheBoard) {
    using enum CurrentExitPosition;
    struct Case {
        const char* what;
        Level level;
        std::string fault;
    };
    // In the overlap case the two positions differ in meaning: V2 stands at (1, 0), while the
    // second (1, 0) is the cell it shares with the main block, which stands at (0, 0). For the
    // exit away from its edge, a block 2 wide at x = 2 covers cells 2 and 3, one short of the last
    // column, 4.
    const std::vector<Case> cases = {
        {"overlapping blocks",
         {{4, 4}, {2, 0}, Right, {{"MainBlock", {0, 0}}, {"V2", {1, 0}}}},
         "block 'V2' at (1, 0) overlaps block 'MainBlock' at (1, 0)"},
        {"a block off the board",
         {{4, 4}, {2, 0}, Right, {{"MainBlock", {0, 0}}, {"H3", {2, 2}}}},
         "block 'H3' at (2, 2) leaves the board"},
        {"a block on a wall",
         {{4, 4}, {2, 0}, Right, {{"MainBlock", {0, 0}}, {"S", {3, 3}}}, {{3, 3}}},
         "block 'S' at (3, 3) stands on the taken cell (3, 3)"},
        {"no main block", {{4, 4}, {2, 0}, Right, {{"S", {0, 0}}}}, "it has no main block"},
        {"two main blocks",
         {{4, 4}, {2, 0}, Right, {{"MainBlock", {0, 0}}, {"MainBlock", {0, 2}}}},
         "it has 2 main blocks"},
        {"a lying main block and an exit on another row",
         {{4, 4}, {2, 1}, Right, {{"MainBlock", {0, 0}}}},
         "its main block cannot reach the exit (2, 1) on the Right edge along its axis"},
        {"a lying main block and an exit on the top edge",
         {{4, 4}, {0, 0}, Top, {{"MainBlock", {2, 0}}}},
         "its main block cannot reach the exit (0, 0) on the Top edge"},
        {"an exit that is not at its edge",
         {{5, 4}, {2, 0}, Right, {{"MainBlock", {0, 0}}}},
         "its main block cannot reach the exit (2, 0) on the Right edge"},
        {"a template that does not exist",
         {{4, 4}, {2, 0}, Right, {{"MainBlock", {0, 0}}, {"Nope", {0, 2}}}},
         "there is no block template 'Nope'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelLayout layout = c.level.Layout();
        bool found = false;
        // One broken board may give several faults, so the expected text may be part of any of
        // them, in any order.
        for (const std::string& fault : layout.faults)
            found = found || fault.find(c.fault) != std::string::npos;
        EXPECT_TRUE(found) << (layout.faults.empty() ? "no fault" : layout.faults.front());
    }
}

TEST(UnblockLevels, EveryLevelOfTheGameIsSolvableInTheDragsItsCommentGives) {
    TestEngine engine(MOONBREW_CONTENT_DIR);
    // CheckLevels takes no arguments, so the engine with the game's content and the registered
    // types have to be in place before it is called.
    RegisterGameTypes(engine->types);
    std::vector<LevelReport> reports = CheckLevels();
    // Keeps the test from passing on a handful of levels, or none, when the levels are not found.
    EXPECT_GE(reports.size(), 40u);
    std::map<int, int> byMoves;
    for (const LevelReport& report : reports) {
        SCOPED_TRACE(report.path);
        EXPECT_TRUE(report.faults.empty()) << report.faults.front();
        std::ifstream file(std::string(MOONBREW_CONTENT_DIR) + "/resources/" + report.path +
                           ".yaml");
        std::string text((std::istreambuf_iterator<char>(file)), {});
        std::smatch comment;
        // Stops when the comment is missing or the file could not be read, since there would be no
        // number to convert below.
        ASSERT_TRUE(std::regex_search(text, comment, std::regex("# Fewest drags: (\\d+)")));
        EXPECT_EQ(std::stoi(comment[1]), report.solution.moves);
        EXPECT_GE(report.solution.moves, 2) << "a child's first board takes two drags";
        ++byMoves[report.solution.moves];
    }
    // The map is sorted by number of drags, so its last key belongs to the hardest board.
    EXPECT_GE(byMoves.rbegin()->first, 12) << "some boards are hard";
}

TEST(UnblockLevels, TheToolListsMovesAndFailsOnABrokenLevel) {
    namespace fs = std::filesystem;
    fs::path content =
        fs::temp_directory_path() / ("moonbrew-levels-" + std::to_string(std::random_device{}()));
    auto write = [&](const std::string& relative, const std::string& text) {
        fs::create_directories((content / relative).parent_path());
        std::ofstream(content / relative) << text;
    };
    // With a unit size of 100 in the level below, this block of 200 by 100 covers two cells by
    // one.
    write("resources/MiniGameUnblock/UnblockBlocks/MainBlock.yaml",
          "version: 1\ntemplate:\n  name: MainBlock\n  rect: {size: [200, 100]}\n");
    // Ends in the middle of a block, so that each level only adds its position and the closing
    // brackets.
    const std::string level = "version: 1\nasset:\n  type: UnblockLevelData\n  unitSize: 100\n"
                              "  boardSize: [4, 1]\n  exitCoords: [2, 0]\n  exitPosition: Right\n"
                              "  takenPositions: [false, false, false, false]\n"
                              "  blocksOnBoard: [{templateName: MainBlock, onBoardPosition: ";
    write("resources/MiniGameUnblock/UnblockLevels/Good.yaml", level + "[0, 0]}]\n");
    // Runs before the second level is written, so the tool sees one level and no fault.
    ProgramRun good =
        RunProgram(MOONBREW_UNBLOCK_LEVELS, {"--content", content.string(), "--moves"});
    // Positions are in canvas units: 200 / 100 is cell 2, which is the exit itself, so nothing is
    // left to drag.
    write("resources/MiniGameUnblock/UnblockLevels/Solved.yaml", level + "[200, 0]}]\n");
    ProgramRun bad = RunProgram(MOONBREW_UNBLOCK_LEVELS, {"--content", content.string()});
    fs::remove_all(content);

    EXPECT_EQ(good.status, 0) << good.output;
    EXPECT_NE(good.output.find("MiniGameUnblock/UnblockLevels/Good"), std::string::npos);
    // One drag is enough for the tool. The minimum of two is asked only of the game's own levels,
    // in the test above.
    EXPECT_NE(good.output.find("1 levels, 0 faults"), std::string::npos) << good.output;
    // Blocks are numbered from 0 in the order of the level's list, and the target is a cell, not a
    // position in canvas units.
    EXPECT_NE(good.output.find("  block 0 to (2, 0)"), std::string::npos) << good.output;
    EXPECT_EQ(bad.status, 1) << bad.output;
    EXPECT_NE(bad.output.find("MiniGameUnblock/UnblockLevels/Solved: it is solved before any drag"),
              std::string::npos)
        << bad.output;
}

} // namespace
