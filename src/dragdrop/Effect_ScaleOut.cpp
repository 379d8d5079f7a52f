/*
 * Subtracts a constant vector from the scale each fixed step, then sets it to exactly zero.
 */
#include "dragdrop/Effect_ScaleOut.h"

using namespace platform;

Routine Effect_ScaleOut::Act(EffectParameters effectParameters) {
    Ref<GameObject>& target = effectParameters.effectObject;
    // Only x is watched, and stopping near 0.1 keeps the loop from depending on the steps hitting
    // zero exactly.
    while (target->localScale.x > 0.1f) {
        target->localScale = target->localScale - scaleVector;
        co_await NextFixedStep();
    }
    target->localScale = {0, 0, 0};
}
