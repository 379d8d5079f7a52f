/*
 * Runs a tutorial around stepCounter: OnEnable starts Init, which schedules the first hint, and
 * NextStep and JumpToStep drop whatever is shown or due before they move the counter and schedule
 * again. Update hides the hint on a press and, on a release, goes on from a text step or replays
 * another one. With blockEnabled, the raycasters gathered in Awake are switched off and later put
 * back to the states Init saved, so those two lists must stay in the same order.
 */
#include "tutorial/TutorialController.h"

#include "tutorial/TutorialAnimEvents.h"

#include "core/GlobalVariables.h"

#include "platform/content/TypeInfo.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/services/Log.h"

#include <string>

using namespace platform;

void TutorialController::Describe(TypeInfo& type) {
    type.Field("tutorialSteps", &TutorialController::tutorialSteps);
    type.Field("reInitializeWhenEnabled", &TutorialController::reInitializeWhenEnabled);
    type.Field("blockEnabled", &TutorialController::blockEnabled);
    type.Field("tutorialFinished", &TutorialController::tutorialFinished);
    type.Operation("NextStep", &TutorialController::NextStep);
    type.Operation("JumpToStep", &TutorialController::JumpToStep);
}

void TutorialController::Awake() {
    tutorialAnim = gameObject()->GetComponentInChildren<Animator>(true);
    if (GameObject* text = gameObject()->Find("AnimationHolder/TutorialTextHolder/TutorialText"))
        tutorialText = text->GetComponent<Text>();
    if (GameObject* canvas = GameObject::FindInScenes("Canvas", true))
        for (GraphicRaycaster* raycaster : canvas->GetComponentsInChildren<GraphicRaycaster>(true))
            raycasters.emplace_back(raycaster);
}

void TutorialController::OnEnable() {
    // `initialized` is set only at the end of Init, so an object enabled again before that starts
    // once more from step 0.
    if (initialized && !reInitializeWhenEnabled) return;
    stepCounter = 0;
    StartRoutine(Init());
}

Routine TutorialController::Init() {
    if (blockEnabled) {
        // Saved before anything is switched off. A missing raycaster still gets an entry, as
        // false, to keep the indices of both lists in line.
        raycasterStates.clear();
        for (const auto& raycaster : raycasters)
            raycasterStates.push_back(raycaster && raycaster->enabled());
        co_await NextFrame();
        DisableRaycasters();
    }
    if (const TutorialStep* step = GetCurrentStep())
        Invoke<&TutorialController::PlayCurrentStepAnimation>(step->delay);
    co_await NextFrame();
    initialized = true;
}

const TutorialStep* TutorialController::GetCurrentStep() const {
    // JumpToStep takes any index, so a negative one has to give null here as well.
    if (stepCounter < 0 || stepCounter >= static_cast<int>(tutorialSteps.size())) return nullptr;
    return &tutorialSteps[stepCounter];
}

void TutorialController::PlayState(const std::string& state) {
    if (tutorialAnim) tutorialAnim->Play(state, 0, 0);
}

void TutorialController::PlayCurrentStepAnimation() {
    const TutorialStep* step = GetCurrentStep();
    // A finished game is left to its ending.
    if (!step || GlobalVariables::gameFinished) return;
    if (step->stepType == TutorialStepType::Text && tutorialText)
        tutorialText->SetText(step->stepDescription);
    PlayState(StateName(step->stepType));
    // The hint is up, so from now on a release replays the step instead of being passed over.
    inDelay = false;
}

// The caller must have checked that there is a current step, since its delay is read without a
// test. Blocking is done anew for each step because each has its own target. If it fails,
// DisableRaycasters queues NextStep, which cancels the show scheduled here if that is still due.
void TutorialController::ScheduleCurrentStep() {
    if (blockEnabled) DisableRaycasters();
    Invoke<&TutorialController::PlayCurrentStepAnimation>(GetCurrentStep()->delay);
    inDelay = true;
}

void TutorialController::ScheduleRestore() {
    // One restore at most is pending; a new request starts the wait again.
    CancelInvoke<&TutorialController::RestoreRaycasters>();
    Invoke<&TutorialController::RestoreRaycasters>(0.2f);
}

void TutorialController::NextStep() {
    // Game code calls this after each action, also once the steps are used up.
    if (!GetCurrentStep()) return;
    PlayState("None");
    CancelInvoke<&TutorialController::PlayCurrentStepAnimation>();
    // A NextStep still queued by DisableRaycasters would skip the step about to be entered.
    CancelInvoke<&TutorialController::NextStep>();
    inDelay = false;
    ++stepCounter;
    if (!GetCurrentStep()) {
        if (blockEnabled) ScheduleRestore();
        // Listeners hear of the end while the object is still active.
        tutorialFinished.Invoke();
        gameObject()->SetActive(false);
        return;
    }
    ScheduleCurrentStep();
}

// An index outside the list is allowed: it hides the hint and lifts the block but, unlike
// NextStep, neither invokes tutorialFinished nor switches the object off.
void TutorialController::JumpToStep(int index) {
    PlayState("None");
    CancelInvoke<&TutorialController::PlayCurrentStepAnimation>();
    CancelInvoke<&TutorialController::NextStep>();
    stepCounter = index;
    inDelay = false;
    if (GetCurrentStep())
        ScheduleCurrentStep();
    else if (blockEnabled)
        ScheduleRestore();
}

void TutorialController::DisableRaycasters() {
    // No finger travels this many pixels, so a press does not turn into a drag while the screen is
    // blocked.
    if (EventSystem* events = EventSystem::current())
        events->pixelDragThreshold = blockedDragThreshold;
    // All go off before the target goes on: the target may be in this list itself and would be
    // switched off again in the other order.
    for (const auto& raycaster : raycasters)
        if (raycaster) raycaster->SetEnabled(false);
    const TutorialStep* step = GetCurrentStep();
    std::string fault;
    if (!step || step->positionPoints.empty())
        fault = "the step has no position points";
    else if (!step->positionPoints[0])
        fault = "the step's first position point names no object";
    else if (GraphicRaycaster* target = step->positionPoints[0]->GetComponent<GraphicRaycaster>())
        target->SetEnabled(true);
    else
        fault = step->positionPoints[0]->path() + " has no hit tester";
    if (fault.empty()) return;
    Log::Info("Caught exeption in DisableRaycasters: " + fault + " (" + gameObject()->path() +
              ", step " + std::to_string(stepCounter) + ")");
    // A text step goes on at any release; any other step would leave the child stuck behind
    // a blocked screen, so the interface comes back and the tutorial moves on.
    if (step && step->stepType == TutorialStepType::Text) return;
    RestoreRaycasters();
    // Queued and not called, because NextStep leads back here through ScheduleCurrentStep, and
    // several steps without a target would nest their calls.
    Invoke<&TutorialController::NextStep>(0);
}

void TutorialController::RestoreRaycasters() {
    // Before Init has saved any states the second list is empty, and no raycaster is touched.
    for (size_t i = 0; i < raycasters.size() && i < raycasterStates.size(); ++i)
        if (raycasters[i]) raycasters[i]->SetEnabled(raycasterStates[i]);
    if (EventSystem* events = EventSystem::current())
        events->pixelDragThreshold = restoredDragThreshold;
}

// Leaves stepCounter and the raycasters alone, so the same step can be shown again later. The
// hand's routine is stopped separately, as it sets the position itself and would go on moving
// under the None state.
void TutorialController::HideHint() {
    if (tutorialAnim)
        if (auto* hand = tutorialAnim->gameObject()->GetComponent<TutorialAnimEvents>())
            hand->StopAllRoutines();
    PlayState("None");
    CancelInvoke<&TutorialController::PlayCurrentStepAnimation>();
    inDelay = false;
}

void TutorialController::Update() {
    if (GlobalVariables::gameFinished) {
        // This runs every frame after the end, so the state is tested first to hide the hint just
        // once.
        if (tutorialAnim && !tutorialAnim->GetCurrentAnimatorStateInfo().IsName("None")) HideHint();
        return;
    }
    if (Input::GetMouseButtonDown(0)) {
        if (tutorialAnim)
            if (auto* hand = tutorialAnim->gameObject()->GetComponent<TutorialAnimEvents>())
                hand->StopAllRoutines();
        PlayState("None");
    }
    // A release during the delay leaves the scheduled show alone; otherwise quick taps would keep
    // putting it off. Once the hint has been shown, jumping to the step already current brings it
    // back after its delay: with a delay of 2, two seconds after the release.
    if (Input::GetMouseButtonUp(0)) {
        const TutorialStep* step = GetCurrentStep();
        if (!step) return;
        if (step->stepType == TutorialStepType::Text)
            NextStep();
        else if (!inDelay)
            JumpToStep(stepCounter);
    }
}
