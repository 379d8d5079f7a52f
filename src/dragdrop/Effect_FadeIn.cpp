#include "dragdrop/Effect_FadeIn.h"

using namespace platform;

bool Effect_FadeIn::Prepare(const EffectParameters& effectParameters) {
    TimedFade::Prepare(effectParameters);
    // Seen, transparent, from the moment it is asked for, while the delay runs.
    tmpImages.SetAlpha(0);
    tmpImages.SetObjectsActive(true);
    tmpImages.EnableImages();
    return true;
}

Routine Effect_FadeIn::Act(EffectParameters) {
    while (!tmpImages.empty() && tmpImages.FirstAlpha() < 1) {
        tmpImages.AddAlpha(tmpColor.a);
        co_await NextFixedStep();
    }
}
