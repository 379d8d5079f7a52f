/*
 * Checks at four screen shapes that the garden's touch targets are large enough and far enough
 * apart. The spots are moved through their phases by direct calls instead of gestures, and the
 * targets are measured at three stages along the way.
 */
#include "support/GameTest.h"
#include "support/TouchTargets.h"

#include "brewing/PotionRecipe.h"
#include "core/GlobalVariables.h"
#include "minigames/gardening/Plant.h"

#include "platform/content/Resources.h"
#include "platform/objects/GameObject.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

class GardenTouch : public GameTest, public ::testing::WithParamInterface<Vec2> {
protected:
    GardenTouch() : GameTest(MOONBREW_CONTENT_DIR) {}

    static Plant& Spot(int n) {
        return *GameObject::FindInScenes("Canvas/Garden/Spot" + std::to_string(n))
                    ->GetComponent<Plant>();
    }
    // Steps two frames before measuring. The minimum of three keeps the check from passing on an
    // empty or nearly empty list.
    void CheckTargets(const char* when) {
        SCOPED_TRACE(when);
        engine.Step(2);
        std::vector<TouchTarget> targets = TouchTargets(engine->scenes.ActiveScene());
        ASSERT_GE(targets.size(), 3u);
        ExpectLargeAndApart(targets);
    }
};

// At the start, with every hole dug (and the hint button), and with every can out.
TEST_P(GardenTouch, TargetsAreLargeAndApartAtEachStage) {
    // Set before the load, so the scene starts at the size under test.
    Screen::SetSize(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
    GlobalVariables::ChoosePotionRecipe(
        *Resources::Load<PotionRecipe>("PotionRecipes/Creatures/CreatureBunny"));
    ASSERT_TRUE(engine->scenes.LoadNow("08_Gardening"));
    engine.Step(60);
    CheckTargets("at the start");
    // Two finished actions per spot stand for raking and digging; the third, further down, opens
    // the way for SelectSeed.
    for (int n = 1; n <= 3; ++n) {
        Spot(n).ActionDoneInPhase();
        Spot(n).ActionDoneInPhase();
    }
    CheckTargets("with the holes dug");
    for (int n = 1; n <= 3; ++n) {
        Spot(n).ActionDoneInPhase();
        Spot(n).SelectSeed("Seeds", Resources::Load<Picture>("Pictures/Ingredients/Flowers/Rose"));
    }
    // Waits out the seed bag's own duration with ten frames to spare, so a change to that constant
    // carries over.
    engine.Step(static_cast<int>(Plant::seedBagSeconds * 60) + 10);
    CheckTargets("with the cans out");
}

// The shapes are 16:9, 19.5:9, 4:3 and 16:10.
INSTANTIATE_TEST_SUITE_P(Shapes, GardenTouch,
                         ::testing::Values(Vec2{1920, 1080}, Vec2{2340, 1080}, Vec2{2048, 1536},
                                           Vec2{1920, 1200}));

} // namespace
