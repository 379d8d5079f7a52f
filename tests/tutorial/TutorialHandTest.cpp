// The tutorial template as the game ships it: each kind of step shows its hint on its point.
#include "tutorial/TutorialController.h"

#include "platform/animation/Animator.h"
#include "platform/math/Vec2.h"
#include "platform/objects/GameObject.h"
#include "support/GameTest.h"
#include "support/SceneBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using build::Map;
using platform::GameObject;
using platform::Vec2;

namespace {

// Works on copies of the real tutorial files, so a change to the shipped template or its
// animations can break these tests. Load must run before Shown, State or Apart, because it sets
// the pointers they read.
class TutorialHand : public GameTest {
protected:
    TutorialHand() {
        namespace fs = std::filesystem;
        const fs::path content = MOONBREW_CONTENT_DIR;
        // Takes the files directly inside each folder and does not go into subfolders. A missing
        // folder makes directory_iterator throw, so a test stops here instead of running without
        // its content.
        for (const char* folder : {"resources/Templates/Tutorial", "resources/Animations/Tutorial",
                                   "resources/Pictures/Tutorial"})
            for (const auto& file : fs::directory_iterator(content / folder)) {
                std::ifstream in(file.path());
                std::stringstream text;
                text << in.rdbuf();
                // The path relative to the content folder is kept, so the copies lie under
                // "resources/..." and Load can name the template as "Templates/Tutorial/Tutorial".
                engine.WriteFile(fs::relative(file.path(), content).string(), text.str());
            }
    }

    // The points "A" and "B" lie on the canvas; the tutorial is a copy of the template.
    void Load(const std::vector<build::Value>& steps) {
        build::Object canvas("Canvas");
        canvas.Add(build::Component("Canvas"))
            .Add(build::Component("CanvasScaler"))
            .Add(build::Component("GraphicRaycaster"))
            .Add(build::Object("A", {{"rect", Map{{"pos", Vec2{-500, 0}}, {"size", {200, 200}}}}}))
            .Add(build::Object("B", {{"rect", Map{{"pos", Vec2{300, 200}}, {"size", {200, 200}}}}}))
            .Add(build::Object("Tutorial", {{"template", "Templates/Tutorial/Tutorial"}})
                     .Add(build::Component("TutorialController",
                                           {{"tutorialSteps", build::Value(steps)}})));
        build::Object camera("Main Camera", {{"transform", Map{{"position", {0, 0, -10}}}}});
        camera.Add(build::Component("Camera", {{"orthographicSize", 5}}));
        engine.LoadScene("Lab", build::SceneFile({camera, canvas}));
        // Both pointers belong to the scene just loaded. They are fetched again on every Load,
        // since a test may load several scenes in a row.
        hand = Find("Canvas/Tutorial/AnimationHolder");
        animator = hand->GetComponent<platform::Animator>();
    }

    GameObject* Find(const std::string& path) { return GameObject::FindInScenes(path, true); }
    bool Shown(const std::string& child) { return hand->Find(child)->activeInHierarchy(); }
    std::string State() { return animator->GetCurrentAnimatorStateInfo().name; }
    float Apart(const std::string& point) {
        return (hand->position() - Find("Canvas/" + point)->position()).Length();
    }
    // Steps in frames of 0.02 s. The small slack keeps rounding in the summed time from adding a
    // frame: Wait(0.1) runs at t = 0, 0.02, 0.04, 0.06 and 0.08, which is five frames.
    void Wait(double seconds) {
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
        // B comes first in the list, so the hint must stand on the first point named and not on
        // the first one in the canvas.
        Load({Map{{"stepType", c.type},
                  {"delay", 0.5},
                  {"stepDescription", "Look"},
                  {"positionPoints", {"/Canvas/B", "/Canvas/A"}}}});
        // The step has a delay of 0.5 s: at 0.3 s nothing may show yet, and after 0.4 s more, at
        // 0.7 s, the hint must be up. A drag is then 0.2 s old and still rests on its first point.
        Wait(0.3);
        EXPECT_EQ(State(), "None");
        EXPECT_FALSE(Shown("Hand"));
        EXPECT_FALSE(Shown("TutorialTextHolder"));
        Wait(0.4);
        EXPECT_EQ(State(), c.type);
        EXPECT_EQ(Shown("Hand"), c.hand);
        EXPECT_EQ(Shown("TutorialTextHolder"), c.bubble);
        EXPECT_LT(Apart("B"), 0.01f);
        // This was the only step, so moving on leaves nothing to show and both hints must go.
        Find("Canvas/Tutorial")->GetComponent<TutorialController>()->NextStep();
        Wait(0.1);
        EXPECT_FALSE(Shown("Hand"));
        EXPECT_FALSE(Shown("TutorialTextHolder"));
    }
}

TEST_F(TutorialHand, ADragTravelsThePathLiftsAndStartsOver) {
    Load({Map{{"stepType", "Drag"}, {"positionPoints", {"/Canvas/A", "/Canvas/B"}}}});
    // At 0.2 s the hand has not pressed yet and waits on A.
    Wait(0.2);
    EXPECT_LT(Apart("A"), 0.01f);
    // Pressed at 0.4 s, then a second to the end.
    Wait(1.4);
    // The time is now 1.6 s, past the end of the travel at 0.4 + 1 = 1.4 s, so the hand rests on B
    // while it lifts.
    EXPECT_LT(Apart("B"), 0.01f);
    EXPECT_EQ(State(), "DragEnd");
    Wait(0.7);
    // By 2.3 s the lift is over and the drag has begun again from A without any call from the
    // test.
    EXPECT_EQ(State(), "Drag");
    EXPECT_LT(Apart("A"), 0.01f);
}

} // namespace
