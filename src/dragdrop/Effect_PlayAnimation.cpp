/*
 * Shows the object, then starts the animator state named by stringValue, without waiting for the
 * animation to end.
 */
#include "dragdrop/Effect_PlayAnimation.h"

#include "platform/animation/Animator.h"
#include "platform/services/Log.h"

#include <exception>
#include <string>

using namespace platform;

Routine Effect_PlayAnimation::Act(EffectParameters effectParameters) {
    effectParameters.effectObject->SetActive(true);
    // An exception from the lookup or from Play ends in the log instead of leaving the routine;
    // the object stays shown.
    try {
        Ref<Animator> animator = effectParameters.effectObject->GetComponentInChildren<Animator>();
        animator->Play(effectParameters.stringValue);
    } catch (const std::exception& failure) {
        Log::Info(std::string("Effect_PlayAnimation caught exeption: ") + failure.what());
    }
    co_return;
}
