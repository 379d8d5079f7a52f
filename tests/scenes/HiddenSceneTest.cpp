/*
 * Checks the hidden-object scene: its layouts, a won round, hints earned by a video, and how a
 * hinted and then found object looks. Enter chooses a recipe, loads the scene and takes hold of
 * its level manager, whose chosen items are indexes into the children of the hidden objects
 * holder. The tests tap those children or call the manager directly, then read the result from the
 * manager, the recipe's first group and the preferences. For the video, fake ad services stand in
 * and the test itself delivers the result.
 */
#include "support/GameTest.h"

#include "ads/FakeAdServices.h"

#include "ads/AdsManager.h"
#include "brewing/MiniGameTasks.h"
#include "brewing/PotionRecipe.h"
#include "core/GamePrefs.h"
#include "core/GlobalVariables.h"
#include "minigames/hidden/AdvancedLevelData.h"
#include "minigames/hidden/HiddenLevelManager.h"

#include "platform/ads/AdServices.h"
#include "platform/content/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

const char* const recipes[] = {"CreatureOwl",    "CreatureBat",    "CreatureBear",
                               "CreatureBunny",  "CreatureDragon", "CreatureFrog",
                               "CreatureKitten", "CreatureUnicorn"};

// The real "07_HiddenObject" with a recipe chosen.
class HiddenScene : public GameTest {
protected:
    HiddenScene() : GameTest(MOONBREW_CONTENT_DIR) {}

    // The recipe has to be in place before the load. The manager belongs to the loaded scene, so
    // it is fetched afterwards, and a second call would replace the pointer.
    void Enter(const std::string& recipe) {
        GlobalVariables::ChoosePotionRecipe(
            *Resources::Load<PotionRecipe>("PotionRecipes/Creatures/" + recipe));
        EXPECT_TRUE(engine->scenes.LoadNow("07_HiddenObject"));
        // The scene is uncovered and the list rises.
        engine.Step(90);
        manager =
            GameObject::FindInScenes("Canvas/LevelManager")->GetComponent<HiddenLevelManager>();
    }

    HiddenLevelManager* manager = nullptr;
};

TEST_F(HiddenScene, EveryLayoutPlacesAllObjectsAndEveryRecipeBottleIsInThePicture) {
    Enter("CreatureOwl");
    GameObject& holder = *manager->hiddenObjectsHolder;
    EXPECT_GE(holder.childCount(), 30);
    EXPECT_GE(manager->levels.size(), 3u);
    // Every layout must have as many items as the holder has children; a layout that is one item
    // short fails under its own name.
    for (auto& level : manager->levels)
        EXPECT_EQ(level->items.size(), static_cast<std::size_t>(holder.childCount()))
            << level->name();
    for (const char* name : recipes) {
        SCOPED_TRACE(name);
        auto* recipe =
            Resources::Load<PotionRecipe>(std::string("PotionRecipes/Creatures/") + name);
        // Group 0 holds the tasks of this game. One child showing the task's picture is enough, so
        // the flag is gathered over all the children.
        for (const MiniGameTask& task : recipe->ingredients[0]->miniGameTasks) {
            bool inPicture = false;
            for (auto& child : holder.children())
                inPicture |=
                    child->Find("AnimationHolder/ItemImage")->GetComponent<Image>()->picture ==
                    task.taskItem;
            EXPECT_TRUE(inPicture) << task.taskItem->name();
        }
    }
}

TEST_F(HiddenScene, FindingEveryListedObjectByTapsGoesBackToTheCauldron) {
    Enter("CreatureOwl");
    ASSERT_FALSE(GlobalVariables::paused) << "play begins once the list is up";
    MiniGameTasks& group = *GlobalVariables::selectedPotionRecipe->ingredients[0];
    // A copy, so the loop is not disturbed if finding an object changes the manager's own list.
    std::vector<int> toFind = manager->chosenItems;
    EXPECT_EQ(toFind.size(), 6u);
    for (int object : toFind)
        engine.Tap(
            *manager->hiddenObjectsHolder->GetChild(object)->Find("AnimationHolder/ItemImage"));
    EXPECT_TRUE(engine.Logged("Game Over!!! Win!!!"));
    EXPECT_TRUE(group.miniGamePlayed);
    EXPECT_TRUE(group.AllTasksCompleted());
    engine.Step(3 * 60);
    // Checks the scene that is due to load, not the active one, so the test need not wait for the
    // transition to end.
    EXPECT_EQ(GlobalVariables::sceneToLoad, "06_PotionMaking");
    EXPECT_EQ(GlobalVariables::lastMiniGamePlayed, 0);
}

TEST_F(HiddenScene, AVideoWatchedWithNoHintsLeftGivesHintsAndItsOfferShowsThem) {
    auto secondService = std::make_unique<FakeSecondService>();
    // The reference is taken before ownership moves to the ad services, because the test still has
    // to set the service up and call its result later.
    FakeSecondService& second = *secondService;
    second.ready = true;
    AdServices::Get().Use(std::make_unique<FakeFirstService>(engine->mainThread),
                          std::move(secondService));
    // Stored before Enter, so the scene starts with no hints and the hint button leads to the
    // video offer.
    engine->prefs.SetInt("Hints", 0);
    GameObject::Create("Ads")->AddComponent<AdsManager>();
    Enter("CreatureOwl");
    const std::string dialog = "Canvas/PopUps/PopUpDialog/AnimationHolder/Body/";
    // The offer is accepted twice before any video result arrives.
    for (int offer = 0; offer < 2; ++offer) {
        SCOPED_TRACE(offer ? "offered twice, watched once" : "offered once");
        GameObject& hint = *GameObject::FindInScenes("Canvas/HintHolder/HintButton");
        engine.Tap(hint);
        engine.Step(30);
        GameObject* picture = GameObject::FindInScenes(dialog + "ContentHolder/Picture", true);
        ASSERT_TRUE(picture->activeInHierarchy()) << "the offer shows what the video gives";
        EXPECT_EQ(picture->GetComponent<Image>()->picture, manager->hintsForVideoPicture);
        engine.Tap(*GameObject::FindInScenes(dialog + "ButtonsHolder/ButtonYes"));
        engine.Step(30);
    }
    ASSERT_TRUE(second.result);
    // Plays the part of a video watched to its end. Hints go from 0 to 3 and not to 6, since two
    // accepted offers with one finished video pay once.
    second.result(ShowResult::Finished);
    engine.Step();
    EXPECT_EQ(manager->hints, 3);
    EXPECT_EQ(GamePrefs::Hints(), 3);
    EXPECT_FALSE(
        GameObject::FindInScenes("Canvas/HintHolder/HintsLeftHolder/NoHints", true)->activeSelf());
    manager->Hint();
    EXPECT_EQ(manager->hints, 2) << "the hints given are there to use";
}

TEST_F(HiddenScene, AFoundObjectLeavesTheShelfAHintedOneGlowsAndTheDigitsSitOnTheirSign) {
    Enter("CreatureOwl");
    // The test counts on the hint choosing the first item of the list while nothing has been found
    // yet.
    GameObject& hinted = *manager->hiddenObjectsHolder->GetChild(manager->chosenItems.front());
    GameObject& sparkle = *hinted.Find("AnimationHolder/HintSparkle");
    EXPECT_FALSE(sparkle.activeInHierarchy());
    manager->Hint();
    engine.Step(90);
    EXPECT_TRUE(sparkle.activeInHierarchy()) << "the hint still shows after a second and a half";
    // The glow goes with a larger object, so the scale must be above its normal size at this
    // moment.
    EXPECT_GT(hinted.Find("AnimationHolder")->localScale.x, 1.1f);
    engine.Tap(*hinted.Find("AnimationHolder/ItemImage"));
    engine.Step(60);
    EXPECT_FALSE(sparkle.activeInHierarchy());
    GameObject& picture = *hinted.Find("AnimationHolder/ItemImage");
    // The found object is hidden in two ways, a fully transparent image and a holder shrunk to
    // zero, and both are checked.
    EXPECT_EQ(picture.GetComponent<Image>()->color.a, 0) << "no ghost is left on the shelf";
    EXPECT_EQ(hinted.Find("AnimationHolder")->localScale.x, 0);

    Rect digits =
        RectLayout::WorldRect(*GameObject::FindInScenes("Canvas/TimerHolder/TimeDisplay"));
    GameObject& plaque = *GameObject::FindInScenes("Canvas/TimerHolder/Plaque");
    Rect sign = RectLayout::WorldRect(plaque);
    // With two opposite corners inside the sign, the whole rectangle of digits is inside. The sign
    // must also come earlier among its siblings than the digits that sit on it.
    EXPECT_TRUE(sign.Contains(digits.min) && sign.Contains(digits.max));
    EXPECT_LT(plaque.GetSiblingIndex(),
              GameObject::FindInScenes("Canvas/TimerHolder/TimeDisplay")->GetSiblingIndex());
}

} // namespace
