// The tutorial template as the game ships it: each kind of step shows its hint on its point, and
// as help when stuck it waits for the child to be stuck.
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialPoint.h"

#include "core/GlobalVariables.h"
#include "core/PlayProgress.h"

#include "platform/animation/Animator.h"
#include "platform/input/InputSystem.h"
#include "platform/math/Vec2.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/RectLayout.h"
#include "support/GameTest.h"
#include "support/SceneBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using build::Map;
using platform::GameObject;
using platform::Vec2;

namespace {

// Plays the shipped tutorial template in a scene built for the test. The constructor copies the
// template's files into the engine's content, Load builds the scene and finds the hand in it, and
// the helpers read what the hand shows and where it is.
class TutorialHand : public GameTest {
protected:
    TutorialHand() {
        namespace fs = std::filesystem;
        const fs::path content = MOONBREW_CONTENT_DIR;
        for (const char* folder : {"resources/Templates/Tutorial", "resources/Animations/Tutorial",
                                   "resources/Pictures/Tutorial"})
            for (const auto& file : fs::directory_iterator(content / folder)) {
                std::ifstream in(file.path());
                std::stringstream text;
                text << in.rdbuf();
                // The path stays relative to the content folder, beginning with resources/, so the
                // template is found under the same name as in the game.
                engine.WriteFile(fs::relative(file.path(), content).string(), text.str());
            }
    }

    // The points "A" and "B" lie on the canvas, and the point "P" rides on the canvas's child
    // "Spots/S", hidden at first; "Other" is another tutorial, off. The tutorial is a copy of the
    // template with the controller given, by default a TutorialController.
    void Load(const std::vector<build::Value>& steps, const std::string& controller = "",
              Map fields = {}) {
        fields.Set("tutorialSteps", build::Value(steps));
        build::Object canvas("Canvas");
        canvas.Add(build::Component("Canvas"))
            .Add(build::Component("CanvasScaler"))
            .Add(build::Component("GraphicRaycaster"))
            .Add(build::Object("A", {{"rect", Map{{"pos", Vec2{-500, 0}}, {"size", {200, 200}}}}}))
            .Add(build::Object("B", {{"rect", Map{{"pos", Vec2{300, 200}}, {"size", {200, 200}}}}}))
            .Add(build::Object("Spots", {{"rect", Map{{"size", {1920, 1080}}}}})
                     .Add(build::Object(
                         "S", {{"active", false},
                               {"rect", Map{{"pos", Vec2{0, -300}}, {"size", {200, 200}}}}})))
            .Add(build::Object("Other", {{"active", false}}))
            .Add(build::Object("Tutorial", {{"template", "Templates/Tutorial/Tutorial"}})
                     .Add(build::Component(controller.empty() ? "TutorialController" : controller,
                                           fields)));
        // P has somewhere to point only while S is on, so a test gives it a target or takes it
        // away by switching S.
        build::Object point("P");
        point.Add(build::Component("TutorialPoint",
                                   {{"parent", "/Canvas/Spots"}, {"childNames", {"S"}}}));
        build::Object camera("Main Camera", {{"transform", Map{{"position", {0, 0, -10}}}}});
        camera.Add(build::Component("Camera", {{"orthographicSize", 5}}));
        engine.LoadScene("Lab", build::SceneFile({camera, canvas, point}));
        hand = Find("Canvas/Tutorial/AnimationHolder");
        animator = hand->GetComponent<platform::Animator>();
    }

    // The true lets it find objects that are off, which the tests need in order to switch S and
    // Other on.
    GameObject* Find(const std::string& path) { return GameObject::FindInScenes(path, true); }
    // A child also counts as hidden when something above it is off.
    bool Shown(const std::string& child) { return hand->Find(child)->activeInHierarchy(); }
    std::string State() { return animator->GetCurrentAnimatorStateInfo().name; }
    // A name without a slash is taken under the canvas, so "A" means Canvas/A; one with a slash is
    // a full path, such as Canvas/Spots/S. The distance is in world units.
    float Apart(const std::string& point) {
        return (hand->position() -
                Find(point.find('/') == std::string::npos ? "Canvas/" + point : point)->position())
            .Length();
    }
    void Wait(double seconds) {
        // The small margin keeps a rounding error in the sum from adding a step: 0.1 s is five
        // steps of 0.02 s.
        for (double t = 0; t < seconds - 1e-6; t += 0.02)
            engine.Step(1, 0.02);
    }

    GameObject* hand = nullptr;
    platform::Animator* animator = nullptr;
};

TEST_F(TutorialHand, EachKindOfStepShowsItsHintOnItsPoint) {
    struct Case {
        const char* type;
        bool hand;
        bool bubble;
    };
    const Case cases[] = {
        {"Tap", true, false},  {"Shake", true, false}, {"PointAt", true, false},
        {"Drag", true, false}, {"Text", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Load({Map{{"stepType", c.type},
                  {"delay", 0.5},
                  {"stepDescription", "Look"},
                  {"positionPoints", {"/Canvas/B", "/Canvas/A"}}}});
        Wait(0.3);
        EXPECT_EQ(State(), "None");
        EXPECT_FALSE(Shown("Hand"));
        EXPECT_FALSE(Shown("TutorialTextHolder"));
        Wait(0.4);
        EXPECT_EQ(State(), c.type);
        EXPECT_EQ(Shown("Hand"), c.hand);
        EXPECT_EQ(Shown("TutorialTextHolder"), c.bubble);
        // B is the first point of the path. A Drag step has shown for about 0.2 s here and has not
        // yet begun to move, so this holds for it too.
        EXPECT_LT(Apart("B"), 0.01f);
        Find("Canvas/Tutorial")->GetComponent<TutorialController>()->NextStep();
        Wait(0.1);
        EXPECT_FALSE(Shown("Hand"));
        EXPECT_FALSE(Shown("TutorialTextHolder"));
    }
}

TEST_F(TutorialHand, ADragTravelsThePathLiftsAndStartsOver) {
    Load({Map{{"stepType", "Drag"}, {"positionPoints", {"/Canvas/A", "/Canvas/B"}}}});
    Wait(0.2);
    EXPECT_LT(Apart("A"), 0.01f);
    // Pressed at 0.4 s, then a second to the end.
    Wait(1.4);
    // This is 1.6 s after loading, and the hand arrived at about 1.4 s. At 2.3 s it has started
    // over and is at A again, before the next press.
    EXPECT_LT(Apart("B"), 0.01f);
    EXPECT_EQ(State(), "DragEnd");
    Wait(0.7);
    EXPECT_EQ(State(), "Drag");
    EXPECT_LT(Apart("A"), 0.01f);
}

Map TapOn(const char* point, double delay = 0.5) {
    return Map{{"stepType", "Tap"}, {"delay", delay}, {"positionPoints", {point}}};
}

TEST_F(TutorialHand, AnIdleHintShowsTheFirstStepWithSomewhereToPointOnceTheChildIsStuck) {
    Load({TapOn("/P"), TapOn("/Canvas/A")}, "IdleHint", {{"idleTime", 2}});
    Wait(1.9);
    EXPECT_FALSE(Shown("Hand")) << "no help before the child is stuck";
    // 2.1 s is past the idle time but short of the idle time plus the step's own 0.5 s delay, so
    // the first help does not wait for that delay.
    Wait(0.2);
    EXPECT_EQ(State(), "Tap");
    EXPECT_LT(Apart("A"), 0.01f) << "the first step has nothing to point at yet";
    Find("Canvas/Spots/S")->SetActive(true);
    // The hand changes over within 0.1 s, with no new idle time and no delay.
    Wait(0.1);
    EXPECT_EQ(State(), "Tap");
    EXPECT_LT(Apart("Canvas/Spots/S"), 0.01f) << "the step before has somewhere to point now";
    Find("Canvas/Spots/S")->SetActive(false);
    Find("Canvas/A")->SetActive(false);
    Wait(0.1);
    EXPECT_FALSE(Shown("Hand")) << "nothing left to point at";
}

TEST_F(TutorialHand, AStepThatMovesTheGameOnHidesTheIdleHintForTheWholeIdleTime) {
    Load({TapOn("/Canvas/A")}, "IdleHint", {{"idleTime", 2}});
    Wait(2.1);
    ASSERT_TRUE(Shown("Hand"));
    PlayProgress::Step();
    Wait(0.1);
    EXPECT_FALSE(Shown("Hand"));
    // This makes 1.9 s since the progress, still short of the idle time of 2 s; the last wait
    // makes it 2.1 s.
    Wait(1.8);
    EXPECT_FALSE(Shown("Hand"));
    Wait(0.2);
    EXPECT_TRUE(Shown("Hand"));
}

TEST_F(TutorialHand, AnIdleHintHidesWhilePopupsTheScenesTutorialsOrTouchesHoldIt) {
    struct Case {
        const char* what;
        std::function<void()> hold;
        std::function<void()> release;
        // Seconds until the hand is back once released.
        double back;
    };
    // The cases are made before Load builds a scene, so the functions look their objects up when
    // called and reach the scene loaded by then.
    const Case cases[] = {
        {"a popup, while it is open", [] { GlobalVariables::paused = true; },
         [] { GlobalVariables::paused = false; }, 2},
        {"the scene's own tutorial, while it is on",
         [this] { Find("Canvas/Other")->SetActive(true); },
         [this] { Find("Canvas/Other")->SetActive(false); }, 2},
        {"a touch, until the step's delay after the release",
         [this] {
             engine->input().PointerDown({100, 100});
         },
         [this] {
             engine->input().PointerUp({100, 100});
         },
         0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load({TapOn("/Canvas/A")}, "IdleHint", {{"idleTime", 2}, {"waitFor", {"/Canvas/Other"}}});
        Wait(2.1);
        ASSERT_TRUE(Shown("Hand"));
        c.hold();
        // Longer than the idle time, so if the idle time went on counting during the hold, the
        // hand would be back too soon after the release.
        Wait(3);
        EXPECT_FALSE(Shown("Hand"));
        c.release();
        // The hand must be away 0.1 s before the expected moment and back 0.1 s after it: at 1.9
        // and 2.1 s for the idle time, at 0.4 and 0.6 s for the touch.
        Wait(c.back - 0.1);
        EXPECT_FALSE(Shown("Hand"));
        Wait(0.2);
        EXPECT_TRUE(Shown("Hand"));
        EXPECT_LT(Apart("A"), 0.01f);
    }
}

TEST_F(TutorialHand, WithItsPopUpsNamedAnIdleHintHidesForThemAndNotForThePause) {
    Load({TapOn("/Canvas/A")}, "IdleHint", {{"idleTime", 2}, {"popUps", {"/Canvas/Spots"}}});
    GlobalVariables::paused = true;
    Wait(2.1);
    EXPECT_TRUE(Shown("Hand")) << "the scene's lists pause the game";
    // Spots itself is on from the start; as a holder it counts through its children, so switching
    // S on is what opens a popup.
    Find("Canvas/Spots/S")->SetActive(true);
    Wait(0.1);
    EXPECT_FALSE(Shown("Hand")) << "a popup of the holders is on";
}

TEST_F(TutorialHand, APointTurnsTheHandAndPointsWhereItIsTold) {
    Load({TapOn("/P", 0)});
    Find("P")->GetComponent<TutorialPoint>()->pointAt = {0.5f, 1};
    Find("P")->GetComponent<TutorialPoint>()->handAngle = 180;
    Find("Canvas/Spots/S")->SetActive(true);
    Wait(0.1);
    ASSERT_EQ(State(), "Tap");
    platform::Rect target = platform::RectLayout::WorldRect(*Find("Canvas/Spots/S"));
    // pointAt is a share of the target's rectangle: 0.5 across gives the middle of its width, and
    // 1 upwards gives its top edge.
    EXPECT_NEAR(hand->position().y, target.max.y, 0.01f) << "on the target's top edge";
    EXPECT_NEAR(hand->position().x, (target.min.x + target.max.x) / 2, 0.01f);
    EXPECT_FLOAT_EQ(hand->rotation(), 180) << "reaching down from above";
}

} // namespace
