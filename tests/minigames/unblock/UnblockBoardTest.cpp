/*
 * Loads small levels through a BoardScene and checks what the board makes of them: which cells are
 * taken, which objects appear and where, and what is logged for a broken level. A LevelText
 * describes each level, and fields left out keep defaults that several cases rely on, such as a 4
 * by 4 board with its exit on the Right edge. Object positions are the cell times the unit size of
 * 100. Loading twice into one scene shows what the second level must clear away.
 */
#include "BoardScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using MiniGameUnblock::CurrentExitPosition;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

namespace {

TEST(UnblockBoard, TakenCellsAreReadRowAfterRowOnBoardsOfAnyShape) {
    struct Case {
        const char* what;
        int columns, rows;
        std::vector<Cell> walls;
    };
    const std::vector<Case> cases = {
        {"a square board", 4, 4, {{1, 0}, {0, 2}, {3, 3}}},
        {"a board wider than tall", 5, 3, {{4, 0}, {0, 1}, {3, 2}}},
        {"a board taller than wide", 3, 5, {{2, 0}, {0, 3}, {1, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoardScene scene;
        scene.Load({.columns = c.columns,
                    .rows = c.rows,
                    .exit = {0, 0},
                    .edge = "Left",
                    .walls = c.walls});
        // Walks all cells, not just the walls, so a wall read into the wrong place fails twice. On
        // the 5 by 3 board the wall (0, 1) is entry 1 * 5 + 0 = 5; a reader that used the 3 rows
        // as its stride would look at entry 3 instead.
        for (int y = 0; y < c.rows; ++y)
            for (int x = 0; x < c.columns; ++x) {
                bool wall = false;
                for (Cell w : c.walls)
                    wall = wall || (w.x == x && w.y == y);
                EXPECT_EQ(scene.board->CheckTakenBoardPosition(x, y), wall) << x << ", " << y;
            }
    }
}

TEST(UnblockBoard, CellsOutsideTheBoardAreTakenAndCannotBeFreed) {
    BoardScene scene;
    scene.Load({.columns = 5, .rows = 3, .exit = {0, 0}, .edge = "Left"});
    // These cells lie one step past an edge or corner. Checking the flat index alone would not
    // catch them all: (5, 0) gives index 5, which is the valid cell (0, 1) of the next row.
    for (Cell cell : std::vector<Cell>{{-1, 0}, {0, -1}, {5, 0}, {0, 3}, {-1, -1}, {5, 3}}) {
        // The attempt to free the cell comes before the check, so the check also proves that the
        // write had no effect.
        scene.board->BoardPosition(cell.x, cell.y, false);
        EXPECT_TRUE(scene.board->CheckTakenBoardPosition(cell.x, cell.y))
            << cell.x << ", " << cell.y;
    }
    // The last cell inside the board, switched both ways, shows that the refusals above come from
    // the position.
    scene.board->BoardPosition(4, 2, true);
    EXPECT_TRUE(scene.board->CheckTakenBoardPosition(4, 2));
    scene.board->BoardPosition(4, 2, false);
    EXPECT_FALSE(scene.board->CheckTakenBoardPosition(4, 2));
}

TEST(UnblockBoard, LoadingSizesTheBoardAndFrameAndReplacesTheLastLevel) {
    BoardScene scene;
    scene.Load({.pieces = {{"MainBlock", {0, 0}}, {"H2", {0, 1}}, {"V2", {3, 2}}}});
    // Kept for comparing addresses after the second load, and not dereferenced there.
    GameObject* first = scene.board->mainBlock.Get();
    // Differs from the first level in size, blocks and scale, and lists the main block second, so
    // the board cannot find it just by taking the first piece.
    scene.Load(
        {.columns = 5, .rows = 3, .pieces = {{"S", {4, 2}}, {"MainBlock", {0, 0}}}, .scale = 1.5f});
    GameObject& board = *scene.board->gameObject();
    EXPECT_EQ(board.childCount(), 3) << "two blocks and the marker, none of the first level";
    EXPECT_EQ(board.GetChild(0)->name(), "ExitMarker");
    EXPECT_NE(scene.board->mainBlock.Get(), first);
    EXPECT_EQ(scene.board->mainBlock->name(), "MainBlock");
    EXPECT_EQ(board.rect()->sizeDelta, (Vec2{500, 300}));
    EXPECT_EQ(board.parent()->rect()->sizeDelta, (Vec2{500, 300}));
    EXPECT_EQ(board.parent()->localScale, (Vec3{1.5f, 1.5f, 0}));
    EXPECT_EQ(scene.board->unitSize, 100);
    // H2 covered (0, 1) in the first level, and S covers (4, 2) in this one: blocks take cells
    // just as walls do.
    EXPECT_FALSE(scene.board->CheckTakenBoardPosition(0, 1)) << "the first level's cells are gone";
    EXPECT_TRUE(scene.board->CheckTakenBoardPosition(4, 2));
}

TEST(UnblockBoard, EachTakenCellShowsAWallThatTheNextLevelReplaces) {
    BoardScene scene;
    // Not square, so swapped columns and rows would put a wall elsewhere or off the board.
    scene.Load({.columns = 5, .rows = 3, .walls = {{4, 0}, {1, 2}}, .pieces = {{"S", {0, 0}}}});
    auto cells = [&] {
        std::vector<Vec2> at;
        for (GameObject* wall : scene.Named("Wall")) {
            EXPECT_EQ(wall->rect()->sizeDelta, (Vec2{100, 100}));
            EXPECT_EQ(wall->GetComponent<MiniGameUnblock::BlockMovement>(), nullptr)
                << "a wall never moves";
            at.push_back(wall->rect()->anchoredPosition);
        }
        return at;
    };
    // The order matters to this comparison. The wall in column 1 is found before the one in column
    // 4, although the level lists them the other way round.
    EXPECT_EQ(cells(), (std::vector<Vec2>{{100, 200}, {400, 0}}));
    EXPECT_EQ(scene.board->gameObject()->GetChild(0)->name(), "ExitMarker");

    scene.Load({.columns = 4, .rows = 4, .walls = {{2, 3}}, .pieces = {{"S", {0, 0}}}});
    EXPECT_EQ(cells(), (std::vector<Vec2>{{200, 300}}));
    scene.Load({.pieces = {{"S", {0, 0}}}});
    EXPECT_TRUE(cells().empty());
}

TEST(UnblockBoard, TheExitMarkerLiesOutsideTheExitOnItsEdge) {
    struct Case {
        std::string edge;
        Cell exit;
        float rotation;
        Vec3 scale;
        Vec2 position;
    };
    // The marker is placed from the board's edge, not from the cell after the exit: on the Right
    // edge the exit x is 3, yet the marker stands at 5 * 100 = 500. Top and Left also mirror it
    // with a y scale of -1.
    const std::vector<Case> cases = {
        {"Top", {1, 2}, 90, {1, -1, 1}, {100, 300}},
        {"Bottom", {2, 0}, -90, {1, 1, 1}, {200, 0}},
        {"Left", {0, 1}, 180, {1, -1, 1}, {0, 100}},
        {"Right", {3, 2}, 0, {1, 1, 1}, {500, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        BoardScene scene;
        scene.Load(
            {.columns = 5, .rows = 3, .exit = c.exit, .edge = c.edge, .pieces = {{"H2", {0, 0}}}});
        GameObject* marker = scene.board->gameObject()->GetChild(0);
        ASSERT_EQ(marker->name(), "ExitMarker");
        EXPECT_FLOAT_EQ(marker->rotation(), c.rotation);
        EXPECT_EQ(marker->localScale, c.scale);
        EXPECT_EQ(marker->rect()->anchoredPosition, c.position);
        EXPECT_EQ(marker->rect()->sizeDelta, (Vec2{100, 100}));
        EXPECT_EQ(ExitName(scene.board->exitPosition), c.edge);
    }
}

TEST(UnblockBoard, ABrokenLevelIsLoggedWithItsPathAndTheRestOfItLoads) {
    struct Case {
        const char* what;
        LevelText level;
        std::string taken; // replaces the written takenPositions when given
        std::string logged;
        int blocks;
    };
    // A block that is merely misplaced is still created, so those cases count 2 blocks, while a
    // missing template creates none. H2 at (3, 1) also needs column 4, which a board of 4 columns
    // lacks, and V2 at (1, 1) reaches up to the wall at (1, 2).
    const std::vector<Case> cases = {
        {"a template that does not exist",
         {.pieces = {{"MainBlock", {0, 0}}, {"Nope", {0, 1}}}},
         "",
         "there is no block template 'Nope'",
         1},
        {"a block outside the board",
         {.pieces = {{"MainBlock", {0, 0}}, {"H2", {3, 1}}}},
         "",
         "block 'H2' at (3, 1) leaves the board",
         2},
        {"a block on a taken cell",
         {.walls = {{1, 2}}, .pieces = {{"MainBlock", {0, 0}}, {"V2", {1, 1}}}},
         "",
         "block 'V2' at (1, 1) stands on the taken cell (1, 2)",
         2},
        {"takenPositions of the wrong length",
         {.pieces = {{"MainBlock", {0, 0}}}},
         "[true, false, false]",
         "takenPositions holds 3 entries, not one for each of its 16 cells",
         1},
        {"no main block", {.pieces = {{"H2", {0, 0}}}}, "", "it has no main block", 1},
        {"a main block off the exit's row",
         {.exit = {2, 0}, .pieces = {{"MainBlock", {0, 1}}}},
         "",
         "its main block cannot reach the exit (2, 0) on the Right edge",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoardScene scene;
        LevelText level = c.level;
        if (!c.taken.empty()) {
            std::string yaml = level.Yaml();
            // The offset 16 lands on the opening bracket, and the + 1 below takes in the closing
            // one, so the whole list is swapped for the case's text.
            size_t from = yaml.find("takenPositions: [") + 16;
            yaml.replace(from, yaml.find(']', from) - from + 1, c.taken);
            scene.engine.WriteFile("resources/Levels/Broken.yaml", yaml);
            scene.board->LoadLevel(
                *platform::Resources::Load<MiniGameUnblock::UnblockLevelData>("Levels/Broken"));
            scene.engine.Step(2);
        } else {
            scene.Load(level);
        }
        EXPECT_TRUE(scene.engine.Logged(c.logged)) << scene.engine.lines.back();
        // The path is checked apart from the complaint, and just by its folder, which fits both
        // ways of loading above.
        EXPECT_TRUE(scene.engine.Logged("Unblock level 'Levels/"));
        EXPECT_EQ(static_cast<int>(scene.Blocks().size()), c.blocks);
    }
}

TEST(UnblockBoard, ALevelWithoutAMainBlockLeavesNoneFromTheLastLevel) {
    BoardScene scene;
    scene.Load({.pieces = {{"MainBlock", {0, 0}}}});
    scene.Load({.pieces = {{"H2", {0, 0}}}});
    EXPECT_FALSE(scene.board->mainBlock);
}

TEST(UnblockBoard, ABoardWithoutCellSizeHasNoBlocks) {
    BoardScene scene;
    LevelText level{.pieces = {{"MainBlock", {0, 0}}}};
    std::string yaml = level.Yaml();
    // 13 is the length of the text being replaced; a change to the default unit size must be
    // followed here.
    yaml.replace(yaml.find("unitSize: 100"), 13, "unitSize: 0");
    scene.engine.WriteFile("resources/Levels/Flat.yaml", yaml);
    scene.board->LoadLevel(
        *platform::Resources::Load<MiniGameUnblock::UnblockLevelData>("Levels/Flat"));
    scene.engine.Step(2);
    // A drag across the place where the main block would lie, so that pointer input also runs on a
    // board with no blocks and a cell size of 0.
    scene.Press({50, 50});
    scene.Release({80, 50});
    EXPECT_TRUE(scene.engine.Logged("its unitSize and boardSize must be above 0"));
    EXPECT_TRUE(scene.Blocks().empty());
}

} // namespace
