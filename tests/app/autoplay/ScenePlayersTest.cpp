#include "app/autoplay/ScenePlayers.h"
#include "app/autoplay/Journey.h"
#include "app/autoplay/Player.h"
#include "support/GameTest.h"

#include "brewing/PotionRecipe.h"
#include "core/GlobalVariables.h"

#include "platform/content/Resources.h"
#include "platform/scenes/SceneManager.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// A mini-game player on the real scene, with the owl's recipe: it wins the game's tasks through
// the pointer alone, or, as the game to fail, leaves some undone; either way the game goes back
// to the cauldron.
class MiniGamePlayers : public GameTest {
protected:
    MiniGamePlayers() : GameTest(MOONBREW_CONTENT_DIR) {}
};

TEST_F(MiniGamePlayers, WinEachGameOrFailItAndGoBackToTheCauldron) {
    struct Case {
        const char* scene;
        ScenePlayer play;
        int group;
        bool fail;
    } cases[] = {
        {"07_HiddenObject", PlayHiddenObject, 0, false},
        {"07_HiddenObject", PlayHiddenObject, 0, true},
        {"08_Gardening", PlayGardening, 1, false},
        {"08_Gardening", PlayGardening, 1, true},
        // Its boards have walls that are not drawn, which the player finds by trying.
        {"09_Unblock", PlayUnblock, 2, false},
        {"09_Unblock", PlayUnblock, 2, true},
        {"10_MemoryGame", PlayMemory, 3, false},
        {"10_MemoryGame", PlayMemory, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + (c.fail ? " failed" : " won"));
        statics.Reset();
        GlobalVariables::ChoosePotionRecipe(
            *Resources::Load<PotionRecipe>("PotionRecipes/Creatures/CreatureOwl"));
        ASSERT_TRUE(engine->scenes.LoadNow(c.scene));
        Player player(*engine, 5, [this] { engine.Step(); });
        Journey journey;
        if (c.fail) journey.failGame = c.group;
        try {
            c.play(player, journey);
            player.WaitForScene("06_PotionMaking", 420);
        } catch (const PlayFailure& failure) {
            ADD_FAILURE() << failure.what();
            continue;
        }
        const MiniGameTasks& group = *GlobalVariables::selectedPotionRecipe->ingredients[c.group];
        EXPECT_TRUE(group.miniGamePlayed);
        bool all = std::all_of(group.miniGameTasks.begin(), group.miniGameTasks.end(),
                               [](const MiniGameTask& task) { return task.completed; });
        EXPECT_EQ(all, !c.fail);
    }
}

} // namespace
