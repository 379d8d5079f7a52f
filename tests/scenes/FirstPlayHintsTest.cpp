#include "support/GameTest.h"

#include "tutorial/TutorialController.h"
#include "tutorial/TutorialPoint.h"

#include "platform/objects/GameObject.h"
#include "platform/ui/RectLayout.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {

class FirstPlayHints : public GameTest {
protected:
    FirstPlayHints() : GameTest(MOONBREW_CONTENT_DIR) {}

    // Visits the scene until its play is under way; true when its tutorial shows.
    bool Visit(const std::string& scene) {
        EXPECT_TRUE(engine->scenes.LoadNow(scene));
        engine.Step(4 * 60);
        tutorial = GameObject::FindInScenes("Canvas/Tutorial", true);
        return tutorial->activeInHierarchy();
    }

    GameObject* tutorial = nullptr;
};

// Each mini-game's first visit shows its tutorial, on a point that lies on what the child is to
// touch, even where that is made only when play begins; later visits do not show it.
TEST_F(FirstPlayHints, ShowOnTheFirstVisitOnTheThingToTouch) {
    for (const char* scene : {"07_HiddenObject", "08_Gardening", "09_Unblock"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(Visit(scene));
        const TutorialStep* step = tutorial->GetComponent<TutorialController>()->GetCurrentStep();
        ASSERT_NE(step, nullptr);
        GameObject& point = *step->positionPoints.at(0);
        if (auto* rides = point.GetComponent<TutorialPoint>()) {
            GameObject* target = rides->Target();
            ASSERT_NE(target, nullptr);
            Rect rect = RectLayout::WorldRect(*target);
            EXPECT_EQ((point.position().xy()), ((rect.min + rect.max) * 0.5f));
        }
        EXPECT_FALSE(Visit(scene));
    }
}

} // namespace
