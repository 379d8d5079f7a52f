/*
 * Turns the entry's duration into one equal step for x, y and z.
 */
#include "dragdrop/ScaleEffect.h"

bool ScaleEffect::Prepare(const EffectParameters& effectParameters) {
    float step = StepSize(effectParameters.duration);
    scaleVector = {step, step, step};
    return true;
}
