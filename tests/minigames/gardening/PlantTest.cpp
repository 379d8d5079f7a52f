/*
 * Follows single garden spots through their five actions: rake, dig, tap the hole, pick a seed,
 * water. Four of these go through ActionDoneInPhase, while the seed arrives as an event that the
 * spot hears only while it waits for one. The tests check what is visible after each action, that
 * spots do not disturb each other, and what a finished spot reports to the recipe, the manager and
 * the tutorial. The last test builds a tiny scene of its own to see how a spot without its
 * children is logged.
 */
#include "minigames/gardening/GardenScene.h"
#include "support/SceneBuilder.h"

#include "tutorial/TutorialController.h"

#include "platform/ui/Image.h"

#include <gtest/gtest.h>

using platform::Image;

namespace {

using PlantTest = GardenScene;

TEST_F(PlantTest, EachActionShowsTheNextStepOfTheSpot) {
    const std::string spot = "Canvas/Garden/Spot1/";
    EXPECT_FALSE(Shown(spot + "HoleHolder"));
    EXPECT_TRUE(Shown(spot + "LeavesHolder"));

    Spot(1).ActionDoneInPhase();
    EXPECT_TRUE(Shown(spot + "HoleHolder"));
    // The hole is already visible after the first action, but its button stays off until the
    // second.
    EXPECT_FALSE(HoleTakesTaps(1));
    EXPECT_FALSE(Shown("Canvas/HintButtonHolder"));

    Spot(1).ActionDoneInPhase();
    EXPECT_TRUE(HoleTakesTaps(1));
    EXPECT_TRUE(Shown("Canvas/HintButtonHolder"));

    Spot(1).ActionDoneInPhase();
    engine.Step();
    EXPECT_FALSE(HoleTakesTaps(1));
    EXPECT_TRUE(Shown(Plant::seedPickerPath));
    // The spot listens for seeds only between the tap on its hole and the pick, which keeps a seed
    // from reaching the other spots.
    EXPECT_EQ(SeedListeners(1), 1);

    PickSeed(Flower("Rose"));
    // One second is enough for the picker to close but falls within the seed bag's time, so the
    // flower holder is still hidden although its picture is already set.
    Wait(1);
    EXPECT_FALSE(Shown(Plant::seedPickerPath));
    EXPECT_EQ(SeedListeners(1), 0);
    EXPECT_TRUE(Shown(spot + "SeedBagHolder"));
    EXPECT_FALSE(Shown(spot + "FlowerHolder"));
    EXPECT_EQ(Find(spot + "SeedBagHolder/AnimationHolder/Bag/SeedType")
                  ->GetComponent<Image>()
                  ->picture.Get(),
              Flower("Rose"));
    EXPECT_EQ(Grown(1), Flower("Rose"));
    // Waits out the rest of the bag's time, less the second already spent, plus a small margin.
    Wait(Plant::seedBagSeconds - 1 + 0.1);
    EXPECT_FALSE(Shown(spot + "SeedBagHolder"));
    EXPECT_TRUE(Shown(spot + "FlowerHolder"));
    EXPECT_TRUE(Shown(spot + "WateringCanHolder"));
    EXPECT_EQ(FlowerState(1), "Sprout");
    EXPECT_FALSE(Spot(1).levelFinished);

    Spot(1).ActionDoneInPhase();
    engine.Step();
    EXPECT_EQ(FlowerState(1), "FlowerOut");
    EXPECT_TRUE(Spot(1).levelFinished);
    EXPECT_TRUE(GlobalVariables::selectedPotionRecipe->ingredients[1]->miniGameTasks[1].completed);
    EXPECT_TRUE(Shown(spot + "HoleHolder"));
    Wait(Plant::holeHideSeconds + 0.1);
    EXPECT_FALSE(Shown(spot + "HoleHolder"));
    // The manager counts finished spots, not the five actions of this one.
    EXPECT_EQ(manager->actionsDoneInPhase, 1);
}

// The tools work the spots in any order; each spot keeps to its own steps, and the seed goes to
// the spot whose hole was tapped.
TEST_F(PlantTest, SpotsGoTheirOwnWayInAnyOrder) {
    Spot(3).ActionDoneInPhase();
    Spot(1).ActionDoneInPhase();
    Spot(3).ActionDoneInPhase();
    EXPECT_TRUE(HoleTakesTaps(3));
    EXPECT_FALSE(HoleTakesTaps(1));
    EXPECT_FALSE(Shown("Canvas/Garden/Spot2/HoleHolder"));
    Spot(3).ActionDoneInPhase();
    engine.Step();
    EXPECT_EQ(SeedListeners(3), 1);
    EXPECT_EQ(SeedListeners(1), 0);
    PickSeed(Flower("Daisy"));
    // Three actions and the seed make four; spot 1 stays at its single action and gets no flower.
    EXPECT_EQ(Spot(3).actionsDoneInPhase, 4);
    EXPECT_EQ(Spot(1).actionsDoneInPhase, 1);
    EXPECT_EQ(Grown(1), nullptr);
}

TEST_F(PlantTest, ASecondPickAfterTheSeedIsIgnored) {
    ReadyForSeed(2);
    PickSeed(Flower("Rose"));
    // Comes without a frame in between, so the first pick has to shut out the second at once.
    PickSeed(Flower("Poppy"));
    EXPECT_EQ(Spot(2).actionsDoneInPhase, 4);
    EXPECT_EQ(Grown(2), Flower("Rose"));
}

TEST_F(PlantTest, ASeedThatIsNoPictureLeavesThePickerOpen) {
    ReadyForSeed(1);
    // The recipe is an asset, so the event can carry it, but it is no picture. The spot stays at
    // three actions and keeps listening, and the next pick still works.
    PickSeed(GlobalVariables::selectedPotionRecipe.Get());
    EXPECT_TRUE(engine.Logged("Canvas/Garden/Spot1: the chosen seed is not a picture"));
    EXPECT_EQ(Spot(1).actionsDoneInPhase, 3);
    EXPECT_EQ(SeedListeners(1), 1);
    PickSeed(Flower("Daisy"));
    EXPECT_EQ(Spot(1).actionsDoneInPhase, 4);
}

TEST_F(PlantTest, AFlowerTheRecipeDoesNotAskForCompletesNoTask) {
    Grow(1, "Poppy");
    EXPECT_TRUE(Spot(1).levelFinished);
    for (const auto& task : GlobalVariables::selectedPotionRecipe->ingredients[1]->miniGameTasks)
        EXPECT_FALSE(task.completed);
}

TEST_F(PlantTest, AnActionPastTheFifthOnlyLogs) {
    // Calls the step directly with a number past the last one. The expected text has to match the
    // log letter for letter, spelling included.
    Spot(2).PhaseOneActions(5);
    EXPECT_TRUE(engine.Logged("Action not handeled: 5"));
    Grow(2, "Daisy");
    // Growing used up the five actions, so this is a sixth; it must not report the spot to the
    // manager a second time.
    Spot(2).ActionDoneInPhase();
    EXPECT_EQ(manager->actionsDoneInPhase, 1);
}

TEST_F(PlantTest, TheFirstSpotsActionsAdvanceTheTutorial) {
    auto* tutorial = Find("Canvas/Tutorial")->GetComponent<TutorialController>();
    ASSERT_TRUE(Shown("Canvas/Tutorial"));
    Spot(2).ActionDoneInPhase();
    // Work on spot 2 leaves the tutorial where it is; only spot 1 moves it.
    EXPECT_EQ(tutorial->stepCounter, 0);
    Spot(1).ActionDoneInPhase();
    EXPECT_EQ(tutorial->stepCounter, 1);
    Spot(1).ActionDoneInPhase();
    Spot(1).ActionDoneInPhase();
    PickSeed(Flower("Daisy"));
    // Three actions and the seed advance it four steps, and the fifth action closes it.
    EXPECT_EQ(tutorial->stepCounter, 4);
    Wait(Plant::seedBagSeconds + 0.1);
    Spot(1).ActionDoneInPhase();
    EXPECT_FALSE(Shown("Canvas/Tutorial"));
}

} // namespace

namespace {

using PlantContent = GameTest;

// A spot drawn without its leaves is content's fault: the log names the spot and what it lacks.
TEST_F(PlantContent, ASpotMissingAChildIsLoggedWithItsPath) {
    // The spot has a Plant component but no children at all, so a bare scene is enough and the
    // real garden is not loaded.
    build::Object garden("Garden");
    garden.Add(build::Object("Spot").Add(build::Component("Plant")));
    engine.LoadScene("Lab", build::SceneFile({garden}));
    engine.Step();
    EXPECT_TRUE(engine.Logged("Garden/Spot"));
    EXPECT_TRUE(engine.Logged("LeavesHolder"));
}

} // namespace
