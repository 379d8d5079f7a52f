/*
 * Deactivates the entry's object in one go, without waiting in between.
 */
#include "dragdrop/Effect_Deactivate.h"

using namespace platform;

Routine Effect_Deactivate::Act(EffectParameters effectParameters) {
    effectParameters.effectObject->SetActive(false);
    co_return;
}
