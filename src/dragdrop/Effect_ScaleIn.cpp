/*
 * Adds a constant vector to the scale each fixed step, then sets full size exactly.
 */
#include "dragdrop/Effect_ScaleIn.h"

using namespace platform;

Routine Effect_ScaleIn::Act(EffectParameters effectParameters) {
    Ref<GameObject>& target = effectParameters.effectObject;
    // Only x is watched: from 0 in steps of 0.25 it stops at 1, and an object already at 0.9 or
    // more jumps straight to full size.
    while (target->localScale.x < 0.9f) {
        target->localScale += scaleVector;
        co_await NextFixedStep();
    }
    target->localScale = {1, 1, 1};
}
