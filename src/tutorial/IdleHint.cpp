/*
 * Lets the idle time grow in Update only while Held finds no reason to wait and ReadyStep finds a
 * step with somewhere to point. Once it reaches idleTime, the step goes into the inherited
 * stepCounter and is played, and from then on the base class's Update handles touches. `shown`
 * tells the two modes apart, so each HideHint call here is followed by clearing it.
 */
#include "tutorial/IdleHint.h"

#include "tutorial/TutorialPoint.h"

#include "core/GlobalVariables.h"
#include "core/PlayProgress.h"

#include "platform/content/TypeInfo.h"
#include "platform/time/Time.h"

#include <algorithm>

using namespace platform;

void IdleHint::Describe(TypeInfo& type) {
    type.Field("idleTime", &IdleHint::idleTime);
    type.Field("waitFor", &IdleHint::waitFor);
    type.Field("popUps", &IdleHint::popUps);
}

void IdleHint::Awake() {
    Super::Awake();
    // The callback holds `this`, so the id is kept for OnDestroy to take it off again.
    progressListener = PlayProgress::stepTaken.AddListener(*this, [this] { Restart(); });
}

void IdleHint::OnEnable() {
    idle = 0;
}

void IdleHint::OnDisable() {
    HideHint();
    shown = false;
}

void IdleHint::OnDestroy() {
    PlayProgress::stepTaken.RemoveListener(progressListener);
}

void IdleHint::Restart() {
    HideHint();
    shown = false;
    idle = 0;
}

int IdleHint::ReadyStep() const {
    for (size_t i = 0; i < tutorialSteps.size(); ++i) {
        const auto& points = tutorialSteps[i].positionPoints;
        // all_of is true for an empty list, so a step without points has to be ruled out first.
        bool ready =
            !points.empty() && std::all_of(points.begin(), points.end(), [](const auto& point) {
                if (!point || !point->activeInHierarchy()) return false;
                // A riding point can be active and still have no target; a plain object only has
                // to be active.
                auto* rides = point->template GetComponent<TutorialPoint>();
                return !rides || rides->Spot().has_value();
            });
        if (ready) return static_cast<int>(i);
    }
    return -1;
}

bool IdleHint::Held() const {
    if (GlobalVariables::gameFinished || GlobalVariables::celebrating) return true;
    auto on = [](const auto& object) { return object && object->activeInHierarchy(); };
    // Once popUps are named, the paused flag no longer counts: only an active child of an active
    // holder holds the hint back.
    if (popUps.empty() ? GlobalVariables::paused
                       : std::any_of(popUps.begin(), popUps.end(), [&](const auto& holder) {
                             if (!on(holder)) return false;
                             const auto& children = holder->children();
                             return std::any_of(children.begin(), children.end(), on);
                         }))
        return true;
    return std::any_of(waitFor.begin(), waitFor.end(), on);
}

void IdleHint::Update() {
    int ready = Held() ? -1 : ReadyStep();
    if (ready < 0) {
        // Nothing to show, or no time for help: the wait starts again when play comes back.
        if (shown) HideHint();
        shown = false;
        idle = 0;
        return;
    }
    if (shown && ready == stepCounter) {
        Super::Update();
        return;
    }
    if (shown) {
        // The next thing to do changed under the hand: show that instead.
        HideHint();
        shown = false;
    }
    // Showing a hint leaves idle as it is. If the next step changes while the hand is up, idle is
    // still past idleTime, say 8.01 against 8, and the new step shows in this same frame.
    idle += Time::deltaTime();
    if (idle < idleTime) return;
    stepCounter = ready;
    PlayCurrentStepAnimation();
    shown = true;
}
