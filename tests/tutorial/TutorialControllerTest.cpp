/*
 * Runs short tutorials in a small scene and checks how the controller goes through the steps: when
 * a hint shows, what moves a step on, what takes touches meanwhile and what comes back at the end.
 * The tests build their steps with Hint, load them, and then drive time with Step and Wait, and
 * the controller with touches, NextStep or JumpToStep.
 */
#include "tutorial/TutorialScene.h"

#include "platform/input/EventSystem.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

using build::Map;
using platform::GameObject;
using platform::GraphicRaycaster;

namespace {

using TutorialControllerTest = TutorialScene;

// The description is made from the type, so a test can tell whose words are shown: a Text step
// gives "say Text".
Map Hint(const char* type, double delay, std::vector<build::Value> points = {"/Canvas/Target"}) {
    return Map{{"stepType", type},
               {"delay", delay},
               {"stepDescription", std::string("say ") + type},
               {"positionPoints", build::Value(points)}};
}

// Raycasts through the interface, so it tells what a touch at that place would reach, and not just
// which raycasters are on.
bool Hits(platform::Vec2 screen, const std::string& name) {
    for (const auto& hit : GraphicRaycaster::RaycastAll(screen))
        if (hit.gameObject && hit.gameObject->name() == name) return true;
    return false;
}

int DragThreshold() {
    return platform::EventSystem::current()->pixelDragThreshold;
}

TEST_F(TutorialControllerTest, EachStepShowsItsHintAfterItsDelay) {
    const char* types[] = {"Tap", "Shake", "PointAt", "Drag", "Text"};
    std::vector<build::Value> steps;
    for (const char* type : types)
        steps.push_back(Hint(type, 0.5));
    Load(steps, false);
    for (const char* type : types) {
        SCOPED_TRACE(type);
        // 0.4 s is short of the 0.5 s delay and 0.6 s is past it. NextStep clears the hint at
        // once, and the next step counts its delay from zero.
        Wait(0.4);
        EXPECT_EQ(HandState(), "None");
        Wait(0.2);
        EXPECT_EQ(HandState(), type);
        controller->NextStep();
        EXPECT_EQ(HandState(), "None");
    }
    EXPECT_EQ(Find("Tutorial/AnimationHolder/TutorialTextHolder/TutorialText")
                  ->GetComponent<platform::Text>()
                  ->text,
              "say Text");
}

TEST_F(TutorialControllerTest, BlockingLeavesOnlyTheTargetTouchableUntilTheEnd) {
    Load({Hint("Tap", 0), Hint("Tap", 0)});
    Step();
    Step();
    EXPECT_TRUE(On("Canvas/Target"));
    EXPECT_FALSE(On("Canvas"));
    EXPECT_FALSE(On("Canvas/Panel"));
    EXPECT_EQ(DragThreshold(), TutorialController::blockedDragThreshold);
    // Target lies 400 to the left of (960, 540), at (560, 540), and Other as far to the right, at
    // (1360, 540).
    EXPECT_TRUE(Hits({960 - 400, 540}, "Target"));
    EXPECT_FALSE(Hits({960 + 400, 540}, "Other"));

    controller->NextStep();
    EXPECT_TRUE(On("Canvas/Target"));
    EXPECT_FALSE(On("Canvas"));
    controller->NextStep();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Find("Tutorial")->activeSelf());
    // The interface comes back 0.2 s after the end, as it was when the tutorial began.
    Wait(0.1);
    EXPECT_FALSE(On("Canvas"));
    Wait(0.2);
    EXPECT_TRUE(On("Canvas"));
    EXPECT_TRUE(On("Canvas/Target"));
    // Still off after the restore, so the controller puts back the earlier state and does not just
    // switch everything on.
    EXPECT_FALSE(On("Canvas/Panel"));
    EXPECT_EQ(DragThreshold(), TutorialController::restoredDragThreshold);
    EXPECT_TRUE(Hits({960 + 400, 540}, "Other"));

    controller->NextStep();
    EXPECT_EQ(finished, 1);
}

TEST_F(TutorialControllerTest, ATextStepGoesOnAtAReleaseAnywhereEvenBeforeItShows) {
    Load({Hint("Text", 1, {}), Hint("Text", 0, {}), Hint("Tap", 0)});
    Step();
    Tap({100, 100});
    EXPECT_EQ(controller->stepCounter, 1);
    Wait(0.1);
    EXPECT_EQ(HandState(), "Text");
    Tap({1800, 900});
    EXPECT_EQ(controller->stepCounter, 2);
    // A release does not move a tap step on: only its action does.
    Wait(0.1);
    Tap({1800, 900});
    EXPECT_EQ(controller->stepCounter, 2);
    EXPECT_EQ(finished, 0);
}

TEST_F(TutorialControllerTest, ATouchHidesTheHintAndTheReleaseBringsItBackAfterTheDelay) {
    Load({Hint("Tap", 0.5)}, false);
    Wait(0.6);
    ASSERT_EQ(HandState(), "Tap");
    engine->input().PointerDown({960 - 400, 540});
    Step();
    EXPECT_EQ(HandState(), "None");
    engine->input().PointerUp({960 - 400, 540});
    Step();
    EXPECT_TRUE(controller->inDelay);
    // The release starts the delay over: 0.4 s is too soon and 0.6 s is enough, though the hint
    // had already waited its 0.5 s once.
    Wait(0.4);
    EXPECT_EQ(HandState(), "None");
    Wait(0.2);
    EXPECT_EQ(HandState(), "Tap");
}

TEST_F(TutorialControllerTest, JumpingPastTheLastStepOnlyRestoresTheInterface) {
    Load({Hint("Tap", 0)});
    Step();
    Step();
    // There is only step 0, so 3 is past the end. Unlike NextStep from the last step, this neither
    // reports a finish nor switches the tutorial off. The 0.3 s covers the 0.2 s before the
    // interface is restored.
    controller->JumpToStep(3);
    Wait(0.3);
    EXPECT_TRUE(On("Canvas"));
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(Find("Tutorial")->activeSelf());
    EXPECT_EQ(controller->GetCurrentStep(), nullptr);
}

TEST_F(TutorialControllerTest, SwitchedOnAgainItRestartsOnlyWhenAskedTo) {
    for (bool reInitialize : {false, true}) {
        SCOPED_TRACE(reInitialize);
        Load({Hint("Tap", 0), Hint("Tap", 0)}, false, reInitialize);
        Step();
        Step();
        controller->NextStep();
        Find("Tutorial")->SetActive(false);
        Find("Tutorial")->SetActive(true);
        EXPECT_EQ(controller->stepCounter, reInitialize ? 0 : 1);
    }
}

// A blocked step whose target cannot take touches would leave the child stuck: the fault is
// logged, the interface comes back and the tutorial goes on.
TEST_F(TutorialControllerTest, ABlockedStepWithoutATouchableTargetMovesOn) {
    struct Case {
        const char* name;
        std::vector<build::Value> points;
        const char* logged;
    };
    const Case cases[] = {
        {"no points", {}, "has no position points"},
        {"a target without a hit tester", {"/Canvas/Other"}, "Canvas/Other has no hit tester"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load({Hint("Tap", 0, c.points), Hint("Tap", 0)});
        Step();
        Step();
        Step();
        EXPECT_TRUE(engine.Logged("Caught exeption in DisableRaycasters: "));
        EXPECT_TRUE(engine.Logged(c.logged));
        // The second step has a good target, so Target on and Canvas off at step 1 show that the
        // blocking was set up anew for it.
        EXPECT_EQ(controller->stepCounter, 1);
        EXPECT_TRUE(On("Canvas/Target"));
        EXPECT_FALSE(On("Canvas"));
    }
}

TEST_F(TutorialControllerTest, ABlockedTextStepWithoutPointsWaitsForAnyRelease) {
    // A Text step needs no target, so having no points is not a fault here as it is for the Tap
    // step above.
    Load({Hint("Text", 0, {})});
    Step();
    Step();
    Step();
    EXPECT_EQ(controller->stepCounter, 0);
    EXPECT_FALSE(On("Canvas"));
    Tap();
    EXPECT_EQ(finished, 1);
    Wait(0.3);
    EXPECT_TRUE(On("Canvas"));
}

} // namespace
