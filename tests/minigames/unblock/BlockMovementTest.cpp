/*
 * Drags blocks on a small unblock board with a simulated pointer and checks where they rest, which
 * cells they hold and when the board counts as solved. Each test creates a BoardScene, loads a
 * level into it and then presses, moves and releases in board units, where one cell is 100. A held
 * block gives up its cells and takes cells again when let go, so both position and occupancy are
 * checked after a move. The scene counts boardSolved events in its solved field.
 */
#include "BoardScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::GameObject;
using platform::Vec2;

namespace {

// Every cell of the block is taken on the board.
bool HoldsItsCells(BoardScene& scene, GameObject* block) {
    // Dividing by 100 turns units into cells: a block at (200, 100) of size (200, 100) covers
    // cells (2, 1) and (3, 1). This fits a block at rest on whole cells; between cells the
    // division would round down.
    Vec2 at = BoardScene::At(block);
    Vec2 size = block->rect()->sizeDelta;
    for (int x = 0; x < static_cast<int>(size.x) / 100; ++x)
        for (int y = 0; y < static_cast<int>(size.y) / 100; ++y)
            if (!scene.board->CheckTakenBoardPosition(static_cast<int>(at.x) / 100 + x,
                                                      static_cast<int>(at.y) / 100 + y))
                return false;
    return true;
}

TEST(BlockMovement, DragsSlideAlongTheAxisStopAtCellsAndSnap) {
    struct Case {
        const char* what;
        // The first piece is the one dragged; further pieces only stand in its way.
        std::vector<Piece> pieces;
        std::vector<Cell> walls;
        std::vector<Vec2> path; // pointer moves of the first piece's drag
        Vec2 expected;          // where the first piece rests
    };
    // Splits a move into equal pointer steps, one per frame: (200, 0) becomes ten moves of 20.
    // With steps = 1 the whole distance comes in a single frame, as the fast drag case needs.
    auto line = [](Vec2 by, int steps = 10) { return std::vector<Vec2>(steps, by / steps); };
    // Pieces start at cells and end in units, so cell (0, 1) is (0, 100). On release a block goes
    // to the nearest cell: 130 rests at 100, 170 at 200, 234.7 at 200 and 267.2 at 300. The board
    // is 400 wide, so a block of 200 can get no further than x = 200.
    const std::vector<Case> cases = {
        {"along the axis", {{"H2", {0, 1}}}, {}, line({200, 0}), {200, 100}},
        {"across the axis the block stays", {{"H2", {0, 1}}}, {}, line({0, 180}), {0, 100}},
        {"a vertical block slides up", {{"V2", {1, 0}}}, {}, line({0, 200}), {100, 200}},
        {"a vertical block does not slide sideways",
         {{"V2", {1, 0}}},
         {},
         line({200, 0}),
         {100, 0}},
        {"a taken cell stops it short", {{"H2", {0, 1}}}, {{3, 1}}, line({300, 0}), {100, 100}},
        {"the board's edge stops it", {{"H2", {1, 1}}}, {}, line({500, 0}), {200, 100}},
        {"the left edge stops it at 0, not below", {{"H2", {1, 1}}}, {}, line({-400, 0}), {0, 100}},
        {"another block stops it",
         {{"H2", {0, 1}}, {"V2", {3, 0}}},
         {},
         line({300, 0}),
         {100, 100}},
        {"a fast drag does not jump over a block",
         {{"H2", {0, 1}}, {"S", {3, 1}}},
         {},
         line({400, 0}, 1),
         {100, 100}},
        {"let go a third of a cell on, it snaps back",
         {{"H2", {0, 1}}},
         {},
         line({130, 0}),
         {100, 100}},
        {"let go two thirds on, it snaps on", {{"H2", {0, 1}}}, {}, line({170, 0}), {200, 100}},
        {"let go at 234.7, it snaps to 200", {{"H2", {1, 1}}}, {}, line({134.7f, 0}), {200, 100}},
        {"let go at 267.2, it snaps to 300", {{"S", {1, 1}}}, {}, line({167.2f, 0}), {300, 100}},
        {"let go a third of a cell down, it snaps back up",
         {{"V2", {0, 2}}},
         {},
         line({0, -130}),
         {0, 100}},
        {"a square block takes the axis of the first move",
         {{"S", {1, 1}}},
         {},
         {{20, 4}, {100, 100}, {80, 96}},
         {300, 100}},
        {"a square block moved up first stays on that axis",
         {{"S", {1, 1}}},
         {},
         {{4, 20}, {100, 100}, {96, 80}},
         {100, 300}},
        {"a perfectly diagonal first move is vertical",
         {{"S", {1, 1}}},
         {},
         {{15, 15}, {95, 95}, {90, 90}},
         {100, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each case keeps blocks, taken cells and the solved count from carrying
        // over.
        BoardScene scene;
        scene.Load({.walls = c.walls, .pieces = c.pieces});
        GameObject* block = scene.Block(0);
        // Drag first nudges the pointer 12 units along the path's first step, and that nudge
        // settles a square block's axis. For (20, 4) it is about (11.8, 2.4), so x wins; the
        // path's x steps of 20, 100 and 80 then carry the block from 100 to 300 while its y stays.
        scene.Drag(block, c.path);
        EXPECT_EQ(BoardScene::At(block), c.expected);
        EXPECT_TRUE(HoldsItsCells(scene, block));
        // No case has a main block, so nothing here may solve the board.
        EXPECT_EQ(scene.solved, 0);
    }
}

TEST(BlockMovement, CellsAreFreedWhileHeldAndTakenAgainAtRest) {
    BoardScene scene;
    scene.Load({.pieces = {{"H2", {0, 1}}}});
    GameObject* block = scene.Block(0);
    EXPECT_TRUE(scene.board->CheckTakenBoardPosition(0, 1));
    // The centre of a block that spans 0 to 200 across and 100 to 200 up.
    scene.Press({100, 150});
    EXPECT_FALSE(scene.board->CheckTakenBoardPosition(0, 1)) << "held, its cells are free";
    scene.Release({100, 150});
    EXPECT_EQ(BoardScene::At(block), (Vec2{0, 100})) << "a tap leaves it where it was";
    EXPECT_TRUE(scene.board->CheckTakenBoardPosition(0, 1));
    EXPECT_TRUE(scene.board->CheckTakenBoardPosition(1, 1));

    scene.Slide(block, {200, 0});
    EXPECT_FALSE(scene.board->CheckTakenBoardPosition(0, 1)) << "the cell it left is free";
    EXPECT_TRUE(scene.board->CheckTakenBoardPosition(3, 1));

    // Pressed at its right end and let go off it before a drag starts: there is no click, and
    // the block must still take its cells back.
    scene.Press({395, 150});
    // The block now spans x 200 to 400, so 395 is on it and 403 is off it. The 8 pixels between
    // them stay under the drag threshold of 10.
    scene.Release({403, 150});
    EXPECT_TRUE(scene.board->CheckTakenBoardPosition(2, 1));
    EXPECT_TRUE(scene.board->CheckTakenBoardPosition(3, 1));
}

TEST(BlockMovement, AScaledFrameDoesNotChangeHowFarABlockGoes) {
    BoardScene scene;
    scene.Load({.pieces = {{"H2", {0, 0}}}, .scale = 0.5f});
    GameObject* block = scene.Block(0);
    // Two cells in the board's units are a hundred screen pixels at half scale.
    scene.Slide(block, {200, 0});
    // At half scale the 12-unit nudge is only 6 pixels, below the threshold, so the drag begins
    // with the first step of 20 units. Even if the block misses that step, 180 still snaps to 200.
    EXPECT_EQ(BoardScene::At(block), (Vec2{200, 0}));
}

TEST(BlockMovement, OnlyTheMainBlockAtRestOnTheExitSolvesTheBoardOnce) {
    BoardScene scene;
    // The main block starts two cells left of the exit cell (2, 1), so a slide of 200 puts it
    // exactly there.
    scene.Load({.exit = {2, 1}, .pieces = {{"MainBlock", {0, 1}}, {"H2", {0, 0}}}});
    GameObject* main = scene.Block(0);
    GameObject* other = scene.Block(1);

    scene.Slide(other, {200, 0});
    EXPECT_EQ(scene.solved, 0) << "another block on the exit's row solves nothing";

    // Over the exit and back within one drag.
    scene.Drag(main, {{100, 0}, {100, 0}, {-100, 0}, {-100, 0}});
    // The four steps add up to zero. The block was over the exit at x = 200 halfway through, but
    // still held.
    EXPECT_EQ(BoardScene::At(main), (Vec2{0, 100}));
    EXPECT_EQ(scene.solved, 0) << "passing over the exit does nothing";

    scene.Slide(main, {200, 0});
    EXPECT_EQ(BoardScene::At(main), (Vec2{200, 100}));
    EXPECT_EQ(scene.solved, 1);

    // Tries the ways to come to rest on the exit again: a tap in place at the block's centre, then
    // one cell off and back. The count must stay at 1 through all of them.
    scene.Press({300, 150});
    scene.Release({300, 150});
    scene.Slide(main, {-100, 0});
    scene.Slide(main, {100, 0});
    EXPECT_EQ(scene.solved, 1) << "not again while it stays";
}

TEST(BlockMovement, DragBeginAndEndAreTold) {
    BoardScene scene;
    scene.Load({.pieces = {{"H2", {0, 0}}}});
    auto* movement = scene.Block(0)->GetComponent<MiniGameUnblock::BlockMovement>();
    std::vector<std::string> journal;
    movement->OnDragBeginEvent.AddListener([&] { journal.push_back("begin"); });
    movement->OnDragEndEvent.AddListener([&] { journal.push_back("end"); });
    // Press and release at the same point, so the pointer never passes the drag threshold.
    scene.Press({100, 50});
    scene.Release({100, 50});
    EXPECT_TRUE(journal.empty()) << "a tap is no drag";
    scene.Slide(scene.Block(0), {100, 0});
    // The slide moves the pointer over many frames, yet each event comes once, with begin before
    // end.
    EXPECT_EQ(journal, (std::vector<std::string>{"begin", "end"}));
}

} // namespace
