/*
 * Raises the images' alpha by one step per call, with no routine of its own.
 */
#include "dragdrop/Effect_FadeInByAmount.h"

void Effect_FadeInByAmount::DoEffect(EffectParameters effectParameters) {
    // An empty list marks the first call, so an object without images is searched again on each
    // call.
    if (tmpImages.empty()) {
        Gather(effectParameters);
        gameObject()->SetActive(true);
        tmpImages.SetAlpha(0);
        tmpImages.SetObjectsActive(true);
    }
    if (!tmpImages.empty() && tmpImages.FirstAlpha() < 1) tmpImages.AddAlpha(tmpColor.a);
}
