/*
 * Takes one alpha step off the images per call and then hides them: from alpha 1 with step 0.5,
 * two calls reach 0 and the third deactivates the objects.
 */
#include "dragdrop/Effect_FadeOutByAmount.h"

void Effect_FadeOutByAmount::DoEffect(EffectParameters effectParameters) {
    if (tmpImages.empty()) Gather(effectParameters);
    if (tmpImages.empty()) return;
    if (tmpImages.FirstAlpha() > 0)
        tmpImages.AddAlpha(-tmpColor.a);
    else
        tmpImages.SetObjectsActive(false);
}
