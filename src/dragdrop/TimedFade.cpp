/*
 * Gathers the images and works out the alpha step before the delay begins.
 */
#include "dragdrop/TimedFade.h"

bool TimedFade::Prepare(const EffectParameters& effectParameters) {
    // The object must be set by now; ItemEffect::Play fills an empty one with its own object.
    tmpImages.Gather(*effectParameters.effectObject);
    tmpColor = {0, 0, 0, StepSize(effectParameters.duration)};
    return true;
}
