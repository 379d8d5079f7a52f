/*
 * Plays whole visits to the unblock game and checks how the manager draws levels, counts down,
 * completes recipe tasks and leaves for the next scene. A Visit describes the setup; GameScene
 * writes its levels, recipe and saved collection before the scene loads, since the manager needs
 * them when it starts. Tests then let a board run out of time or solve it with one drag, and read
 * the result from the manager, the board and GlobalVariables. Each level has a width of its own,
 * which tells the tests which one is on show.
 */
#include "BoardScene.h"
#include "support/TestPictures.h"

#include "brewing/PotionRecipe.h"
#include "core/GamePrefs.h"
#include "core/GlobalVariables.h"
#include "minigames/unblock/UnblockLevelManager.h"

#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using platform::GameObject;
using platform::Vec2;

namespace {

constexpr double second = 60; // frames

struct Visit {
    int levels = 6;
    int levelsToPlay = 4;
    int timer = 1;
    int firstLevels = 0;
    int moreLevelsPerCreature = 0;
    bool recipe = true;
    bool mainBlocks = true;
    // The saved collection: the creatures found.
    const char* collection = "";
};

// The unblock game on small levels: level k (from 1) is 3 + k cells wide and 2 high, with the
// main block at its left end and the exit at its right end, one drag away.
class GameScene : public BoardScene {
public:
    // The base constructor calls Write through this function before it loads the scene. No
    // GameScene member exists yet at that moment, which is why Scene and Write are static. The
    // manager can be looked up only afterwards.
    explicit GameScene(const Visit& visit)
        : BoardScene(Scene(visit), [&](TestEngine& engine) { Write(engine, visit); }) {
        manager = Find("Canvas/LevelManager")->GetComponent<UnblockLevelManager>();
        // Laid out and started.
        engine.Step();
    }

    // The extra components text begins with a comma because SceneYaml splices it into the canvas's
    // component list. The sparks have playOnAwake off, so they play only if something starts them.
    static std::string Scene(const Visit& visit) {
        return SceneYaml(
            "      - name: TransitionScreenHolder\n        children:\n"
            "          - {name: AnimationHolder, components: [{type: Animator, controller: "
            "Transition}]}\n"
            "      - name: BG\n        children:\n          - name: AnimationHolder\n"
            "            children:\n"
            "              - {name: SparksArrival, components: [{type: ParticleSystem, "
            "playOnAwake: false, loop: false, duration: 0.2, startLifetime: 0.3}]}\n"
            "      - {name: TimerText, rect: {size: [100, 100]}, components: [{type: Text}]}\n"
            "      - name: LevelManager\n        components:\n"
            "          - {type: UnblockLevelManager, levelsToPlay: " +
                std::to_string(visit.levelsToPlay) + ", timer: " + std::to_string(visit.timer) +
                ", firstLevels: " + std::to_string(visit.firstLevels) +
                ", moreLevelsPerCreature: " + std::to_string(visit.moreLevelsPerCreature) +
                ", timerText: TimerText, board: Frame/Board, recipeItemTemplate: Item}\n",
            ", {type: MenuManager}");
    }

    static void Write(TestEngine& engine, const Visit& visit) {
        // Saved even when empty, so that a collection left by an earlier scene does not change
        // which levels are drawn.
        GamePrefs::SaveCollection(visit.collection);
        engine.WriteFile("resources/Transition.yaml",
                         "version: 1\nasset:\n  type: AnimatorController\n  states:\n"
                         "    - {name: TransitionHide}\n    - {name: TransitionShow}\n");
        engine.WriteFile("resources/Item.yaml",
                         "version: 1\ntemplate:\n  name: Item\n  rect: {}\n  children:\n"
                         "    - {name: Bubble, rect: {}, children: [{name: Look, rect: {}, "
                         "components: [{type: Image}]}]}\n");
        // Level 1 is 4 cells wide with its exit at (2, 0), level 6 is 9 wide with its exit at (7,
        // 0). With zero levels no file is written.
        for (int k = 1; k <= visit.levels; ++k) {
            // The square sits in the upper row above the main block, out of the way of its slide
            // to the right. H2 has the main block's size, so without main blocks only the kind of
            // piece changes.
            LevelText level{
                .columns = 3 + k,
                .rows = 2,
                .exit = {1 + k, 0},
                .pieces = {{visit.mainBlocks ? "MainBlock" : "H2", {0, 0}}, {"S", {0, 1}}}};
            engine.WriteFile("resources/MiniGameUnblock/UnblockLevels/Level" + std::to_string(k) +
                                 ".yaml",
                             level.Yaml());
        }
        if (!visit.recipe) return;
        // A board for each task: the recipe sets how many are played.
        std::string tasks;
        for (int t = 0; t < visit.levelsToPlay; ++t) {
            engine.WriteFile("resources/Pictures/Task" + std::to_string(t) + ".svg",
                             pictures::blank);
            tasks += "    - {taskItem: Pictures/Task" + std::to_string(t) + "}\n";
        }
        engine.WriteFile("resources/Tasks.yaml",
                         "version: 1\nasset:\n  type: MiniGameTasks\n  miniGameTasks:\n" + tasks);
        // All four groups name the same asset, so a task completed in group 2 shows as completed
        // in the others too.
        engine.WriteFile("resources/Recipe.yaml",
                         "version: 1\nasset:\n  type: PotionRecipe\n  creatureName: Owl\n"
                         "  ingredients: [Tasks, Tasks, Tasks, Tasks]\n");
        GlobalVariables::ChoosePotionRecipe(*platform::Resources::Load<PotionRecipe>("Recipe"));
    }

    // Cuts off any part of a frame: 1.6 s is 96 frames, 1.55 s is 93.
    void Seconds(double seconds) { engine.Step(static_cast<int>(seconds * second)); }
    // The board on show, known by its width.
    int LevelShown() { return board->boardSize.x - 3; }
    // Needs a chosen recipe, so tests with recipe = false must not call it.
    MiniGameTasks& Group() { return *GlobalVariables::selectedPotionRecipe->ingredients[2]; }
    // The item hangs under the main block's Slide child, so this needs a board that has a main
    // block. The picture's address is returned, to be compared with TaskPicture.
    const platform::Picture* ItemPicture() {
        return board->mainBlock->Find("Slide/Item/Bubble/Look")
            ->GetComponent<platform::Image>()
            ->picture.Get();
    }
    const platform::Picture* TaskPicture(int task) {
        return Group().miniGameTasks[static_cast<size_t>(task)].taskItem.Get();
    }
    std::string TimerText() {
        return Find("Canvas/TimerText")->GetComponent<platform::Text>()->text;
    }
    // The main block is 2 cells long and starts at the left, so the free cells are the way to go:
    // on level 1, (4 - 2) * 100 = 200 units, which puts it on exit cell 2.
    void SolveBoard() { Slide(board->mainBlock.Get(), {(board->boardSize.x - 2) * 100.0f, 0}); }

    UnblockLevelManager* manager = nullptr;
};

TEST(UnblockLevelManager, DrawsDistinctLevelsAndEachBoardCarriesItsOwnTask) {
    GameScene scene({.levels = 6, .levelsToPlay = 4, .timer = 1});
    std::set<int> shown;
    for (int boardNumber = 0; boardNumber < 4; ++boardNumber) {
        SCOPED_TRACE(boardNumber);
        EXPECT_EQ(scene.manager->currentLevel, boardNumber + 1);
        shown.insert(scene.LevelShown());
        EXPECT_EQ(scene.ItemPicture(), scene.TaskPicture(boardNumber)) << "board k shows task k";
        // Long enough for a one-second board to run out, short enough that the next board is still
        // on show at the following check.
        scene.Seconds(1.6);
    }
    EXPECT_EQ(shown.size(), 4u) << "no level twice in a visit";
    EXPECT_EQ(GlobalVariables::sceneToLoad, "06_PotionMaking");
}

TEST(UnblockLevelManager, ABoardThatRunsOutOfTimeMovesOnWithItsTaskOpen) {
    GameScene scene({.levelsToPlay = 2, .timer = 2});
    EXPECT_EQ(scene.TimerText(), "2");
    scene.Seconds(1.55);
    EXPECT_EQ(scene.TimerText(), "1");
    // 2.55 s in all, past the two seconds of the first board but less than a second into the next.
    scene.Seconds(1);
    EXPECT_EQ(scene.TimerText(), "2") << "the next board starts with a full countdown";
    EXPECT_EQ(scene.manager->currentLevel, 2);
    EXPECT_TRUE(scene.engine.Logged("Time up!"));
    EXPECT_FALSE(scene.Find("Canvas/BG/AnimationHolder/SparksArrival")
                     ->GetComponent<platform::ParticleSystem>()
                     ->isPlaying())
        << "sparks are for a board solved, not one lost";
    EXPECT_FALSE(scene.Group().miniGameTasks[0].completed);
    EXPECT_EQ(scene.ItemPicture(), scene.TaskPicture(1));
}

TEST(UnblockLevelManager, ASolvedBoardCompletesItsTaskLeavesByItsExitAndTheNextComesASecondLater) {
    GameScene scene({.levelsToPlay = 2, .timer = 30});
    scene.SolveBoard();
    EXPECT_TRUE(scene.Group().miniGameTasks[0].completed);
    EXPECT_FALSE(scene.Group().miniGameTasks[1].completed);
    // The animator sits on the main block's Slide child. LevelText puts the exit on the "Right"
    // edge by default, hence Exit_Right.
    auto* animator = scene.board->mainBlock->GetComponentInChildren<platform::Animator>();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Exit_Right"));
    std::string timeShown = scene.TimerText();
    // 0.9 s and then 0.2 s lie on either side of the one-second wait, so the change is pinned
    // between 0.9 and 1.1 s after the solve.
    scene.Seconds(0.9);
    EXPECT_EQ(scene.manager->currentLevel, 1);
    EXPECT_EQ(scene.TimerText(), timeShown) << "the countdown stopped";
    scene.Seconds(0.2);
    EXPECT_EQ(scene.manager->currentLevel, 2);
    EXPECT_EQ(scene.TimerText(), "30");
}

TEST(UnblockLevelManager, AfterTheLastBoardTheGroupIsPlayedAndTheGameGoesBack) {
    GameScene scene({.levelsToPlay = 2, .timer = 30});
    scene.SolveBoard();
    scene.Seconds(1.1);
    scene.SolveBoard();
    // The wait follows the last board as well, so the next scene is not asked for at the moment of
    // solving.
    EXPECT_EQ(GlobalVariables::sceneToLoad, "");
    scene.Seconds(1.1);
    EXPECT_EQ(GlobalVariables::sceneToLoad, "06_PotionMaking");
    // 2 is the index of the group the game plays, the same one Group() reads.
    EXPECT_EQ(GlobalVariables::lastMiniGamePlayed, 2);
    EXPECT_TRUE(scene.Group().miniGamePlayed);
    EXPECT_TRUE(scene.Group().miniGameTasks[0].completed);
    EXPECT_TRUE(scene.Group().miniGameTasks[1].completed);
    for (GameObject* block : scene.Blocks())
        EXPECT_FALSE(block->GetComponent<MiniGameUnblock::BlockMovement>()->enabled());
    GameObject* square = scene.Blocks().at(1);
    Vec2 before = BoardScene::At(square);
    // One cell down from (0, 1). The main block has left (0, 0), so that cell is free and only the
    // disabled movement keeps the square in place.
    scene.Slide(square, {0, -100});
    EXPECT_EQ(BoardScene::At(square), before) << "no block reacts any more";
}

TEST(UnblockLevelManager, TheCountdownWaitsWhileTheGameIsPaused) {
    GameScene scene({.levelsToPlay = 1, .timer = 3});
    // One second has been counted, 3 to 2, and 0.6 s of the next is under way when the pause
    // begins.
    scene.Seconds(1.6);
    EXPECT_EQ(scene.manager->timeLeft, 2);
    GlobalVariables::paused = true;
    // Longer than the whole countdown, so any counting during the pause would show.
    scene.Seconds(5);
    EXPECT_EQ(scene.manager->timeLeft, 2);
    GlobalVariables::paused = false;
    scene.engine.Step();
    EXPECT_EQ(scene.manager->timeLeft, 1) << "the second that was under way counts at once";
    // Just short of a full second after the last count; the 0.1 s below carries it past, which
    // shows that normal pace returns after the one immediate count.
    scene.Seconds(0.95);
    EXPECT_EQ(scene.manager->timeLeft, 1);
    scene.Seconds(0.1);
    EXPECT_EQ(scene.manager->timeLeft, 0);
}

TEST(UnblockLevelManager, WithoutARecipeTheGamePlaysTheSameAndCompletesNothing) {
    GameScene scene({.levelsToPlay = 2, .timer = 30, .recipe = false});
    // Only the item's presence is checked, as there is no task whose picture it could be compared
    // with.
    EXPECT_NE(scene.board->mainBlock->Find("Slide/Item"), nullptr) << "the item still comes";
    scene.SolveBoard();
    scene.Seconds(1.1);
    scene.SolveBoard();
    scene.Seconds(1.1);
    EXPECT_EQ(GlobalVariables::sceneToLoad, "06_PotionMaking");
    EXPECT_EQ(GlobalVariables::lastMiniGamePlayed, 2);
    EXPECT_FALSE(scene.engine.Logged("Unable to"));
}

TEST(UnblockLevelManager, TooFewLevelsEndTheVisitSoonerAndSaySo) {
    struct Case {
        const char* what;
        int levels;
        double secondsToEnd;
        std::string logged;
    };
    // With no levels the visit ends within 0.1 s, or 6 frames. With two, 3.2 s leaves 1.6 s for
    // each one-second board.
    const std::vector<Case> cases = {
        {"an empty levels folder", 0, 0.1,
         "Only 0 unblock levels in 'MiniGameUnblock/UnblockLevels' for 4 boards"},
        {"fewer levels than boards", 2, 3.2,
         "Only 2 unblock levels in 'MiniGameUnblock/UnblockLevels' for 4 boards"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameScene scene({.levels = c.levels, .levelsToPlay = 4, .timer = 1});
        EXPECT_TRUE(scene.engine.Logged(c.logged));
        scene.Seconds(c.secondsToEnd);
        EXPECT_EQ(GlobalVariables::sceneToLoad, "06_PotionMaking");
        // currentLevel stops at the number of boards really played, 0 or 2, not at the 4 asked
        // for.
        EXPECT_EQ(scene.manager->currentLevel, c.levels);
        EXPECT_TRUE(scene.Group().miniGamePlayed);
    }
}

TEST(UnblockLevelManager, TheBoardsComeFromTheEasyLevelsAndMoreForEachCreatureFound) {
    struct Case {
        const char* collection;
        std::set<int> drawnFrom;
    };
    // The pool is firstLevels plus moreLevelsPerCreature for each creature found: 2 + 0, 2 + 1 and
    // 2 + 2 levels. The Monster_1 entry adds nothing to it.
    for (const Case& c : {Case{"", {1, 2}}, Case{"CreatureA#Monster_1", {1, 2, 3}},
                          Case{"CreatureAG#Monster_1#CreatureB", {1, 2, 3, 4}}}) {
        SCOPED_TRACE(c.collection);
        // As many boards are played as the pool has levels. Since no level comes twice, the visit
        // must show the whole pool, and the result does not depend on the order of the draw.
        GameScene scene({.levels = 6,
                         .levelsToPlay = static_cast<int>(c.drawnFrom.size()),
                         .timer = 1,
                         .firstLevels = 2,
                         .moreLevelsPerCreature = 1,
                         .recipe = false,
                         .collection = c.collection});
        std::set<int> shown;
        for (std::size_t i = 0; i < c.drawnFrom.size(); ++i) {
            shown.insert(scene.LevelShown());
            scene.Seconds(1.6);
        }
        EXPECT_EQ(shown, c.drawnFrom);
    }
}

TEST(UnblockLevelManager, ABoardWithoutMainBlockIsLoggedAndTimesOut) {
    GameScene scene({.levels = 2, .levelsToPlay = 2, .timer = 1, .mainBlocks = false});
    // The main block carries the item, so the manager logs that it has nowhere to put it and plays
    // on.
    EXPECT_TRUE(
        scene.engine.Logged("Unable to add item to board piece: the board has no main block"));
    // Nothing can be solved here, so both one-second boards have to end by their countdown.
    scene.Seconds(3.2);
    EXPECT_EQ(GlobalVariables::sceneToLoad, "06_PotionMaking");
    EXPECT_FALSE(scene.Group().miniGameTasks[0].completed);
}

} // namespace
