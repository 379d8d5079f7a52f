// A small tutorial scene: a canvas with a button, a target on a nested canvas of its own and a
// panel whose hit tester is off, three path points, and a tutorial whose hand has the tutorial
// animator.
#pragma once

#include "tutorial/TutorialController.h"

#include "platform/animation/Animator.h"
#include "platform/input/GraphicRaycaster.h"
#include "platform/input/InputSystem.h"
#include "platform/math/Vec2.h"
#include "support/GameTest.h"
#include "support/SceneBuilder.h"

#include <string>
#include <vector>

// Load has to come first in a test: it builds the scene, sets the controller and clears the count
// of finishes. On and HandState use the found object directly, so the path they look up must exist
// in the loaded scene.
class TutorialScene : public GameTest {
protected:
    TutorialScene() {
        // Gives the animator one bare state for each kind of step, with None as the default, so
        // tests can read the hand's state by name without the real animations. The file must exist
        // before Load, where the Animator names it as "Anim/Tutorial".
        engine.WriteFile("resources/Anim/Tutorial.yaml",
                         "version: 1\nasset:\n  type: AnimatorController\n  defaultState: None\n"
                         "  parameters: [{name: EndDragTrigger, type: Trigger}]\n"
                         "  states: [{name: None}, {name: Drag}, {name: Tap}, {name: Shake}, "
                         "{name: PointAt}, {name: Text}]\n");
    }

    // Each step is a map of TutorialStep fields; points name "P0", "P1", ... at the root.
    void Load(const std::vector<build::Value>& steps, bool block = true,
              bool reInitialize = false) {
        build::Object canvas("Canvas");
        canvas.Add(build::Component("Canvas"))
            .Add(build::Component("GraphicRaycaster"))
            .Add(Widget("Other", {400, 0}))
            .Add(build::Object("Target",
                               {{"rect", build::Map{{"pos", {-400, 0}}, {"size", {200, 200}}}}})
                     .Add(build::Component("Canvas"))
                     .Add(build::Component("GraphicRaycaster"))
                     .Add(build::Component("Image")))
            .Add(build::Object("Panel", {{"rect", build::Map{{"size", {100, 100}}}}})
                     .Add(build::Component("Canvas"))
                     .Add(build::Component("GraphicRaycaster")));
        build::Object events("EventSystem");
        events.Add(build::Component("EventSystem"));
        // The tutorial is loaded inactive so that Load can switch off the panel's hit tester
        // before the controller comes alive.
        build::Object tutorial("Tutorial", {{"active", false}});
        tutorial
            .Add(
                build::Component("TutorialController", {{"tutorialSteps", build::Value(steps)},
                                                        {"blockEnabled", block},
                                                        {"reInitializeWhenEnabled", reInitialize}}))
            .Add(build::Object("AnimationHolder")
                     .Add(build::Component("Animator", {{"controller", "Anim/Tutorial"}}))
                     .Add(build::Component("TutorialAnimEvents"))
                     .Add(build::Object("TutorialTextHolder")
                              .Add(build::Object("TutorialText").Add(build::Component("Text")))));
        std::vector<build::Object> objects{canvas, events, tutorial};
        // Every entry becomes a root object of its own: with the default points, P1 stands at
        // (100, 0). A test that wants other places must change the points before it calls Load.
        for (size_t i = 0; i < points.size(); ++i)
            objects.push_back(build::Object("P" + std::to_string(i),
                                            {{"transform", build::Map{{"position", points[i]}}}}));
        // Cleared before the scene is loaded, so lines written during this load are kept while
        // those of an earlier one are gone.
        engine.lines.clear();
        finished = 0;
        engine.LoadScene("Lab", build::SceneFile(objects));
        // The panel's hit tester is off when the tutorial begins.
        Find("Canvas/Panel")->GetComponent<platform::GraphicRaycaster>()->SetEnabled(false);
        // Must follow the line above: activated earlier, the tutorial would begin with the panel's
        // hit tester still on.
        Find("Tutorial")->SetActive(true);
        controller = Find("Tutorial")->GetComponent<TutorialController>();
        // The listener is added after activation, so the count covers finishes from here on and
        // not one raised inside SetActive.
        controller->tutorialFinished.AddListener([this] { ++finished; });
    }

    static build::Object Widget(const std::string& name, platform::Vec2 pos) {
        return build::Object(name, {{"rect", build::Map{{"pos", pos}, {"size", {200, 200}}}}})
            .Add(build::Component("Image"));
    }

    // Passing true lets inactive objects be found as well, which Load needs to reach the tutorial
    // before it is activated.
    platform::GameObject* Find(const std::string& path) {
        return platform::GameObject::FindInScenes(path, true);
    }
    // Reads the hit tester's own switch, which tells a test whether the tutorial has blocked or
    // released that canvas.
    bool On(const std::string& path) {
        return Find(path)->GetComponent<platform::GraphicRaycaster>()->enabled();
    }
    std::string HandState() {
        return Find("Tutorial/AnimationHolder")
            ->GetComponent<platform::Animator>()
            ->GetCurrentAnimatorStateInfo()
            .name;
    }
    void Step(double seconds = 0.02) { engine.Step(1, seconds); }
    // Runs whole frames of 0.02 s and rounds up: Wait(0.05) takes three frames, or 0.06 s. The
    // slack keeps summed rounding errors from adding one more.
    void Wait(double seconds) {
        for (double t = 0; t < seconds - 1e-6; t += 0.02)
            Step();
    }
    // Press and release fall in separate frames, so the game sees the pointer held for one frame
    // before it goes up. A tap therefore moves the game on by 0.04 s.
    void Tap(platform::Vec2 screen = {960, 540}) {
        engine->input().PointerDown(screen);
        Step();
        engine->input().PointerUp(screen);
        Step();
    }

    // Read by Load when it builds the scene; later changes do not move the objects already made.
    std::vector<platform::Vec2> points{{0, 0}, {100, 0}, {100, 100}};
    TutorialController* controller = nullptr;
    int finished = 0;
};
