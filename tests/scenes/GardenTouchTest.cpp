/*
 * Measures the touch targets of the gardening scene at three stages of play and on four screen
 * shapes. Collect walks the active objects and gathers their rectangles, and ExpectLargeAndApart
 * checks the size of each and the gap between each pair. The plants are moved through their phases
 * by direct calls, without any dragging, so the stages must be reached in order.
 */
#include "support/GameTest.h"

#include "brewing/PotionRecipe.h"
#include "core/GlobalVariables.h"
#include "dragdrop/ItemDrag.h"
#include "minigames/gardening/Plant.h"

#include "platform/content/Resources.h"
#include "platform/objects/GameObject.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace platform;

namespace {

struct Target {
    std::string name;
    Rect rect;
};

// What a child can touch now, in canvas units (1080 of them span the 10 world units): buttons
// and draggable tools. The in-game menu folds its own buttons under its open button.
void Collect(const GameObject& object, std::vector<Target>& out) {
    // Returning here leaves out the whole branch below the object as well.
    if (!object.activeInHierarchy() || object.name() == "MenuButtons") return;
    auto* button = object.GetComponent<Button>();
    auto* item = object.GetComponent<ItemDrag>();
    if ((button && button->isActiveAndEnabled()) || (item && item->isActiveAndEnabled())) {
        Rect world = RectLayout::WorldRect(object);
        // 1080 / 10 gives 108 canvas units to a world unit. The full path is kept because the
        // three spots hold objects of the same name.
        out.push_back({object.path(), {world.min * 108, world.max * 108}});
    }
    for (const auto& child : object.children())
        Collect(*child, out);
}

class GardenTouch : public GameTest, public ::testing::WithParamInterface<Vec2> {
protected:
    GardenTouch() : GameTest(MOONBREW_CONTENT_DIR) {}

    static Plant& Spot(int n) {
        return *GameObject::FindInScenes("Canvas/Garden/Spot" + std::to_string(n))
                    ->GetComponent<Plant>();
    }
    void ExpectLargeAndApart(const char* when) {
        SCOPED_TRACE(when);
        // Lets the scene take in the latest phase change before anything is measured.
        engine.Step(2);
        std::vector<Target> targets;
        for (const auto& root : engine->scenes.ActiveScene().roots())
            Collect(*root, targets);
        // Without a minimum, an empty list would pass all the checks below.
        ASSERT_GE(targets.size(), 3u);
        for (size_t i = 0; i < targets.size(); ++i) {
            const Target& a = targets[i];
            // The small allowance absorbs rounding from the conversion out of world units.
            EXPECT_GE(a.rect.width(), 120 - 0.01f) << a.name;
            EXPECT_GE(a.rect.height(), 120 - 0.01f) << a.name;
            for (size_t j = i + 1; j < targets.size(); ++j) {
                const Target& b = targets[j];
                // The largest of the four signed gaps: with a at x 0 to 120 and b at x 180 to 300
                // in one row, 180 - 120 gives 60 while the vertical terms are negative.
                // Overlapping rectangles give a negative result. Diagonal neighbours need the
                // distance along one axis only.
                float apart = std::max({b.rect.min.x - a.rect.max.x, a.rect.min.x - b.rect.max.x,
                                        b.rect.min.y - a.rect.max.y, a.rect.min.y - b.rect.max.y});
                EXPECT_GE(apart, 60 - 0.01f) << a.name << " and " << b.name;
            }
        }
    }
};

// At the start, with every hole dug (and the hint button), and with every can out.
TEST_P(GardenTouch, TargetsAreLargeAndApartAtEachStage) {
    // Set before the load, so the scene is built for this shape from the start.
    Screen::SetSize(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
    GlobalVariables::ChoosePotionRecipe(
        *Resources::Load<PotionRecipe>("PotionRecipes/Creatures/CreatureBunny"));
    ASSERT_TRUE(engine->scenes.LoadNow("08_Gardening"));
    engine.Step(60);
    ExpectLargeAndApart("at the start");
    for (int n = 1; n <= 3; ++n) {
        // Two finished actions per spot, for the raking and the digging.
        Spot(n).ActionDoneInPhase();
        Spot(n).ActionDoneInPhase();
    }
    ExpectLargeAndApart("with the holes dug");
    for (int n = 1; n <= 3; ++n) {
        Spot(n).ActionDoneInPhase();
        Spot(n).SelectSeed("Seeds", Resources::Load<Picture>("Pictures/Ingredients/Flowers/Rose"));
    }
    // Waits out the seed bag at 60 frames a second, with ten frames to spare, before the cans are
    // measured.
    engine.Step(static_cast<int>(Plant::seedBagSeconds * 60) + 10);
    ExpectLargeAndApart("with the cans out");
}

// The shapes are 16:9, 19.5:9, 4:3 and 16:10.
INSTANTIATE_TEST_SUITE_P(Shapes, GardenTouch,
                         ::testing::Values(Vec2{1920, 1080}, Vec2{2340, 1080}, Vec2{2048, 1536},
                                           Vec2{1920, 1200}));

} // namespace
