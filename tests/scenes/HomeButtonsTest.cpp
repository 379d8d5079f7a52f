#include "support/GameTest.h"
#include "support/TouchTargets.h"

#include "platform/objects/GameObject.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Screen.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

class HomeButtons : public GameTest, public ::testing::WithParamInterface<Vec2> {
protected:
    HomeButtons() : GameTest(MOONBREW_CONTENT_DIR) {}
};

// Every button of the home screen is at least 120 units across with 60 between any two, on
// every screen shape.
TEST_P(HomeButtons, AreLargeAndApart) {
    Screen::SetSize(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
    ASSERT_TRUE(engine->scenes.LoadNow("02_HomeScreen"));
    engine.Step(2);
    std::vector<TouchTarget> targets = TouchTargets(engine->scenes.ActiveScene());
    ASSERT_GE(targets.size(), 5u);
    ExpectLargeAndApart(targets);
}

INSTANTIATE_TEST_SUITE_P(Shapes, HomeButtons,
                         ::testing::Values(Vec2{1920, 1080}, Vec2{2340, 1080}, Vec2{2048, 1536},
                                           Vec2{1920, 1200}));

} // namespace
