// One frame of a blocked drag hint: the controller watching the pointer and the hand moving
// along its path, over a canvas of 20 hit testers.
#include "tutorial/TutorialAnimEvents.h"
#include "tutorial/TutorialController.h"

#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/input/GraphicRaycaster.h"
#include "platform/ui/Canvas.h"

#include <benchmark/benchmark.h>

namespace {

using platform::GameObject;

// Times engine frames in which the tutorial hand moves between four points while its controller
// runs. The canvas, the widgets and the tutorial are built first and given five frames to settle,
// all outside the timed loop.
void BM_TutorialHandMoving(benchmark::State& state) {
    platform::Engine engine;
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<platform::Canvas>();
    canvas->AddComponent<platform::GraphicRaycaster>();
    TutorialStep step;
    step.stepType = TutorialStepType::Drag;
    for (int i = 0; i < 20; ++i) {
        GameObject* widget = GameObject::Create("Widget", canvas);
        widget->AddComponent<platform::Canvas>();
        widget->AddComponent<platform::GraphicRaycaster>();
        widget->localPosition = {100.0f * static_cast<float>(i % 5), 80.0f * (i / 5.0f), 0};
        // Taken for i = 0, 5, 10 and 15, so the path has four points, at x 0 and y 0, 80, 160 and
        // 240.
        if (i % 5 == 0) step.positionPoints.emplace_back(widget);
    }
    GameObject* tutorial = GameObject::Create("Tutorial");
    // Inactive until its step and the hand's components are in place, so that it does not start
    // half built.
    tutorial->SetActive(false);
    auto* controller = tutorial->AddComponent<TutorialController>();
    controller->blockEnabled = true;
    controller->tutorialSteps.push_back(step);
    GameObject* hand = GameObject::Create("AnimationHolder", tutorial);
    hand->AddComponent<platform::Animator>();
    auto* events = hand->AddComponent<TutorialAnimEvents>();
    tutorial->SetActive(true);
    for (int frame = 0; frame < 5; ++frame)
        engine.Frame(platform::Clock::fixedStep);
    for (auto _ : state) {
        // When the hand has finished its path it is put back and sent off again, so each timed
        // frame has a move under way.
        if (!events->IsRunning("MoveTutorialPointerRoutine")) {
            events->InitialPosition();
            events->StartMoving();
        }
        engine.Frame(platform::Clock::fixedStep);
    }
}
BENCHMARK(BM_TutorialHandMoving)->Unit(benchmark::kMicrosecond);

} // namespace
