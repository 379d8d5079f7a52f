// One frame of a blocked drag hint: the controller watching the pointer and the game's tutorial
// hand moving along its path, over a canvas of 20 hit testers.
#include "game/GameTypes.h"
#include "tutorial/TutorialAnimEvents.h"
#include "tutorial/TutorialController.h"

#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Resources.h"
#include "platform/content/Template.h"
#include "platform/input/GraphicRaycaster.h"
#include "platform/ui/Canvas.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

using platform::GameObject;

// Sets up the hand and its path untimed, checks that the drag animation plays, then times one
// engine frame per iteration with the hand kept on the move.
void BM_TutorialHandMoving(benchmark::State& state) {
    platform::EngineOptions options;
    options.contentDir = MOONBREW_CONTENT_DIR;
    platform::Engine engine(options);
    RegisterGameTypes(engine.types);
    auto* shape = platform::Resources::Load<platform::Template>("Templates/Tutorial/Tutorial");
    if (!shape) throw std::runtime_error("no tutorial template");
    GameObject* canvas = GameObject::Create("Canvas");
    // The canvas stays inactive while it is filled and is switched on once the controller has its
    // steps.
    canvas->SetActive(false);
    canvas->AddComponent<platform::Canvas>();
    canvas->AddComponent<platform::GraphicRaycaster>();
    TutorialStep step;
    step.stepType = TutorialStepType::Drag;
    for (int i = 0; i < 20; ++i) {
        GameObject* widget = GameObject::Create("Widget", canvas);
        widget->AddComponent<platform::Canvas>();
        widget->AddComponent<platform::GraphicRaycaster>();
        widget->localPosition = {100.0f * static_cast<float>(i % 5), 80.0f * (i / 5.0f), 0};
        // Here i of 0, 5, 10 and 15 pass, so the drag path has four points among the twenty
        // widgets.
        if (i % 5 == 0) step.positionPoints.emplace_back(widget);
    }
    // The hand as the scenes place it: the game's template, its animator included.
    GameObject* tutorial = platform::Instantiate(*shape, canvas);
    auto* controller = tutorial->AddComponent<TutorialController>();
    controller->blockEnabled = true;
    // The step is copied in, so its points must be complete by now.
    controller->tutorialSteps.push_back(step);
    GameObject* hand = tutorial->Find("AnimationHolder");
    auto* events = hand->GetComponent<TutorialAnimEvents>();
    canvas->SetActive(true);
    for (int frame = 0; frame < 5; ++frame)
        engine.Frame(platform::Clock::fixedStep);
    // After the five frames above the animator must be in its drag state; otherwise the run stops
    // rather than time a hand that does something else.
    if (hand->GetComponent<platform::Animator>()->GetCurrentAnimatorStateInfo().name != "Drag")
        throw std::runtime_error("the hand does not drag");
    for (auto _ : state) {
        // Once the routine has ended, the hand is put back and sent off again, so that the frame
        // below has a moving hand to measure. The routine is looked up by its name as text, which
        // must stay the same as in the events class.
        if (!events->IsRunning("MoveTutorialPointerRoutine")) {
            events->InitialPosition();
            events->StartMoving();
        }
        engine.Frame(platform::Clock::fixedStep);
    }
}
BENCHMARK(BM_TutorialHandMoving)->Unit(benchmark::kMicrosecond);

} // namespace
