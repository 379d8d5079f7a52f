/*
 * Calls the animation event handlers of the tutorial hand directly and checks where the hand goes
 * and when the animator is told that the drag has ended. The tests load a step through LoadDrag,
 * call InitialPosition and then StartMoving, and let time pass with Step. A test with a path of
 * its own sets the points before it loads.
 */
#include "tutorial/TutorialAnimEvents.h"
#include "tutorial/TutorialScene.h"

#include <gtest/gtest.h>

#include <cmath>

using build::Map;
using platform::Vec2;

namespace {

class TutorialAnimEventsTest : public TutorialScene {
protected:
    // The pointers kept here belong to the scene just loaded, so a test that loads again must do
    // it through here before using them.
    void LoadDrag(const char* type = "Drag",
                  std::vector<build::Value> path = {"/P0", "/P1", "/P2"}) {
        Load({Map{{"stepType", type}, {"positionPoints", build::Value(path)}}}, false);
        Step();
        Step();
        hand = Find("Tutorial/AnimationHolder");
        events = hand->GetComponent<TutorialAnimEvents>();
        animator = hand->GetComponent<platform::Animator>();
    }
    Vec2 HandAt() { return hand->position().xy(); }
    bool Ended() { return animator->GetBool(TutorialAnimEvents::endDragTrigger); }

    platform::GameObject* hand = nullptr;
    TutorialAnimEvents* events = nullptr;
    platform::Animator* animator = nullptr;
};

TEST_F(TutorialAnimEventsTest, EverySegmentTakesASecondWhateverItsLength) {
    struct Case {
        const char* name;
        std::vector<Vec2> points;
    };
    const Case cases[] = {
        {"far apart", {{0, 0}, {800, 0}, {800, 600}}},
        {"close together", {{0, 0}, {3, 0}, {3, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        points = c.points;
        LoadDrag();
        hand->SetPosition({500, 500});
        events->InitialPosition();
        EXPECT_EQ(HandAt(), c.points[0]);
        events->StartMoving();
        double seconds = 0;
        bool overshot = false;
        // Two segments of a second each make about 100 steps of 0.02 s, whether the path is 1400
        // or 5 units long. The 5 s limit ends the loop if the flag never comes.
        while (!Ended() && seconds < 5) {
            Step();
            seconds += 0.02;
            Vec2 at = HandAt();
            overshot = overshot || at.x > c.points[1].x + 1e-3f || at.y > c.points[2].y + 1e-3f;
        }
        EXPECT_TRUE(Ended());
        EXPECT_NEAR(seconds, 2.0, 0.15);
        EXPECT_FALSE(overshot);
        EXPECT_EQ(HandAt(), c.points[2]);
    }
}

TEST_F(TutorialAnimEventsTest, StartingAgainHeadsFromWhereTheHandIsToTheSecondPoint) {
    LoadDrag();
    events->InitialPosition();
    events->StartMoving();
    for (int i = 0; i < 40; ++i)
        Step();
    // After 40 steps, 0.8 s, the hand is still short of the second point. The restart gives it a
    // new second from there, so 10 steps later it has not arrived.
    events->StartMoving();
    for (int i = 0; i < 10; ++i)
        Step();
    Vec2 at = HandAt();
    EXPECT_LT(at.x, 100);
    EXPECT_FLOAT_EQ(at.y, 0);
    EXPECT_FALSE(Ended());
}

TEST_F(TutorialAnimEventsTest, ATouchStopsTheHandWhereItIs) {
    LoadDrag();
    events->InitialPosition();
    events->StartMoving();
    for (int i = 0; i < 20; ++i)
        Step();
    engine->input().PointerDown({10, 10});
    Step();
    Vec2 stopped = HandAt();
    // The pointer stays down all this time, and 1.2 s more would have taken a moving hand past the
    // second point.
    for (int i = 0; i < 60; ++i)
        Step();
    EXPECT_EQ(HandAt(), stopped);
    EXPECT_FALSE(Ended());
}

TEST_F(TutorialAnimEventsTest, OnlyADragStepMovesTheHand) {
    LoadDrag("Tap");
    events->InitialPosition();
    events->StartMoving();
    for (int i = 0; i < 60; ++i)
        Step();
    EXPECT_TRUE(engine.Logged("Step type is not Drag!"));
    EXPECT_EQ(HandAt(), (Vec2{0, 0}));
    EXPECT_FALSE(Ended());
}

TEST_F(TutorialAnimEventsTest, ADragOfOnePointEndsAtOnceAndIsLogged) {
    LoadDrag("Drag", {"/P1"});
    events->InitialPosition();
    events->StartMoving();
    Step();
    Step();
    EXPECT_TRUE(Ended());
    EXPECT_EQ(HandAt(), (Vec2{100, 0}));
    EXPECT_TRUE(engine.Logged("Tutorial/AnimationHolder: a drag step needs at least two points"));
}

TEST_F(TutorialAnimEventsTest, WithoutAStepTheEventsDoNothing) {
    LoadDrag();
    controller->NextStep();
    // Moved away from the start, so that it would show if InitialPosition still placed the hand.
    hand->SetPosition({7, 7});
    events->InitialPosition();
    events->StartMoving();
    EXPECT_EQ(HandAt(), (Vec2{7, 7}));
}

} // namespace
