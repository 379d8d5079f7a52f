/*
 * Loads a scene in which one root object leaves the list of roots while the load is still going
 * on, and checks that its later siblings are loaded too.
 */
#include "support/TestEngine.h"

#include "platform/objects/Behaviour.h"
#include "platform/scenes/SceneManager.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Moves its object to the survivors when created, as game-wide objects do.
struct Keeper : Behaviour {
    void Awake() override { SceneManager::DontDestroyOnLoad(gameObject()); }
};

TEST(SurvivorLoad, ARootThatSurvivesOnCreationLeavesTheRootsAfterItAwake) {
    TestEngine engine;
    engine->types.Register<Keeper>("Keeper");
    engine.LoadScene("Start", R"(version: 1
objects:
  - {name: First}
  - {name: Kept, components: [{type: Keeper}]}
  - {name: Next}
  - {name: Last}
)");
    // Next and Last follow Kept in the scene, so they are the ones at risk if the load steps over
    // an entry once Kept has left the roots.
    for (const char* name : {"First", "Kept", "Next", "Last"})
        EXPECT_TRUE(GameObject::FindInScenes(name)) << name;
    EXPECT_EQ(GameObject::FindInScenes("Kept")->scene(), &engine->scenes.Survivors());
}

} // namespace
