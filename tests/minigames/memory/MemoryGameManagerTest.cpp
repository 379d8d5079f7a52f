/*
 * Checks the part of the memory game around the board: handing the recipe's pictures over,
 * completing tasks as pairs are found, running the clock and leaving for the potion scene. The
 * game can end by the last pair or by the clock, and both ways must set the same globals. Many
 * waits are placed just before or just after a tick, so their lengths belong together.
 */
#include "MemoryTable.h"

#include "brewing/MiniGameTasks.h"

#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <set>

using namespace platform;

namespace {

using MemoryManager = MemoryTable;

// The memory game's tasks are the recipe's fourth group, matching the 3 expected in
// lastMiniGamePlayed. Usable only after a Make with a recipe.
MiniGameTasks& Group() {
    return *GlobalVariables::selectedPotionRecipe->ingredients[3];
}

std::string TimerText() {
    return GameObject::FindInScenes("Canvas/TimerText")->GetComponent<Text>()->text;
}

TEST_F(MemoryManager, TheRecipesPicturesGoToTheBoardInTaskOrder) {
    Make({.recipePictures = 3});
    ASSERT_EQ(manager->mandatorySprites.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(manager->mandatorySprites[i].Get(),
                  Resources::Load<Picture>("Pics/R" + std::to_string(i)));
    EXPECT_EQ(board->mandatoryObjectsCount, 3);
}

TEST_F(MemoryManager, APairFoundCompletesItsTaskAndNoOther) {
    Make({.flashDuration = 0, .recipePictures = 2});
    // Picture R1 belongs to the second task, so a mix-up of the order would complete task 0
    // instead.
    std::vector<GameObject*> pair = PairOf(Resources::Load<Picture>("Pics/R1"));
    engine.Tap(*pair[0]);
    engine.Tap(*pair[1]);
    Seconds(1.3);
    EXPECT_FALSE(Group().miniGameTasks[0].completed);
    EXPECT_TRUE(Group().miniGameTasks[1].completed);
    EXPECT_FALSE(Group().miniGamePlayed);

    // An optional pair completes nothing.
    for (GameObject* card : Cards())
        if (card->activeSelf() && PictureOf(*card)->name()[0] == 'O') {
            std::vector<GameObject*> other = PairOf(PictureOf(*card));
            engine.Tap(*other[0]);
            engine.Tap(*other[1]);
            Seconds(1.3);
            // One optional pair is enough. Six pairs less the recipe pair and this one leave the 4
            // checked below.
            break;
        }
    EXPECT_FALSE(Group().miniGameTasks[0].completed);
    EXPECT_EQ(board->objectsToFind, 4);
}

TEST_F(MemoryManager, TheLastPairEndsTheGameAtOnceAndTheClockStops) {
    for (int recipe : {2, -1}) {
        SCOPED_TRACE(recipe < 0 ? "no recipe" : "a recipe");
        // The second pass plays without a recipe, so the one chosen in the first must be cleared.
        GameStatics::Reset();
        engine.lines.clear();
        // Two pairs for two recipe pictures, so finding both also completes each task.
        Make({.boardSize = {2, 2}, .flashDuration = 0, .recipePictures = recipe, .timer = 30});
        std::set<const Picture*> pictures;
        for (GameObject* card : Cards())
            pictures.insert(PictureOf(*card));
        for (const Picture* picture : pictures) {
            std::vector<GameObject*> pair = PairOf(picture);
            engine.Tap(*pair[0]);
            engine.Tap(*pair[1]);
            Seconds(1.3);
        }
        EXPECT_EQ(GlobalVariables::sceneToLoad, "06_PotionMaking");
        EXPECT_EQ(GlobalVariables::lastMiniGamePlayed, 3);
        if (recipe > 0) {
            EXPECT_TRUE(Group().miniGamePlayed);
            EXPECT_TRUE(Group().AllTasksCompleted());
        }
        std::string shown = TimerText();
        Seconds(3);
        EXPECT_EQ(TimerText(), shown) << "the clock stopped with the game";
        EXPECT_FALSE(engine.Logged("Time up!"));
    }
}

TEST_F(MemoryManager, TheClockStartsAfterTheFlashAndEndsTheGameWithOnlyTheFoundTasks) {
    Make({.flashDuration = 2, .recipePictures = 2, .timer = 5});
    EXPECT_EQ(TimerText(), "5");
    // The first tick comes at 2 + 0.5 + 1 = 3.5 seconds: flash, half a second, then a full second.
    // At 3.4 the text still shows 5, and at 3.6 it shows 4.
    Seconds(2 + 0.5 + 0.9);
    EXPECT_EQ(TimerText(), "5") << "the clock waits for the flash";
    Seconds(0.2);
    EXPECT_EQ(TimerText(), "4");
    std::vector<GameObject*> pair = PairOf(Resources::Load<Picture>("Pics/R0"));
    engine.Tap(*pair[0]);
    engine.Tap(*pair[1]);
    // Ticks at 4.5, 5.5, 6.5 and 7.5 bring 4 down to 0 before this wait ends at 7.6. The pair was
    // tapped early enough to be judged first.
    Seconds(4);
    EXPECT_EQ(manager->timeLeft, 0);
    EXPECT_EQ(TimerText(), "0");
    EXPECT_TRUE(engine.Logged("Time up!"));
    EXPECT_EQ(GlobalVariables::sceneToLoad, "06_PotionMaking");
    EXPECT_EQ(GlobalVariables::lastMiniGamePlayed, 3);
    EXPECT_TRUE(Group().miniGamePlayed);
    EXPECT_TRUE(Group().miniGameTasks[0].completed);
    EXPECT_FALSE(Group().miniGameTasks[1].completed);
}

TEST_F(MemoryManager, WithAShortFlashTheClockStartsAfterItsSeconds) {
    Make({.flashDuration = 1, .timer = 10});
    // The short flash is not shown, yet its second still delays the clock: the first tick is due
    // at 1 + 0.5 + 1 = 2.5, between the two checks.
    Seconds(1 + 0.5 + 0.9);
    EXPECT_EQ(TimerText(), "10");
    Seconds(0.2);
    EXPECT_EQ(TimerText(), "9");
}

TEST_F(MemoryManager, TimeUpWithoutARecipeStillSetsTheLastGamePlayed) {
    Make({.flashDuration = 0, .timer = 1});
    Seconds(2);
    EXPECT_TRUE(engine.Logged("Time up!"));
    EXPECT_EQ(GlobalVariables::lastMiniGamePlayed, 3);
    EXPECT_EQ(GlobalVariables::sceneToLoad, "06_PotionMaking");
}

TEST_F(MemoryManager, ThePauseHoldsTheClock) {
    Make({.flashDuration = 0, .timer = 10});
    Seconds(1.6);
    EXPECT_EQ(TimerText(), "9");
    GlobalVariables::paused = true;
    // Long enough for five ticks, so a clock that ignored the pause would show. The wait under way
    // does run out meanwhile, which is why 8 appears within a tenth of a second after the pause.
    Seconds(5);
    EXPECT_EQ(TimerText(), "9");
    EXPECT_EQ(manager->timeLeft, 9);
    GlobalVariables::paused = false;
    Seconds(0.1);
    EXPECT_EQ(TimerText(), "8") << "the second waited out goes on at once";
    Seconds(1);
    EXPECT_EQ(TimerText(), "7");
}

TEST_F(MemoryManager, WithoutABoardTheGameIsReportedAndTheClockStillEndsIt) {
    // No pair can be found without a board, so the clock alone must end the game.
    Make({.timer = 2, .withBoard = false});
    EXPECT_TRUE(engine.Logged("board"));
    Seconds(3);
    EXPECT_TRUE(engine.Logged("Time up!"));
    EXPECT_EQ(GlobalVariables::lastMiniGamePlayed, 3);
}

} // namespace
