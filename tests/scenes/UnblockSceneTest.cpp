/*
 * Solves the boards of the unblock mini game in its real scene through pointer input alone.
 * SolveBoard reads the blocks on show, has Layout turn them into level data, lets the level solver
 * find a path and hands each of its moves to DragBy, checking after each that the block rests on
 * the expected cell. The solver sees the live board and not the level file, so a block that stands
 * elsewhere than planned would show up. The test repeats this for each task of the recipe and then
 * follows the win out of the scene.
 */
#include "support/GameTest.h"

#include "brewing/PotionRecipe.h"
#include "core/GlobalVariables.h"
#include "minigames/unblock/BlockMovement.h"
#include "minigames/unblock/LevelLayout.h"
#include "minigames/unblock/LevelSolver.h"
#include "minigames/unblock/UnblockBoard.h"
#include "minigames/unblock/UnblockLevelManager.h"
#include "unblock_levels/LevelCheck.h"

#include "platform/content/Resources.h"
#include "platform/input/InputSystem.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;
using MiniGameUnblock::BlockMovement;
using MiniGameUnblock::LevelLayout;
using MiniGameUnblock::UnblockBoard;
using MiniGameUnblock::UnblockLevelData;

namespace {

// The real "09_Unblock" with the owl recipe; each board is solved by dragging its blocks the way
// the level solver finds, as a finger would.
class UnblockScene : public GameTest {
protected:
    UnblockScene() : GameTest(MOONBREW_CONTENT_DIR) {
        // The recipe must be chosen before the scene loads, since its tasks decide how many boards
        // there are and what they show.
        GlobalVariables::ChoosePotionRecipe(
            *Resources::Load<PotionRecipe>("PotionRecipes/Creatures/CreatureOwl"));
        EXPECT_TRUE(engine->scenes.LoadNow("09_Unblock"));
        // The transition screen lifts first.
        engine.Step(60);
        board = GameObject::FindInScenes("Canvas/BoardFrame/Board")->GetComponent<UnblockBoard>();
    }
    std::vector<GameObject*> Blocks() {
        // Blocks marked for destruction can still hang under the board for a while, so they are
        // left out.
        std::vector<GameObject*> blocks;
        for (auto& child : board->gameObject()->children())
            if (!child->isDestroyPending() && child->GetComponent<BlockMovement>())
                blocks.push_back(child.get());
        return blocks;
    }

    // The board as it stands, as a level: its blocks where they rest and the taken cells they
    // do not cover as walls.
    LevelLayout Layout(const std::vector<GameObject*>& blocks) {
        UnblockLevelData level;
        level.unitSize = board->unitSize;
        level.boardSize = board->boardSize;
        level.exitCoords = board->exitCoords;
        level.exitPosition = board->exitPosition;
        // One flag for each cell, row by row, at y * width + x. On a board 6 cells wide with a
        // unit of 100, a block at 200,300 of size 200 x 100 covers cells 2,3 and 3,3, which are
        // flags 20 and 21.
        std::vector<bool> covered(static_cast<size_t>(level.boardSize.x * level.boardSize.y));
        for (GameObject* block : blocks) {
            Vec2 at = block->rect()->anchoredPosition;
            level.blocksOnBoard.push_back({block->name(), at});
            Vec2 size = block->rect()->sizeDelta;
            for (int i = 0; i < static_cast<int>(size.x) / level.unitSize; ++i)
                for (int j = 0; j < static_cast<int>(size.y) / level.unitSize; ++j)
                    covered[static_cast<size_t>(
                        (static_cast<int>(at.y) / level.unitSize + j) * level.boardSize.x +
                        static_cast<int>(at.x) / level.unitSize + i)] = true;
        }
        // The cells are pushed in the same row order as the flags in covered. Without that check a
        // block's own cells would count as walls and the solver could not move it.
        for (int y = 0; y < level.boardSize.y; ++y)
            for (int x = 0; x < level.boardSize.x; ++x)
                level.takenPositions.push_back(
                    board->CheckTakenBoardPosition(x, y) &&
                    !covered[static_cast<size_t>(y * level.boardSize.x + x)]);
        return LevelLayout(level, BlockTemplateSize);
    }

    Vec2 ScreenOf(Vec3 world) { return Camera::main()->WorldToScreenPoint(world).xy(); }

    // A drag from the block's centre by the cells given, in steps a frame apart.
    void DragBy(GameObject& block, Vec2Int cells) {
        Rect rect = RectLayout::WorldRect(block);
        Vec3 centre{(rect.min.x + rect.max.x) / 2, (rect.min.y + rect.max.y) / 2, 0};
        // The width of a cell in world units: unitSize is in the board's own units, so the board's
        // scale has to be applied.
        float unit = board->unitSize * board->gameObject()->lossyScale().x;
        Vec2 from = ScreenOf(centre);
        Vec2 to = ScreenOf(centre + Vec3{cells.x * unit, cells.y * unit, 0});
        Vec2 way = to - from;
        // The pointer first jumps 12 pixels in the drag's direction and ends 12 pixels past the
        // target, so from the first move to the last it travels exactly the way wanted. The cells
        // must not both be 0, as the way's length is a divisor here.
        Vec2 start = way * (12 / way.Length());
        engine->input().PointerDown(from);
        engine.Step();
        // Nine moves, from 0/8 to 8/8 of the way, so the last one reaches the full distance.
        for (int step = 0; step <= 8; ++step) {
            engine->input().PointerMove(from + start + way * (step / 8.0f));
            engine.Step();
        }
        engine->input().PointerUp(to + start);
        engine.Step();
    }

    // Solves the board on show; returns the drags it took.
    int SolveBoard() {
        // A move's block number indexes this list, layout.blocks and cells alike, so all three
        // must keep the same order.
        std::vector<GameObject*> blocks = Blocks();
        LevelLayout layout = Layout(blocks);
        // The message is only built when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(layout.faults.empty()) << layout.faults.front();
        SolverResult solution = SolveLevel(layout);
        EXPECT_TRUE(solution.solved);
        std::vector<Vec2Int> cells;
        for (const LevelLayout::Block& block : layout.blocks)
            cells.push_back(block.cell);
        for (const SolverMove& move : solution.path) {
            // The solver names the target cell while DragBy wants an offset, so cells keeps track
            // of where each block is: from 1,2 to 3,2 the drag is 2,0.
            DragBy(*blocks[static_cast<size_t>(move.block)], move.to - cells[move.block]);
            cells[move.block] = move.to;
            Vec2 at = blocks[static_cast<size_t>(move.block)]->rect()->anchoredPosition;
            EXPECT_EQ(at, (Vec2{static_cast<float>(move.to.x * board->unitSize),
                                static_cast<float>(move.to.y * board->unitSize)}));
        }
        return solution.moves;
    }

    UnblockBoard* board = nullptr;
};

TEST_F(UnblockScene, EveryBoardSolvedByHandLandsInTheCauldronWithTheTasksWon) {
    MiniGameTasks& group = *GlobalVariables::selectedPotionRecipe->ingredients[2];
    auto* manager =
        GameObject::FindInScenes("Canvas/LevelManager")->GetComponent<UnblockLevelManager>();
    int boards = static_cast<int>(group.miniGameTasks.size());
    for (int boardNumber = 0; boardNumber < boards; ++boardNumber) {
        SCOPED_TRACE(boardNumber);
        // currentLevel is already one ahead of the board on show: it reads 1 while board 0 is
        // played, and stays at the number of boards after the last.
        ASSERT_EQ(manager->currentLevel, boardNumber + 1);
        auto* item = board->mainBlock->Find("Slide/RecipeItem/Bubble/Item");
        EXPECT_EQ(item->GetComponent<Image>()->picture.Get(),
                  group.miniGameTasks[static_cast<size_t>(boardNumber)].taskItem.Get());
        SolveBoard();
        EXPECT_FALSE(GlobalVariables::paused);
        // Gives the solved board time to leave and the next one to come in before the loop reads
        // the board again.
        engine.Step(70);
    }
    EXPECT_EQ(manager->currentLevel, boards) << "a board for each of the recipe's ingredients";
    // The celebration holds the way back until a tap skips it.
    EXPECT_TRUE(GameObject::FindInScenes("Canvas/GameEnding/Stage/Confetti"));
    EXPECT_EQ(GlobalVariables::sceneToLoad, "");
    engine.Tap(*GameObject::FindInScenes("Canvas/GameEnding/Stage/Skip"));
    EXPECT_EQ(GlobalVariables::sceneToLoad, "06_PotionMaking");
    EXPECT_EQ(GlobalVariables::lastMiniGamePlayed, 2);
    EXPECT_TRUE(group.miniGamePlayed);
    for (const MiniGameTask& task : group.miniGameTasks)
        EXPECT_TRUE(task.completed);
    engine.Step(60 * 3);
    EXPECT_NE(SceneManager::ActiveSceneName(), "09_Unblock") << "the game has gone on";
}

} // namespace
