#include "platform/objects/GameObject.h"
#include "support/GameTest.h"
#include "support/SceneBuilder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class FirstPlayHintTest : public GameTest {
protected:
    // Visits a game's scene and tells whether its tutorial showed.
    bool Visit(const std::string& game) {
        build::Object tutorial("Tutorial");
        tutorial.Add(build::Component("FirstPlayHint", {{"game", game}}));
        engine.LoadScene(game, build::SceneFile({tutorial}));
        engine.Step();
        return platform::GameObject::FindInScenes("Tutorial", true)->activeSelf();
    }
};

TEST_F(FirstPlayHintTest, EachGameShowsItsHintOnlyTheFirstTime) {
    EXPECT_TRUE(Visit("HiddenObject"));
    EXPECT_FALSE(Visit("HiddenObject"));
    EXPECT_TRUE(Visit("Unblock"));
    EXPECT_FALSE(Visit("Unblock"));
    EXPECT_FALSE(Visit("HiddenObject"));
    // Kept in the store, so later runs skip it too.
    EXPECT_TRUE(engine->prefs.HasKey("firstPlayHintHiddenObject"));
    EXPECT_TRUE(engine->prefs.HasKey("firstPlayHintUnblock"));
}

} // namespace
