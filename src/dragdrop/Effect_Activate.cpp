/*
 * Activates the entry's object in one go, without waiting in between.
 */
#include "dragdrop/Effect_Activate.h"

using namespace platform;

Routine Effect_Activate::Act(EffectParameters effectParameters) {
    effectParameters.effectObject->SetActive(true);
    co_return;
}
