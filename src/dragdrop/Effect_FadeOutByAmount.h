// A by-amount fade out: every call lowers the images' alpha by one step; once they are faded
// out, each further call hides their objects.
#pragma once

#include "dragdrop/ByAmountFade.h"

class Effect_FadeOutByAmount : public ByAmountFade {
public:
    void DoEffect(EffectParameters effectParameters) override;
};
