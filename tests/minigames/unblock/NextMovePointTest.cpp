/*
 * Checks the two points that show the player a next move: "From" on the block to drag and "To"
 * where that drag ends. Each test loads a small level through BoardScene and asks both points for
 * their spot, which is empty while a block is held or after the board is solved. Positions are
 * compared in world units, so cell sizes are measured from the laid-out blocks.
 */
#include "BoardScene.h"

#include "minigames/unblock/NextMovePoint.h"

#include "platform/ui/RectLayout.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using MiniGameUnblock::NextMovePoint;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

namespace {

// A board with the two points of the next move: on the block, and where the drag leaves it.
struct MoveScene : BoardScene {
    // The points are canvas children beside the frame and reach the board by its absolute path;
    // only To is marked as destination.
    MoveScene()
        : BoardScene(SceneYaml("      - name: From\n        components: [{type: NextMovePoint, "
                               "board: /Canvas/Frame/Board}]\n"
                               "      - name: To\n        components: [{type: NextMovePoint, "
                               "board: /Canvas/Frame/Board, destination: true}]\n")) {}

    std::optional<Vec3> Spot(const char* point) {
        return Find(std::string("Canvas/") + point)->GetComponent<NextMovePoint>()->Spot();
    }
    Vec2 Middle(GameObject* block) {
        platform::Rect world = platform::RectLayout::WorldRect(*block);
        return (world.min + world.max) * 0.5f;
    }
    // World width divided by the cells the block spans: the square S is 100 / 100 = 1 cell wide.
    float Cell(GameObject* block) {
        return platform::RectLayout::WorldRect(*block).width() / (block->rect()->sizeDelta.x / 100);
    }
};

TEST(NextMovePoint, PointsAtTheFirstDragOfTheShortestWayOutAroundTheWalls) {
    struct Case {
        const char* what;
        std::vector<Cell> walls;
        Vec2 by; // the square block's drag, in cells
    };
    // The main block must reach the exit cell (2, 0); a square stands on it.
    const Case cases[] = {
        {"the square goes up out of the way", {}, {0, 1}},
        {"a wall above it: the square goes right first", {{2, 1}}, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MoveScene scene;
        scene.Load({.walls = c.walls, .pieces = {{"MainBlock", {0, 0}}, {"S", {2, 0}}}});
        // Blocks come in the order of the level's pieces, so 0 is the main block and 1 the square.
        GameObject* square = scene.Block(1);
        std::optional<Vec3> from = scene.Spot("From");
        std::optional<Vec3> to = scene.Spot("To");
        ASSERT_TRUE(from && to);
        Vec2 middle = scene.Middle(square);
        EXPECT_NEAR(from->x, middle.x, 0.01f);
        EXPECT_NEAR(from->y, middle.y, 0.01f);
        float cell = scene.Cell(square);
        EXPECT_NEAR(to->x, middle.x + c.by.x * cell, 0.01f);
        EXPECT_NEAR(to->y, middle.y + c.by.y * cell, 0.01f);
    }
}

TEST(NextMovePoint, HasNoSpotWhileABlockIsHeldOrOnceTheBoardIsSolved) {
    MoveScene scene;
    scene.Load({.pieces = {{"MainBlock", {0, 0}}}});
    ASSERT_TRUE(scene.Spot("From"));
    GameObject* main = scene.Block(0);
    // Half of the 200 x 100 main block, so the press lands on its centre.
    scene.Press(BoardScene::At(main) + Vec2{100, 50});
    EXPECT_FALSE(scene.Spot("From")) << "held";
    scene.Release(BoardScene::At(main) + Vec2{100, 50});
    ASSERT_TRUE(scene.Spot("To"));
    // Ten steps of 20 are 200 units, which takes the main block from cell 0 to the exit at cell 2.
    scene.Drag(main, std::vector<Vec2>(10, Vec2{20, 0}));
    EXPECT_EQ(scene.solved, 1);
    EXPECT_FALSE(scene.Spot("From")) << "solved";
}

} // namespace
