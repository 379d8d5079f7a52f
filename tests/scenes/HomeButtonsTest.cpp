/*
 * Measures the buttons of the home screen on four screen shapes. Collect walks the scene from its
 * roots and turns each usable button's rectangle into canvas units, then the test compares every
 * button with the limits and with the buttons after it in the list.
 */
#include "support/GameTest.h"

#include "platform/objects/GameObject.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace platform;

namespace {

struct Target {
    std::string name;
    Rect rect;
};

// The buttons a child can tap now, in canvas units (1080 of them span the 10 world units).
void Collect(const GameObject& object, std::vector<Target>& out) {
    // An inactive object hides its children too, so the walk stops at it.
    if (!object.activeInHierarchy()) return;
    // A button that is switched off takes no tap and is left out of the spacing rules.
    if (auto* button = object.GetComponent<Button>(); button && button->isActiveAndEnabled()) {
        Rect world = RectLayout::WorldRect(object);
        out.push_back({object.name(), {world.min * 108, world.max * 108}});
    }
    for (const auto& child : object.children())
        Collect(*child, out);
}

class HomeButtons : public GameTest, public ::testing::WithParamInterface<Vec2> {
protected:
    HomeButtons() : GameTest(MOONBREW_CONTENT_DIR) {}
};

// Every button of the home screen is at least 120 units across with 60 between any two, on
// every screen shape.
TEST_P(HomeButtons, AreLargeAndApart) {
    // The size comes from the test parameter and must be in place before the scene loads.
    Screen::SetSize(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
    ASSERT_TRUE(engine->scenes.LoadNow("02_HomeScreen"));
    engine.Step(2);
    std::vector<Target> targets;
    for (const auto& root : engine->scenes.ActiveScene().roots())
        Collect(*root, targets);
    // Guards against a walk that finds too little, which would let the loops pass without checking
    // much.
    ASSERT_GE(targets.size(), 5u);
    for (size_t i = 0; i < targets.size(); ++i) {
        const Target& a = targets[i];
        EXPECT_GE(a.rect.width(), 120 - 0.01f) << a.name;
        EXPECT_GE(a.rect.height(), 120 - 0.01f) << a.name;
        // Starting at i + 1 checks each pair once and never a button against itself.
        for (size_t j = i + 1; j < targets.size(); ++j) {
            const Target& b = targets[j];
            // Takes the widest gap along either axis: a ending at x 220 and b starting at x 300
            // are 80 apart, which passes. Buttons that overlap give a negative number and fail.
            float apart = std::max({b.rect.min.x - a.rect.max.x, a.rect.min.x - b.rect.max.x,
                                    b.rect.min.y - a.rect.max.y, a.rect.min.y - b.rect.max.y});
            EXPECT_GE(apart, 60 - 0.01f) << a.name << " and " << b.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, HomeButtons,
                         ::testing::Values(Vec2{1920, 1080}, Vec2{2340, 1080}, Vec2{2048, 1536},
                                           Vec2{1920, 1200}));

} // namespace
