/*
 * Puts the hand on a step's first point and moves it along a drag. Both operations ask the
 * controller found in Awake for its current step and do nothing without one. StartMoving leads
 * through MoveTutorialPointer, which takes drag steps only, to one named routine that ends by
 * setting the animator's trigger. TutorialController stops that routine from outside when it hides
 * the hint, and then the trigger is not set.
 */
#include "tutorial/TutorialAnimEvents.h"

#include "tutorial/TutorialController.h"
#include "tutorial/TutorialPoint.h"

#include "platform/animation/Animator.h"
#include "platform/content/TypeInfo.h"
#include "platform/services/Log.h"
#include "platform/time/Time.h"

using namespace platform;

namespace {
constexpr const char* movingRoutine = "MoveTutorialPointerRoutine";

// Never past the goal.
Vec3 MoveTowards(Vec3 from, Vec3 to, float distance) {
    Vec3 way = to - from;
    float length = way.Length();
    // With 10 units to go, a distance of 4 covers 4/10 of the way and a distance of 12 lands on
    // the goal. The zero test keeps the division below from dividing by nothing.
    if (length <= distance || length == 0) return to;
    return from + way * (distance / length);
}
} // namespace

void TutorialAnimEvents::Describe(TypeInfo& type) {
    type.Operation("InitialPosition", &TutorialAnimEvents::InitialPosition);
    type.Operation("StartMoving", &TutorialAnimEvents::StartMoving);
}

void TutorialAnimEvents::Awake() {
    tutorialController = gameObject()->GetComponentInParent<TutorialController>();
}

void TutorialAnimEvents::InitialPosition() {
    const TutorialStep* step = tutorialController ? tutorialController->GetCurrentStep() : nullptr;
    if (!step) return;
    if (step->positionPoints.empty() || !step->positionPoints[0]) {
        Log::Warning(gameObject()->path() + ": the tutorial step has no first point to start at");
        return;
    }
    GameObject& point = *step->positionPoints[0];
    // A riding point takes its spot only after the frame's updates: ask it where it is now.
    auto* rides = point.GetComponent<TutorialPoint>();
    std::optional<Vec3> spot = rides ? rides->Spot() : std::nullopt;
    // A riding point with no target now gives no spot, and the hand goes to where that point last
    // stood.
    gameObject()->SetPosition(spot.value_or(point.position()));
    gameObject()->SetRotation(rides ? rides->handAngle : 0);
}

void TutorialAnimEvents::StartMoving() {
    const TutorialStep* step = tutorialController ? tutorialController->GetCurrentStep() : nullptr;
    if (step) MoveTutorialPointer(*step);
}

void TutorialAnimEvents::MoveTutorialPointer(const TutorialStep& step) {
    if (step.stepType != TutorialStepType::Drag) {
        Log::Info("Step type is not Drag!");
        return;
    }
    if (step.positionPoints.size() < 2)
        Log::Warning(gameObject()->path() + ": a drag step needs at least two points");
    // A second start while the hand travels replaces the first journey, so that two routines never
    // pull at the hand together.
    StopRoutine(movingRoutine);
    StartRoutine(movingRoutine, MoveTutorialPointerRoutine(step));
}

void TutorialAnimEvents::EndDrag() {
    if (auto* animator = gameObject()->GetComponent<Animator>())
        animator->SetTrigger(endDragTrigger);
}

Routine TutorialAnimEvents::MoveTutorialPointerRoutine(TutorialStep step) {
    co_await NextFrame();
    const auto& points = step.positionPoints;
    // Written as i + 1 because size() - 1 would wrap round on an empty list. With fewer than two
    // points the loop is skipped and the drag ends at once.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        GameObject* next = points[i + 1].Get();
        if (!next) {
            Log::Warning(gameObject()->path() + ": a drag point names no object");
            break;
        }
        // Measured once for each segment, which keeps the speed even: on 6 units, a frame of 0.5
        // seconds moves the hand 3. The goal's position is read again every frame, so a moving
        // point is followed.
        initialDistance = (next->position() - gameObject()->position()).Length();
        while ((next->position() - gameObject()->position()).Length() > snapDistance) {
            gameObject()->SetPosition(MoveTowards(gameObject()->position(), next->position(),
                                                  initialDistance * Time::deltaTime()));
            co_await NextFrame();
        }
        gameObject()->SetPosition(next->position());
        co_await NextFrame();
    }
    // Reached after a missing point too, so a drag cut short still sets its trigger.
    EndDrag();
}
