// Shows a tutorial's steps one after another: each step's hint after its delay, the rest of the
// interface blocked but for the step's target while it waits. Game code and scene events call
// NextStep when the player has done what the step asked; a text step goes on at any release.
#pragma once

#include "tutorial/TutorialStep.h"

#include "platform/animation/Animator.h"
#include "platform/content/SceneEvent.h"
#include "platform/input/GraphicRaycaster.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

class TutorialController : public platform::Behaviour {
public:
    using Super = platform::Behaviour;

    static constexpr int blockedDragThreshold = 250000;
    static constexpr int restoredDragThreshold = 25;

    std::vector<TutorialStep> tutorialSteps;
    bool reInitializeWhenEnabled = false;
    bool blockEnabled = false;
    platform::SceneEvent tutorialFinished;

    platform::Ref<platform::Animator> tutorialAnim;
    int stepCounter = 0;
    std::vector<platform::Ref<platform::GraphicRaycaster>> raycasters;
    std::vector<bool> raycasterStates;
    bool initialized = false;
    bool inDelay = false;
    platform::Ref<platform::Text> tutorialText;

    void NextStep();
    void JumpToStep(int index);
    // Null once the steps are used up.
    const TutorialStep* GetCurrentStep() const;

    void PlayCurrentStepAnimation();
    void DisableRaycasters();
    void RestoreRaycasters();

    static void Describe(platform::TypeInfo& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void PlayState(const std::string& state);
    // Hides the hint and drops a show that is due: the hand stops where it is.
    void HideHint();

private:
    platform::Routine Init();
    void ScheduleCurrentStep();
    void ScheduleRestore();
};
