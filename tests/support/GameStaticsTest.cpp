/*
 * Moves the statics away from their start-up values, calls Reset in the middle of the test and
 * reads them back. Plain values are compared directly, while the events and the sound manager's
 * instance are checked by using them again. The fixture resets the statics before and after the
 * test as well, so a failure here leaves nothing changed for the next one.
 */
#include "support/GameTest.h"

#include "ads/AdsManager.h"
#include "audio/SoundRig.h"
#include "brewing/ItemType.h"
#include "brewing/PotionRecipe.h"
#include "core/GlobalVariables.h"
#include "core/MenuManager.h"
#include "dressup/SelectCategoryButton.h"

#include <gtest/gtest.h>

namespace {

using Statics = GameTest;

TEST_F(Statics, ResetBringsBackEveryStaticAsAFreshRunHasIt) {
    SoundRig sounds;
    engine.Step();
    platform::Picture hat;
    PotionRecipe recipe;
    GlobalVariables::sceneToLoad = "06_PotionMaking";
    GlobalVariables::selectedCharacter = "Character_2";
    // The recipe and the hat are locals, so these statics would point at dead objects if nothing
    // cleared them before the test returns.
    GlobalVariables::selectedPotionRecipe = &recipe;
    GlobalVariables::lastMiniGamePlayed = 3;
    GlobalVariables::previousScene = "11_Collection";
    GlobalVariables::lastCreatureUnlocked = "CreatureOwl";
    GlobalVariables::paused = true;
    GlobalVariables::characterDressUpData.hat = &hat;
    SoundManager::musicOn = 0;
    SoundManager::soundOn = 0;
    MenuManager::mainSceneLoadCount = 2;
    GlobalVariables::gameFinished = true;
    GlobalVariables::celebrating = true;
    ItemType::currentItemType = MiniGamesEnum::MemoryGame;
    int rewards = 0;
    AdsManager::OnVideoRewarded.AddListener([&] { ++rewards; });
    int announcements = 0;
    SelectCategoryButton::categorySelected.AddListener(
        [&](const std::string&) { ++announcements; });
    // Stops the test unless the first rig's manager really is the instance; otherwise the last
    // check would prove nothing about the reset.
    ASSERT_EQ(SoundManager::Instance(), sounds.manager);

    GameStatics::Reset();

    EXPECT_EQ(GlobalVariables::sceneToLoad, "");
    EXPECT_EQ(GlobalVariables::selectedCharacter, "Character_0");
    EXPECT_FALSE(GlobalVariables::selectedPotionRecipe);
    EXPECT_EQ(GlobalVariables::lastMiniGamePlayed, -1);
    EXPECT_EQ(GlobalVariables::previousScene, "");
    EXPECT_EQ(GlobalVariables::lastCreatureUnlocked, "");
    EXPECT_FALSE(GlobalVariables::paused);
    EXPECT_FALSE(GlobalVariables::characterDressUpData.hat);
    EXPECT_EQ(SoundManager::musicOn, 1);
    EXPECT_EQ(SoundManager::soundOn, 1);
    EXPECT_EQ(MenuManager::mainSceneLoadCount, 0);
    EXPECT_FALSE(GlobalVariables::gameFinished);
    EXPECT_FALSE(GlobalVariables::celebrating);
    EXPECT_EQ(ItemType::currentItemType, MiniGamesEnum::HiddenObject);
    // An event has no value to compare, so it is fired: the count stays 0 only if the listener is
    // gone.
    AdsManager::OnVideoRewarded.Invoke();
    EXPECT_EQ(rewards, 0) << "a reward listener of one test does not hear the next one's videos";
    SelectCategoryButton::categorySelected.Invoke("Hats");
    EXPECT_EQ(announcements, 0);
    // The first rig is still in scope, so the new manager becomes the instance only if the reset
    // forgot the old one.
    SoundRig next;
    platform::Ref<platform::GameObject> nextObject = next.object;
    engine.Step();
    EXPECT_TRUE(nextObject) << "a manager made after the reset is the first of its run";
    EXPECT_EQ(SoundManager::Instance(), next.manager);
}

} // namespace
