/*
 * Checks the global game state: what a reset clears and what it must leave, and how the object
 * carrying GlobalVariables behaves across scene loads. The values are static, so a test reads and
 * writes them without any object in a scene.
 */
#include "support/GameTest.h"

#include "brewing/PotionRecipe.h"
#include "core/GlobalVariables.h"
#include "game/GameTypes.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

using GameState = GameTest;

TEST_F(GameState, ResetEndsTheBrewButKeepsTheSceneChangeAndThePause) {
    Picture hat;
    PotionRecipe recipe;
    // The values differ from the ones a reset gives, so a field it missed would show. The last
    // three set here must survive it.
    GlobalVariables::selectedCharacter = "Character_2";
    GlobalVariables::selectedPotionRecipe = &recipe;
    GlobalVariables::lastMiniGamePlayed = 3;
    GlobalVariables::lastCreatureUnlocked = "CreatureOwl";
    GlobalVariables::characterDressUpData.hat = &hat;
    GlobalVariables::sceneToLoad = "06_PotionMaking";
    GlobalVariables::previousScene = "11_Collection";
    GlobalVariables::paused = true;

    GlobalVariables::ResetGlobalVariables();

    EXPECT_EQ(GlobalVariables::selectedCharacter, "Character_0");
    EXPECT_FALSE(GlobalVariables::selectedPotionRecipe);
    EXPECT_EQ(GlobalVariables::lastMiniGamePlayed, -1);
    EXPECT_EQ(GlobalVariables::lastCreatureUnlocked, "");
    EXPECT_FALSE(GlobalVariables::characterDressUpData.hat);
    EXPECT_EQ(GlobalVariables::sceneToLoad, "06_PotionMaking");
    EXPECT_EQ(GlobalVariables::previousScene, "11_Collection");
    EXPECT_TRUE(GlobalVariables::paused);
}

TEST_F(GameState, ItsObjectOutlivesSceneLoadsAndAllowsOneTouch) {
    // Switched on first, so that the component's turning it off can be seen.
    engine->application.multiTouch = true;
    engine.LoadScene("Start", R"(version: 1
objects:
  - name: Globals
    components: [{type: GlobalVariables}]
)");
    EXPECT_FALSE(engine->application.multiTouch);
    engine.LoadScene("Next", "version: 1\nobjects: []\n");
    // The scene Next has no objects of its own, so what is found here was carried over from Start.
    GameObject* globals = GameObject::FindInScenes("Globals");
    ASSERT_NE(globals, nullptr);
    globals->GetComponent<GlobalVariables>()->DisableLog();
    EXPECT_FALSE(engine->log.Enabled());
}

} // namespace
