/*
 * Plays the gardening scene from its load to its end to check what belongs to the level rather
 * than to one spot: the strip of wanted flowers, the finish and the hint button. Most tests grow
 * spots through the fixture or call the manager's methods directly, then read the scene objects,
 * the manager's fields and the values left in GlobalVariables. The chosen recipe is shared state
 * that has to be set before the scene loads, so the variant without one is a fixture of its own.
 */
#include "minigames/gardening/GardenScene.h"

#include "core/MenuManager.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

using platform::GameObject;
using platform::Image;

namespace {

using GardeningLevelManagerTest = GardenScene;

// The recipe is chosen inside the base constructor, just before the scene loads, so leaving it out
// has to be asked for there; a constructor body here would run too late.
class GardenWithoutRecipe : public GardenScene {
protected:
    GardenWithoutRecipe() : GardenScene(false) {}
};

TEST_F(GardeningLevelManagerTest, TheStripShowsTheFlowersTheRecipeAsksFor) {
    GameObject* strip = Find("Canvas/ToPlant");
    ASSERT_EQ(strip->childCount(), 2);
    const char* flowers[] = {"Daisy", "Rose"};
    for (int i = 0; i < 2; ++i) {
        GameObject* item = strip->GetChild(i);
        EXPECT_EQ(item->name(), "ItemToPlant_" + std::to_string(i));
        EXPECT_EQ(item->GetComponent<Image>()->picture.Get(), Flower(flowers[i]));
        EXPECT_EQ((item->rect()->sizeDelta), (platform::Vec2{80, 80}));
    }
    // The strip's width grows with its items: two flowers give twice the widening.
    EXPECT_FLOAT_EQ(strip->rect()->sizeDelta.x, 2 * GardeningLevelManager::stripWidening);
}

TEST_F(GardenWithoutRecipe, TheStripStaysEmptyAndTheEndStillCounts) {
    EXPECT_EQ(Find("Canvas/ToPlant")->childCount(), 0);
    for (int n = 1; n <= 3; ++n)
        Grow(n, "Rose");
    EXPECT_EQ(GlobalVariables::lastMiniGamePlayed, GardeningLevelManager::gardeningGroup);
    EXPECT_TRUE(engine.Logged("Gardening is done"));
}

TEST_F(GardeningLevelManagerTest, EverySpotDoneEndsTheGardenAndTheNextButtonLeadsBack) {
    Grow(2, "Rose");
    // The sunflower is not in the recipe, yet its spot counts towards the end like the others; the
    // rose and the daisy alone complete the two tasks.
    Grow(1, "Sunflower");
    EXPECT_FALSE(manager->levelFinished);
    Grow(3, "Daisy");
    EXPECT_TRUE(manager->levelFinished);
    MiniGameTasks& group = *GlobalVariables::selectedPotionRecipe->ingredients[1];
    EXPECT_TRUE(group.miniGamePlayed);
    EXPECT_TRUE(group.miniGameTasks[0].completed);
    EXPECT_TRUE(group.miniGameTasks[1].completed);
    EXPECT_EQ(GlobalVariables::lastMiniGamePlayed, 1);

    // Checks 0.2 seconds before the button is due, then 0.1 seconds after it.
    Wait(GardeningLevelManager::nextButtonSeconds - 0.2);
    EXPECT_FALSE(Shown("Canvas/ButtonNext"));
    Wait(0.3);
    ASSERT_TRUE(Shown("Canvas/ButtonNext"));
    Find("Canvas/ButtonNext")->GetComponent<platform::Button>()->onClick.Invoke();
    EXPECT_EQ(GlobalVariables::sceneToLoad, "06_PotionMaking");
    // No ads facade in this scene: the interstitial is skipped, and the way back goes on.
    Wait(4);
    EXPECT_EQ(engine->scenes.ActiveScene().name(), "06_PotionMaking");
}

TEST_F(GardeningLevelManagerTest, TheHintButtonShowsUntilItsFirstUse) {
    const std::string hint = "Canvas/HintButtonHolder";
    struct Step {
        const char* what;
        void (GardeningLevelManager::*call)();
        bool shown;
    };
    // The steps share one manager and build on each other, so their order matters: three seeds
    // leave the button up and the fourth hides it.
    const Step steps[] = {
        {"a hole dug", &GardeningLevelManager::ShowHintButton, true},
        {"a first seed", &GardeningLevelManager::HideHintButton, true},
        {"a second seed", &GardeningLevelManager::HideHintButton, true},
        {"a third seed", &GardeningLevelManager::HideHintButton, true},
        {"a fourth seed hides it", &GardeningLevelManager::HideHintButton, false},
        {"a later hole shows it again", &GardeningLevelManager::ShowHintButton, true},
        {"opened", &GardeningLevelManager::HintButtonClick, false},
        {"never again", &GardeningLevelManager::ShowHintButton, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        (manager->*step.call)();
        EXPECT_EQ(Shown(hint), step.shown);
    }
    // Showing the button again did not reset the count of seeds.
    EXPECT_EQ(manager->seedCounter, 4);
    EXPECT_TRUE(Shown(GardeningLevelManager::hintPopUpPath));
}

} // namespace
