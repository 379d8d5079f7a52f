/*
 * Takes the same amount of alpha off all images once per fixed step until the first of them has
 * none left.
 */
#include "dragdrop/Effect_FadeOut.h"

using namespace platform;

Routine Effect_FadeOut::Act(EffectParameters) {
    while (!tmpImages.empty() && tmpImages.FirstAlpha() > 0) {
        tmpImages.AddAlpha(-tmpColor.a);
        co_await NextFixedStep();
    }
}
